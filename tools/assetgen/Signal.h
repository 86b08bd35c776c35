#pragma once

#include <functional>
#include <vector>

namespace kw {

// A mono sound being synthesised: float samples at the data tree's rate, with the few
// operations every recipe needs.
class Signal
{
  public:
    static constexpr int rate = 22050;

    explicit Signal(double seconds);

    int size() const { return int(data.size()); }
    double seconds() const { return double(data.size()) / rate; }
    float &operator[](int i) { return data[std::size_t(i)]; }
    float operator[](int i) const { return data[std::size_t(i)]; }
    const std::vector<float> &samples() const { return data; }

    static int at(double t) { return int(t * rate + 0.5); }

    // Adds gen(t) for t from start for the given length, where t is local time in seconds.
    void add(double start, double length, const std::function<double(double)> &gen);
    // Adds a decaying sine partial: attack in seconds, then exp(-t / tau).
    void addPartial(double start, double freq, double amp, double tau, double attack = 0.002);
    void mix(const Signal &other, double start, double gain);

    // Small room: a few combs and all-passes, wet part added on top of the dry signal.
    void reverb(double wet, double roomSeconds, double decay);
    // Raised-cosine fades, so no file starts or ends with a step.
    void fade(double inSeconds, double outSeconds);
    // Soft limiting (tanh) of the normalised signal: raises quiet, spiky sounds to a fuller level.
    void saturate(double drive);
    // Scales to the given peak in dBFS; a silent signal stays silent.
    void normalise(double peakDb);

  private:
    std::vector<float> data;
};

} // namespace kw
