/*
 * Builds and shapes a mono sample buffer whose length is set at construction. Generators, partials
 * and other signals are summed into it, and the remaining operations rework the whole buffer in
 * place, so their order matters. Whatever would fall outside the buffer is dropped, including a
 * reverb tail.
 */
#include "Signal.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace kw {

Signal::Signal(double seconds) : data(std::size_t(std::max(0, at(seconds))), 0.0f) {}

void Signal::add(double start, double length, const std::function<double(double)> &gen)
{
    // The range is clipped to the buffer, and gen's time counts from the first sample kept. gen
    // runs once per sample in rising order, which lets callers hold filter or phase state in it.
    const int first = std::max(0, at(start));
    const int last = std::min(size(), at(start + length));
    for (int i = first; i < last; ++i)
        data[std::size_t(i)] += float(gen(double(i - first) / rate));
}

void Signal::addPartial(double start, double freq, double amp, double tau, double attack)
{
    const double w = 2.0 * std::numbers::pi * freq;
    add(start, seconds() - start, [=](double t) {
        const double env = (t < attack ? t / attack : 1.0) * std::exp(-t / tau);
        return amp * env * std::sin(w * t);
    });
}

void Signal::mix(const Signal &other, double start, double gain)
{
    const int offset = at(start);
    for (int i = 0; i < other.size() && i + offset < size(); ++i)
        if (i + offset >= 0) data[std::size_t(i + offset)] += float(gain * other[i]);
}

void Signal::reverb(double wet, double roomSeconds, double decay)
{
    // Mutually prime delays keep the combs from ringing together.
    static constexpr std::array<double, 4> combScale{1.0, 1.137, 1.271, 1.409};
    static constexpr std::array<int, 2> allPassDelays{113, 37};
    std::vector<float> out(data.size(), 0.0f);
    for (double scale : combScale) {
        const int delay = std::max(1, int(roomSeconds * scale * rate));
        // Loop gain that drops an echo by 60 dB in decay seconds: a 661-sample delay with a decay
        // of 0.5 s gives about 0.66.
        const double feedback = std::pow(0.001, delay / (decay * rate));
        std::vector<float> line(std::size_t(delay), 0.0f);
        double damp = 0;
        for (std::size_t i = 0; i < data.size(); ++i) {
            // The slot holds what was written one delay ago, so it must be read before it is
            // overwritten.
            float &slot = line[i % std::size_t(delay)];
            const double y = slot;
            damp = 0.7 * y + 0.3 * damp; // darker tail
            slot = float(data[i] + feedback * damp);
            out[i] += float(y * 0.25);
        }
    }
    for (int delay : allPassDelays) {
        std::vector<float> line(std::size_t(delay), 0.0f);
        for (std::size_t i = 0; i < out.size(); ++i) {
            float &slot = line[i % std::size_t(delay)];
            const double buffered = slot;
            const double x = out[i];
            slot = float(x + 0.5 * buffered);
            out[i] = float(buffered - 0.5 * x);
        }
    }
    for (std::size_t i = 0; i < data.size(); ++i)
        data[i] += float(wet * out[i]);
}

void Signal::fade(double inSeconds, double outSeconds)
{
    const int in = std::min(size(), at(inSeconds));
    const int out = std::min(size(), at(outSeconds));
    // A fade of zero samples skips its loop, and with it the division by zero.
    for (int i = 0; i < in; ++i)
        data[std::size_t(i)] *= float(0.5 - 0.5 * std::cos(std::numbers::pi * i / in));
    for (int i = 0; i < out; ++i)
        data[std::size_t(size() - 1 - i)] *= float(0.5 - 0.5 * std::cos(std::numbers::pi * i / out));
}

void Signal::saturate(double drive)
{
    // Bringing the peak to 1 first makes the curve map 1 to 1. With a drive of 2.5, a sample of
    // 0.2 rises to about 0.47.
    normalise(0.0);
    const double scale = 1.0 / std::tanh(drive);
    for (float &s : data)
        s = float(scale * std::tanh(drive * s));
}

void Signal::normalise(double peakDb)
{
    float peak = 0;
    for (float s : data)
        peak = std::max(peak, std::abs(s));
    if (peak <= 0) return;
    // Decibels to amplitude: -1 dB gives a peak of about 0.89.
    const float gain = float(std::pow(10.0, peakDb / 20.0) / peak);
    for (float &s : data)
        s *= gain;
}

} // namespace kw
