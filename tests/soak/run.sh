#!/usr/bin/env bash
# make soak: the soak's shards as parallel processes, then the figure of the whole run.
# Usage: run.sh BUILD-DIR GAMES SEED
set -uo pipefail
build=$1 games=$2 seed=$3
shards=8
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
start=$(date +%s.%N)
pids=()
for ((i = 0; i < shards; ++i)); do
  KW_SOAK_GAMES=$games KW_SOAK_SEED=$seed QT_QPA_PLATFORM=offscreen \
    "$build/tests/test_soak" --gtest_filter="Shards/Soak.*/$i" > "$out/$i.txt" 2>&1 &
  pids+=($!)
done
failed=0
for ((i = 0; i < shards; ++i)); do
  if ! wait "${pids[$i]}"; then
    failed=1
    cat "$out/$i.txt"
  fi
done
end=$(date +%s.%N)
grep -h '^shard' "$out"/*.txt
awk -v start="$start" -v end="$end" -v shards="$shards" -v seed="$seed" '
  /^shard [0-9]+: [0-9]+ games/ { games += $3; ended += substr($5, 2); cpu += $(NF - 3) }
  END {
    secs = end - start
    printf "soak of seed %s: %d games (%d played to their end) in %.1f s on %d processes: %.1f games/s (%.1f games/s per process)\n",
      seed, games, ended, secs, shards, games / secs, games / cpu
  }' "$out"/*.txt
exit $failed
