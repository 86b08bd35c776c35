# Kwimbo! — `make run` to play, `make test` to run the whole suite.
BUILD ?= build
TYPE ?= RelWithDebInfo
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=

.PHONY: all deps configure build run test bench soak fuzz picture clean

all: build

deps:
	@bash scripts/install-deps.sh

configure: deps
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=$(TYPE) $(CMAKE_FLAGS) > /dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

run: build
	@$(BUILD)/kwimbo

test: build
	@cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

# Every benchmark, then one summary table; never part of `make test`.
bench: build
	@bash bench/run.sh $(BUILD)

# Damaged variants of every file the game reads, 100 000 per file; SEED=n replays a run.
SEED ?= $(shell date +%s)
fuzz: build
	@cd $(BUILD) && KW_FUZZ_VARIANTS=100000 KW_FUZZ_SEED=$(SEED) QT_QPA_PLATFORM=offscreen tests/test_fuzz

# Random play of 10 000 games from the title screen, its shards in parallel; SEED=n replays a run.
soak: build
	@bash tests/soak/run.sh $(BUILD) 10000 $(SEED)

# The README's picture of the board in play, drawn by the build on the offscreen platform.
picture: build
	@mkdir -p docs
	@QT_QPA_PLATFORM=offscreen $(BUILD)/tools/boardpicture/kwboardpicture $(BUILD)/data docs/board.png

clean:
	@rm -rf $(BUILD)
