#pragma once

// Shared reporting of the benchmarks. Every benchmark prints its own rows as it goes and, when
// KW_BENCH_RESULTS names a file, appends them there too; `make bench` prints that file as one
// summary table at the end (bench/run.sh).
//
// A row is a figure against a limit:
//   compare(): figure / reference <= limit, the reference measured in the same run;
//   bound():   figure <= limit, a fixed budget where no reference program exists;
//   note():    a figure shown for information (a "before" figure, say), no verdict.
// Figures that are times are in milliseconds unless the unit says otherwise.

#include <string>
#include <vector>

namespace kw::bench {

// Returns whether the row passes.
bool compare(const std::string &figure, double value, double reference, const std::string &unit,
             double limit);
bool bound(const std::string &figure, double value, const std::string &unit, double limit);
void note(const std::string &figure, double value, const std::string &unit, double reference = 0);

// False once any row of this process has missed its limit.
bool allPassed();
// The process's exit code: 0 when every row passed.
int exitCode();

// Order statistics of a sample (the sample is sorted in place; empty gives 0).
double median(std::vector<double> &sample);
double fastest(std::vector<double> &sample);

} // namespace kw::bench
