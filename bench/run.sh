#!/usr/bin/env bash
# Runs every benchmark program of a build and ends with one summary table of the rows they
# reported (support/Report.h). Exits non-zero when a row missed its limit or a program failed.
set -uo pipefail
build=${1:-build}

# The start-up benchmark measures on an X server too when Xvfb can be had.
if ! command -v xvfb-run > /dev/null 2>&1; then
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  echo "Installing xvfb for the start-up figures on an X server"
  { $sudo apt-get update -qq && DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends xvfb xauth; } \
    > /dev/null 2>&1 || echo "xvfb could not be installed; the X server figures are left out"
fi

# Other work on the machine sways the times; its load is printed beside the summary.
load() { cut -d' ' -f1 /proc/loadavg 2> /dev/null || echo "?"; }
loadBefore=$(load)

if ! find "$build/bench" -type f -name 'bench_*' -perm -u+x 2> /dev/null | grep -q .; then
  echo "No benchmarks in $build: configure it with -DKW_BENCH=ON (make bench does)" >&2
  exit 2
fi

results=$(mktemp)
trap 'rm -f "$results"' EXIT
export KW_BENCH_RESULTS=$results
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
status=0
while IFS= read -r program; do
  name=$(basename "$program")
  echo "== $name"
  "$program"
  rc=$?
  # 1 is a missed limit, reported in the rows; anything else is a failure of the program.
  if [ "$rc" -gt 1 ]; then
    printf '%s\t-\t-\t-\t-\t-\tfailed\tFAILED (exit %d)\n' "$name" "$rc" >> "$results"
  fi
  [ "$rc" -ne 0 ] && status=1
done < <(find "$build/bench" -type f -name 'bench_*' -perm -u+x | sort)

echo
echo "Summary (load average of the machine over a minute: $loadBefore before, $(load) after, on $(nproc) CPUs)"
awk -F'\t' '
  function num(v, unit) { return v == "-" ? "-" : sprintf(v >= 1000 ? "%.0f %s" : "%.4g %s", v, unit) }
  {
    figure[NR] = $1
    value[NR] = num($2, $4)
    ref[NR] = num($3, $4)
    ratio[NR] = $5 == "-" ? "-" : sprintf("%.3f", $5)
    limit[NR] = $6 == "-" ? "-" : ($7 == "ratio" ? sprintf("%.3g x", $6) : num($6, $4))
    verdict[NR] = $8
    if (length($1) > w) w = length($1)
  }
  END {
    fmt = "%-" w "s  %14s  %14s  %7s  %10s  %s\n"
    printf fmt, "figure", "value", "reference", "ratio", "limit", "verdict"
    for (i = 1; i <= NR; ++i) printf fmt, figure[i], value[i], ref[i], ratio[i], limit[i], verdict[i]
  }' "$results"
exit $status
