/*
 * Judges benchmark figures, prints each as a row and optionally appends it to a results file.
 * compare and bound turn a figure into a verdict and record a miss in the shared flag, while note
 * only reports. The flag is never cleared, so one miss decides allPassed and exitCode for the rest
 * of the process. median and fastest reduce a sample to the single figure to report.
 */
#include "support/Report.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace kw::bench {
namespace {

bool failed = false;

// Four significant digits, whole numbers from 1000 up.
std::string show(double v)
{
    char buf[32];
    // For example 12.3456 is shown as 12.35 and 1234.6 as 1235.
    std::snprintf(buf, sizeof buf, v >= 1000 ? "%.0f" : "%.4g", v);
    return buf;
}

// Tabs and line ends would break the results file's rows.
std::string clean(std::string s)
{
    std::replace_if(
        s.begin(), s.end(), [](char c) { return c == '\t' || c == '\n'; }, ' ');
    return s;
}

void append(const std::string &figure, double value, double reference, const std::string &unit, double ratio,
            double limit, const char *kind, const char *verdict)
{
    const char *path = std::getenv("KW_BENCH_RESULTS");
    if (!path || !*path) return;
    // Append mode keeps the rows that earlier benchmark processes wrote to the same file.
    if (FILE *f = std::fopen(path, "a")) {
        // figure, value, reference, unit, ratio, limit, kind, verdict; an absent number is "-".
        auto num = [](double v) { return std::isnan(v) ? std::string("-") : std::to_string(v); };
        std::fprintf(f, "%s\t%s\t%s\t%s\t%s\t%s\t%s\t%s\n", clean(figure).c_str(), num(value).c_str(),
                     num(reference).c_str(), clean(unit).c_str(), num(ratio).c_str(), num(limit).c_str(),
                     kind, verdict);
        std::fclose(f);
    }
}

} // namespace

bool compare(const std::string &figure, double value, double reference, const std::string &unit, double limit)
{
    // A reference of zero or less gives no ratio, and the row then counts as a miss. With
    // reference 10 and limit 1.15, a value of 11 passes at 1.1 and 12 misses at 1.2.
    const double ratio = reference > 0 ? value / reference : NAN;
    const bool ok = !std::isnan(ratio) && ratio <= limit;
    failed = failed || !ok;
    std::printf("%s: %s %s, reference %s %s, ratio %.3f, limit %.3g: %s\n", figure.c_str(),
                show(value).c_str(), unit.c_str(), show(reference).c_str(), unit.c_str(), ratio, limit,
                ok ? "ok" : "MISS");
    std::fflush(stdout);
    append(figure, value, reference, unit, ratio, limit, "ratio", ok ? "ok" : "MISS");
    return ok;
}

bool bound(const std::string &figure, double value, const std::string &unit, double limit)
{
    // The limit itself passes, so a limit of 0 accepts a count of exactly zero; a NaN value
    // misses.
    const bool ok = value <= limit;
    failed = failed || !ok;
    std::printf("%s: %s %s, limit %s %s: %s\n", figure.c_str(), show(value).c_str(), unit.c_str(),
                show(limit).c_str(), unit.c_str(), ok ? "ok" : "MISS");
    std::fflush(stdout);
    append(figure, value, NAN, unit, NAN, limit, "bound", ok ? "ok" : "MISS");
    return ok;
}

void note(const std::string &figure, double value, const std::string &unit, double reference)
{
    // The default reference of 0 means there is none: the row is printed without a ratio and both
    // numbers are filed as "-".
    const double ratio = reference > 0 ? value / reference : NAN;
    if (reference > 0)
        std::printf("%s: %s %s, reference %s %s, ratio %.3f\n", figure.c_str(), show(value).c_str(),
                    unit.c_str(), show(reference).c_str(), unit.c_str(), ratio);
    else
        std::printf("%s: %s %s\n", figure.c_str(), show(value).c_str(), unit.c_str());
    std::fflush(stdout);
    append(figure, value, reference > 0 ? reference : NAN, unit, ratio, NAN, "note", "-");
}

bool allPassed()
{
    return !failed;
}

int exitCode()
{
    return failed ? 1 : 0;
}

double median(std::vector<double> &sample)
{
    if (sample.empty()) return 0;
    std::sort(sample.begin(), sample.end());
    const std::size_t n = sample.size();
    // An even count averages the middle two: 4, 1, 3, 2 sorts to 1, 2, 3, 4 and gives 2.5.
    return n % 2 ? sample[n / 2] : (sample[n / 2 - 1] + sample[n / 2]) / 2;
}

double fastest(std::vector<double> &sample)
{
    return sample.empty() ? 0 : *std::min_element(sample.begin(), sample.end());
}

} // namespace kw::bench
