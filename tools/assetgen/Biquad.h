#pragma once

namespace kw {

// Second-order filter (the usual audio cookbook forms), enough for shaping noise and tones.
class Biquad
{
  public:
    static Biquad lowPass(double freq, double q, double rate);
    static Biquad highPass(double freq, double q, double rate);
    static Biquad bandPass(double freq, double q, double rate); // 0 dB at the centre

    // Retune in place without losing the filter's state (for sweeps).
    void setBandPass(double freq, double q, double rate);
    void setLowPass(double freq, double q, double rate);

    float process(float x);

  private:
    void set(double b0, double b1, double b2, double a0, double a1, double a2);

    double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
};

} // namespace kw
