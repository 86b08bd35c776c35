/*
 * Computes the coefficients of low-pass, high-pass and band-pass filters and applies them one
 * sample at a time. The factories build a fresh filter, while the public setters replace the
 * coefficients and leave the last two inputs and outputs alone, so a sweep goes on without a
 * reset.
 */
#include "Biquad.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kw {

namespace {

struct Shape
{
    double cosw;
    double alpha;
};

Shape shape(double freq, double q, double rate)
{
    // The clamp keeps w between 0 and pi, so alpha stays positive for a positive q; at a rate of
    // 44100 the ceiling is 21609. rate * 0.49 must not fall below 10.
    const double w = 2.0 * std::numbers::pi * std::clamp(freq, 10.0, rate * 0.49) / rate;
    return {std::cos(w), std::sin(w) / (2.0 * q)};
}

} // namespace

Biquad Biquad::lowPass(double freq, double q, double rate)
{
    Biquad f;
    f.setLowPass(freq, q, rate);
    return f;
}

Biquad Biquad::highPass(double freq, double q, double rate)
{
    const Shape s = shape(freq, q, rate);
    Biquad f;
    f.set((1 + s.cosw) / 2, -(1 + s.cosw), (1 + s.cosw) / 2, 1 + s.alpha, -2 * s.cosw, 1 - s.alpha);
    return f;
}

Biquad Biquad::bandPass(double freq, double q, double rate)
{
    Biquad f;
    f.setBandPass(freq, q, rate);
    return f;
}

void Biquad::setBandPass(double freq, double q, double rate)
{
    const Shape s = shape(freq, q, rate);
    set(s.alpha, 0, -s.alpha, 1 + s.alpha, -2 * s.cosw, 1 - s.alpha);
}

void Biquad::setLowPass(double freq, double q, double rate)
{
    const Shape s = shape(freq, q, rate);
    set((1 - s.cosw) / 2, 1 - s.cosw, (1 - s.cosw) / 2, 1 + s.alpha, -2 * s.cosw, 1 - s.alpha);
}

void Biquad::set(double b0, double b1, double b2, double a0, double a1, double a2)
{
    b0_ = b0 / a0;
    b1_ = b1 / a0;
    b2_ = b2 / a0;
    a1_ = a1 / a0;
    a2_ = a2 / a0;
}

float Biquad::process(float x)
{
    const double y = b0_ * x + b1_ * x1 + b2_ * x2 - a1_ * y1 - a2_ * y2;
    // The older value moves first; the other way round x2 would receive the new input.
    x2 = x1;
    x1 = x;
    y2 = y1;
    y1 = y;
    return float(y);
}

} // namespace kw
