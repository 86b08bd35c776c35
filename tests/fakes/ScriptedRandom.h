#pragma once

#include "services/Random.h"

#include <deque>
#include <initializer_list>

namespace kw {

// Tests: hands out the scripted values first, in order, then the seeded stream; counts the
// re-seeds.
class ScriptedRandom : public Random
{
  public:
    using Random::Random;
    double rnd() override
    {
        if (script.empty()) return Random::rnd();
        const double v = script.front();
        script.pop_front();
        return v;
    }
    void randomize() override
    {
        ++reseeds;
        Random::randomize();
    }
    void push(std::initializer_list<double> values) { script.insert(script.end(), values); }
    // The draws of one die of a throw that show `face`: one repeat, then the face.
    void pushDie(int face)
    {
        script.push_back(0.01);
        script.push_back((face - 0.5) / 6.0);
    }

    std::deque<double> script;
    int reseeds = 0;
};

} // namespace kw
