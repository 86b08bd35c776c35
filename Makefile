# Kwimbo! — `make run` to play, `make test` to run the whole suite.
BUILD ?= build
TYPE ?= RelWithDebInfo
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=

# cmake --build runs make again below us; its directory lines say nothing here.
MAKEFLAGS += --no-print-directory

# Each goal turns on the parts of the build it needs (kept in the build's cache) and builds only
# its own target; `make run` builds the game alone.
OPTIONS =
TARGET = all
DEPS =

.PHONY: all deps configure build run test bench soak fuzz picture clean

all: build

deps:
	@bash scripts/install-deps.sh $(DEPS)

configure: deps
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=$(TYPE) $(OPTIONS) $(CMAKE_FLAGS) > /dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS) --target $(TARGET)

run: TARGET = kwimbo
run: build
	@$(BUILD)/kwimbo

test soak fuzz: OPTIONS = -DKW_TESTS=ON
test soak fuzz: DEPS = tests
test: build
	@cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure --no-tests=error -j $(JOBS)

# Every benchmark, then one summary table; never part of `make test`.
bench: OPTIONS = -DKW_BENCH=ON
bench: DEPS = bench
bench: TARGET = benchmarks
bench: build
	@bash bench/run.sh $(BUILD)

# Damaged variants of every file the game reads, 100 000 per file; SEED=n replays a run.
SEED ?= $(shell date +%s)
fuzz: TARGET = test_fuzz
fuzz: build
	@cd $(BUILD) && KW_FUZZ_VARIANTS=100000 KW_FUZZ_SEED=$(SEED) QT_QPA_PLATFORM=offscreen tests/test_fuzz

# Random play of 10 000 games from the title screen, its shards in parallel; SEED=n replays a run.
soak: TARGET = test_soak
soak: build
	@bash tests/soak/run.sh $(BUILD) 10000 $(SEED)

# The README's picture of the board in play, drawn by the build on the offscreen platform.
picture: OPTIONS = -DKW_PICTURE=ON
picture: TARGET = kwboardpicture
picture: build
	@mkdir -p docs
	@QT_QPA_PLATFORM=offscreen $(BUILD)/tools/boardpicture/kwboardpicture $(BUILD)/data docs/board.png

clean:
	@rm -rf $(BUILD)
