#pragma once

#include <exception>
#include <string>
#include <utility>

namespace kw::forms {

// Logs an error that the program passes over, as "kwimbo: <where>: <what>" (see logProblem).
void logPassedOver(const std::string &where, const std::exception &e);

// Runs the steps of a procedure in which every failing step is passed over: a step that
// throws is logged under `where` and the next step runs.
class StepGuard
{
  public:
    explicit StepGuard(std::string where) : where_(std::move(where)) {}

    // True when the step ran through.
    template <class F> bool operator()(F &&step) const
    {
        try {
            std::forward<F>(step)();
            return true;
        } catch (const std::exception &e) {
            logPassedOver(where_, e);
            return false;
        }
    }

  private:
    std::string where_;
};

} // namespace kw::forms
