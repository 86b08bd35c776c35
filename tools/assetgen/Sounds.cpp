/*
 * Builds the game's sound effects from decaying sine partials, filtered noise bursts and
 * oscillators, and writes them as WAV files. Each recipe function fills a Signal of its own and,
 * where it needs chance, draws from a Noise of its own, so recipes share no changing state. The
 * table in recipes() ties each function to its media name; render() runs one, then fades and
 * normalises it, and writeAll() does this for the whole table in parallel. Within a recipe the
 * order of calls matters: filters carry state from sample to sample, and every draw from the
 * generator shifts the ones after it.
 */
#include "Sounds.h"

#include "Biquad.h"
#include "Noise.h"
#include "Wav.h"

#include "core/MediaFiles.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <future>
#include <numbers>

namespace kw {

namespace {

constexpr double pi = std::numbers::pi;
constexpr double rate = Signal::rate;
// About 0.89 of full scale. As render() scales every finished sound to this peak, amplitudes
// inside a recipe only set the balance between its parts.
constexpr double peakDb = -1.0;

// A struck surface: a short noise burst through a band-pass filter.
void impact(Signal &s, Noise &noise, double start, double centre, double q, double tau, double amp)
{
    // The filter has memory, so each impact needs a fresh one, fed in time order.
    Biquad filter = Biquad::bandPass(centre, q, rate);
    // After seven time constants the burst is down to about 0.001 and is cut to zero; the extra 10
    // ms lets the filter ring out. With tau 0.004 that is 28 ms of noise, then 10 ms of ringing.
    s.add(start, tau * 7 + 0.01, [&](double t) {
        const double burst = t < tau * 7 ? noise.white() * std::exp(-t / tau) : 0.0;
        return amp * filter.process(float(burst));
    });
}

// Band-limited sawtooth step correction, so voices do not alias into hiss.
double polyBlep(double phase, double dt)
{
    // phase must lie in [0, 1) and dt is its step per sample. The result is subtracted from the
    // saw 2 * phase - 1 to round off its jump. With dt 0.01 and phase 0.005, x is 0.5 and the
    // result -0.25, so the saw value -0.99 becomes -0.74; the sample at 0.995 mirrors it, 0.99
    // becoming 0.74.
    if (phase < dt) {
        const double x = phase / dt;
        return x + x - x * x - 1.0;
    }
    if (phase > 1.0 - dt) {
        const double x = (phase - 1.0) / dt;
        return x * x + x + x + 1.0;
    }
    return 0.0;
}

// A gliding tone; freq(t) in Hz, wave(phase in radians), env(t).
template <class Freq, class Wave, class Env>
void addGlide(Signal &s, double start, double length, Freq freq, Wave wave, Env env)
{
    // The phase is summed step by step because the pitch moves: sin(2 * pi * f(t) * t) would sound
    // a wrong frequency whenever f changes.
    double phase = 0;
    s.add(start, length, [&](double t) {
        phase += 2 * pi * freq(t) / rate;
        return env(t) * wave(phase);
    });
}

// A plain function, since the overloaded std::sin cannot be deduced as addGlide's Wave argument.
double sineWave(double phase)
{
    return std::sin(phase);
}

// Attack then exponential decay.
auto strike(double attack, double tau)
{
    // The decay already runs during the attack, so the top is a little under 1: about 0.985 for
    // attack 0.003 and tau 0.2. The copies in the capture let the returned function outlive this
    // call.
    return [=](double t) { return std::min(1.0, t / attack) * std::exp(-t / tau); };
}

// Filled by position in crowd() and cheer2(), so swapping two of the double fields would still
// compile but change the sound.
struct Voices
{
    int count;
    double pitchLo, pitchHi; // Hz
    double startSpread;      // seconds over which voices join in
    double lengthLo, lengthHi;
    // A fraction of the base pitch, reached halfway: with 0.3, a 300 Hz voice swells to 390 Hz and
    // sinks back.
    double rise; // pitch swell over a voice's length ("yaaay")
    double gain;
};

// A crowd: formant-filtered voices with wandering pitch. Vowels as (F1, F2) pairs.
void addVoices(Signal &s, Noise &noise, const Voices &v)
{
    static constexpr double vowels[][2] = {{750, 1250}, {650, 1750}, {550, 950}, {450, 2000}, {700, 1100}};
    for (int k = 0; k < v.count; ++k) {
        const double base = noise.range(v.pitchLo, v.pitchHi);
        const double start = noise.range(0.0, v.startSpread);
        // Keeps the voice inside the signal so that its release is not cut off. In crowd() the
        // latest start and longest voice, 0.5 + 2.4 s, just fill the 2.9 s.
        const double length = std::min(noise.range(v.lengthLo, v.lengthHi), s.seconds() - start);
        // The bound must match the number of rows in vowels.
        const double *vowel = vowels[noise.below(5)];
        const double vibRate = noise.range(4.5, 7.0);
        const double vibDepth = noise.range(0.01, 0.03);
        const double gain = v.gain * noise.range(0.5, 1.0);
        Biquad f1 = Biquad::bandPass(vowel[0] * noise.range(0.9, 1.1), 2.5, rate);
        Biquad f2 = Biquad::bandPass(vowel[1] * noise.range(0.9, 1.1), 3.5, rate);
        Biquad soften = Biquad::lowPass(3200, 0.7, rate);
        double phase = 0;
        s.add(start, length, [&](double t) {
            const double u = t / length;
            const double f =
                base * (1 + v.rise * std::sin(pi * u)) * (1 + vibDepth * std::sin(2 * pi * vibRate * t));
            const double dt = f / rate;
            phase += dt;
            // One subtraction is enough, as dt stays far below 1 (under 0.03 for the pitches used
            // here), and polyBlep needs the wrapped phase.
            if (phase >= 1) phase -= 1;
            const double saw = 2 * phase - 1 - polyBlep(phase, dt);
            const double src = soften.process(float(saw + 0.25 * noise.white()));
            // Rises over 0.12 s and falls over the last 0.35 s, reaching zero at the voice's end
            // so that it stops without a step.
            const double env = std::min(1.0, t / 0.12) * std::min(1.0, (length - t) / 0.35);
            return gain * env * (f1.process(float(src)) + 0.6 * f2.process(float(src)));
        });
    }
}

// Takes the hiss off the top of a noisy sound.
void soften(Signal &s, double freq)
{
    Biquad filter = Biquad::lowPass(freq, 0.7, rate);
    for (int i = 0; i < s.size(); ++i)
        s[i] = filter.process(s[i]);
}

void addClaps(Signal &s, Noise &noise, int count, double from, double to, double amp)
{
    for (int k = 0; k < count; ++k) {
        // Claps are drawn over the whole span; what dies away is their loudness, from full at
        // from, through 0.65 midway, to 0.3 at to.
        const double t = noise.range(from, to);
        // Fewer claps near the end, as the applause dies away.
        const double fall = 1.0 - 0.7 * (t - from) / (to - from);
        impact(s, noise, t, noise.range(900, 2400), 1.3, noise.range(0.004, 0.008),
               amp * fall * noise.range(0.4, 1.0));
    }
}

Signal click()
{
    Signal s(0.09);
    Noise noise(11);
    // Attacks shorter than addPartial's default of 2 ms, which would swallow much of partials that
    // decay in 3 to 6 ms.
    s.addPartial(0, 1750, 0.55, 0.006, 0.0005);
    s.addPartial(0, 3900, 0.2, 0.003, 0.0003);
    s.addPartial(0.001, 190, 0.35, 0.012, 0.001);
    impact(s, noise, 0, 3200, 1.5, 0.0025, 0.9);
    return s;
}

Signal click1()
{
    // Lower and woodier than click.
    Signal s(0.11);
    Noise noise(12);
    s.addPartial(0, 950, 0.6, 0.012, 0.0006);
    s.addPartial(0, 2480, 0.25, 0.006, 0.0004);
    impact(s, noise, 0, 1400, 2.0, 0.003, 0.8);
    return s;
}

Signal tink()
{
    Signal s(0.7);
    Noise noise(13);
    s.addPartial(0, 2093, 1.0, 0.2, 0.001);
    // Ratios that are not whole numbers make the ring metallic rather than a musical note, and the
    // higher partials die first.
    s.addPartial(0, 2093 * 2.32, 0.35, 0.1, 0.001);
    s.addPartial(0, 2093 * 4.07, 0.12, 0.05, 0.001);
    impact(s, noise, 0, 6000, 2.0, 0.0015, 0.3);
    s.reverb(0.2, 0.03, 0.5);
    s.fade(0, 0.2);
    return s;
}

Signal cupdice()
{
    Signal s(1.25);
    Noise noise(14);
    // Three strokes of the cup, the dice flung against its wall.
    for (int stroke = 0; stroke < 3; ++stroke) {
        const double t0 = 0.02 + 0.24 * stroke;
        const double strokeGain = 0.6 + 0.15 * stroke;
        const int hits = 7 + noise.below(4);
        for (int h = 0; h < hits; ++h) {
            // The exponent below 1 pushes hits towards the end of the stroke: a draw of 0.5 lands
            // at 0.08 s of 0.13, not at 0.065.
            const double t = t0 + 0.13 * std::pow(noise.uniform(), 0.7);
            const double amp = strokeGain * noise.range(0.3, 0.8);
            impact(s, noise, t, noise.range(1800, 4200), noise.range(3, 7), noise.range(0.003, 0.006), amp);
            impact(s, noise, t, noise.range(650, 850), 4, 0.012, 0.3 * amp); // the hollow cup
        }
    }
    // Then the four dice tumble out onto the table.
    for (int die = 0; die < 4; ++die) {
        double t = 0.8 + 0.028 * die + noise.range(0, 0.02);
        double interval = noise.range(0.07, 0.1);
        double amp = noise.range(0.7, 1.0);
        for (int bounce = 0; bounce < 4; ++bounce) {
            impact(s, noise, t, noise.range(2600, 3600), 3, 0.004, amp);
            impact(s, noise, t, noise.range(320, 420), 2, 0.015, 0.5 * amp);
            // Each bounce comes sooner and at half the strength. With a first interval of 0.1 s
            // the hits fall at 0, 0.1, 0.16 and 0.196 s after the die lands; even the last die is
            // done by about 1.1 s.
            t += interval;
            interval *= 0.6;
            amp *= 0.5;
        }
    }
    s.saturate(2.5);
    return s;
}

Signal gong()
{
    struct Mode
    {
        double ratio, amp, tau;
    };
    static constexpr Mode modes[] = {
        {1.0, 1.0, 0.9},   {1.51, 0.7, 0.7}, {2.02, 0.55, 0.6},  {2.46, 0.4, 0.5}, {2.99, 0.35, 0.45},
        {3.56, 0.25, 0.4}, {4.19, 0.2, 0.3}, {5.04, 0.15, 0.25}, {6.31, 0.1, 0.2}, {7.8, 0.06, 0.15}};
    Signal s(1.45);
    Noise noise(15);
    const double f0 = 131;
    for (const Mode &m : modes) {
        s.addPartial(0, f0 * m.ratio, m.amp, m.tau, 0.006);
        // A beat of 0.6 Hz lasts 1.67 s, longer than the sound, so one slow dip is heard, near
        // 0.83 s. The half amplitude keeps that dip from reaching silence.
        s.addPartial(0, f0 * m.ratio + 0.6, 0.5 * m.amp, m.tau, 0.006); // slow beating shimmer
    }
    Biquad mallet = Biquad::lowPass(1200, 0.7, rate);
    s.add(0, 0.06,
          [&](double t) { return 0.6 * mallet.process(float(noise.white() * std::exp(-t / 0.008))); });
    s.reverb(0.25, 0.04, 1.2);
    s.fade(0, 0.35);
    return s;
}

Signal crowd()
{
    Signal s(2.9);
    Noise noise(16);
    addVoices(s, noise, {36, 140, 360, 0.5, 1.6, 2.4, 0.12, 0.3});
    Biquad murmur = Biquad::bandPass(900, 0.8, rate);
    s.add(0, 2.9, [&](double t) {
        const double env = std::min(1.0, t / 0.3) * std::min(1.0, (2.9 - t) / 1.2);
        return 0.08 * env * murmur.process(float(noise.white()));
    });
    addClaps(s, noise, 260, 0.15, 2.7, 0.25);
    // Runs after the voices, murmur and claps are all mixed, so that it filters every one of them.
    soften(s, 6000);
    s.fade(0.1, 0.6);
    return s;
}

Signal cheer2()
{
    Signal s(2.3);
    Noise noise(17);
    addVoices(s, noise, {14, 220, 420, 0.25, 1.2, 1.8, 0.3, 0.35});
    // One bright two-note whistle on top.
    addGlide(
        s, 0.3, 0.8,
        [](double t) {
            // The two slopes meet at 2600 Hz, so the pitch turns without a jump, and end at 2100
            // Hz.
            return (t < 0.3 ? 1900 + 700 * t / 0.3 : 2600 - 500 * (t - 0.3) / 0.5) *
                   (1 + 0.01 * std::sin(2 * pi * 6 * t));
        },
        sineWave, [](double t) { return 0.05 * std::min(1.0, t / 0.05) * std::min(1.0, (0.8 - t) / 0.2); });
    addClaps(s, noise, 130, 0.25, 2.1, 0.25);
    soften(s, 6000);
    s.fade(0.05, 0.5);
    return s;
}

Signal boink()
{
    Signal s(0.75);
    Noise noise(18);
    addGlide(
        s, 0, 0.75,
        [](double t) {
            // Falls from 660 Hz towards 240 Hz while a 17 Hz wobble of up to 7 percent dies out
            // more slowly.
            return (240 + 420 * std::exp(-t / 0.035)) *
                   (1 + 0.07 * std::exp(-t / 0.3) * std::sin(2 * pi * 17 * t));
        },
        [](double p) { return std::sin(p) + 0.35 * std::sin(2 * p) + 0.12 * std::sin(3 * p); },
        strike(0.003, 0.2));
    impact(s, noise, 0, 3000, 4, 0.01, 0.2); // the spring's twang
    return s;
}

Signal space()
{
    Signal s(1.1);
    Noise noise(19);
    Biquad sweep = Biquad::bandPass(250, 8, rate);
    s.add(0, 1.1, [&](double t) {
        const double u = t / 1.1;
        // Moves the band from 250 Hz up to 3500 Hz (250 * 14) at the middle and back. u must stay
        // within 0 to 1: beyond it the sine turns negative, and a fractional power of that is not
        // a number.
        sweep.setBandPass(250 * std::pow(14.0, std::pow(std::sin(pi * u), 1.2)), 8, rate);
        return 1.6 * std::sin(pi * u) * sweep.process(float(noise.white()));
    });
    // Two tones a fifth apart, each climbing one octave over the sound, so the interval between
    // them holds.
    for (double f0 : {440.0, 660.0})
        addGlide(
            s, 0, 1.1, [f0](double t) { return f0 * std::pow(2.0, t / 1.1); }, sineWave,
            [](double t) {
                return 0.12 * std::sin(pi * t / 1.1) * (0.75 + 0.25 * std::sin(2 * pi * 6 * t));
            });
    s.reverb(0.3, 0.05, 0.8);
    return s;
}

Signal key()
{
    Signal s(0.14);
    Noise noise(20);
    impact(s, noise, 0, 4500, 2, 0.0015, 0.8); // key top struck
    s.addPartial(0, 2900, 0.3, 0.003, 0.0003);
    impact(s, noise, 0.012, 1100, 1.5, 0.008, 0.7); // bottoming out
    s.addPartial(0.012, 230, 0.5, 0.014, 0.001);
    impact(s, noise, 0.075, 3500, 2, 0.0015, 0.2); // release
    return s;
}

Signal boom()
{
    Signal s(1.45);
    Noise noise(21);
    Biquad body = Biquad::lowPass(2600, 0.9, rate);
    s.add(0, 1.45, [&](double t) {
        // The cutoff drops from 2650 Hz towards 150 Hz, turning a bright crack into a dull rumble.
        body.setLowPass(150 + 2500 * std::exp(-t / 0.06), 0.9, rate);
        return 1.2 * strike(0.004, 0.38)(t) * body.process(float(noise.white()));
    });
    addGlide(
        s, 0, 1.45, [](double t) { return 38 + 45 * std::exp(-t / 0.12); }, sineWave,
        [](double t) { return 0.6 * strike(0.003, 0.45)(t); });
    for (int k = 0; k < 40; ++k) {
        // The exponent above 1 crowds the debris towards the start: a draw of 0.5 gives 0.21 s,
        // not 0.3.
        const double t = 0.6 * std::pow(noise.uniform(), 1.5);
        impact(s, noise, t, noise.range(600, 1800), 1, 0.004, 0.3 * (1 - t / 0.6));
    }
    s.fade(0, 0.3);
    return s;
}

Signal subping()
{
    Signal s(1.45);
    auto ping = [&](double start, double freq, double amp) {
        s.addPartial(start, freq, amp, 0.22, 0.004);
        // The 3.5 Hz offset makes the ping pulse about every 0.29 s.
        s.addPartial(start, freq + 3.5, 0.5 * amp, 0.22, 0.004);
        s.addPartial(start, freq * 2, 0.08 * amp, 0.1, 0.004);
    };
    ping(0, 1150, 1.0);
    ping(0.42, 1140, 0.28); // the echo from the hull, a little lower
    s.reverb(0.5, 0.045, 1.0);
    s.fade(0, 0.3);
    return s;
}

Signal laser3()
{
    // Three falling zaps, a band-limited square wave so the sweep does not alias.
    Signal s(0.9);
    const double starts[] = {0.0, 0.17, 0.34};
    const double amps[] = {1.0, 0.8, 0.65};
    for (int k = 0; k < 3; ++k) {
        double phase = 0;
        s.add(starts[k], 0.3, [&](double t) {
            const double f = 2200 * std::exp(-t / 0.07) + 220;
            phase += 2 * pi * f / rate;
            double square = 0;
            // Odd harmonics at 1/h build the square wave. Each has full weight up to 7500 Hz and
            // none from 9000 Hz: at the opening 2420 Hz the third, 7260 Hz, sounds fully and the
            // fifth, 12100 Hz, is silent.
            for (int h = 1; h <= 9; h += 2) // harmonics fade in as the sweep falls below 9 kHz
                square += std::clamp((9000 - h * f) / 1500, 0.0, 1.0) * std::sin(h * phase) / h;
            // strike() still leaves about 0.04 at 0.3 s, so the last 50 ms are ramped to zero to
            // avoid a tick.
            const double tail = std::min(1.0, (0.3 - t) / 0.05);
            return amps[k] * strike(0.002, 0.09)(t) * tail * square;
        });
    }
    s.reverb(0.25, 0.035, 0.6);
    return s;
}

Signal cash()
{
    Signal s(1.35);
    Noise noise(22);
    // Drawer lever and its mechanism.
    impact(s, noise, 0, 420, 1.2, 0.02, 0.7);
    s.addPartial(0, 110, 0.5, 0.03, 0.001);
    impact(s, noise, 0, 2500, 2, 0.003, 0.5);
    for (int k = 0; k < 5; ++k)
        impact(s, noise, noise.range(0.02, 0.09), noise.range(3000, 5000), 4, 0.002, 0.3);
    // "Ka-ching": two bell strikes.
    static constexpr double bell[][3] = {
        {1.0, 1.0, 0.5}, {1.59, 0.5, 0.3}, {2.14, 0.3, 0.22}, {2.91, 0.2, 0.12}, {4.03, 0.1, 0.08}};
    // Partials near or above half the sample rate would fold back as false tones, so those from
    // 9922 Hz up are dropped. The first bell keeps its top one at 9470 Hz; the second loses its
    // own at 11284 Hz.
    for (auto [start, f0, gain] : {std::array{0.1, 2350.0, 0.8}, std::array{0.2, 2800.0, 1.0}})
        for (const auto &m : bell)
            if (f0 * m[0] < rate * 0.45) s.addPartial(start, f0 * m[0], gain * m[1], m[2], 0.001);
    // Coins settling in the drawer.
    for (int k = 0; k < 7; ++k) {
        const double t = noise.range(0.3, 0.7);
        const double f = noise.range(3500, 6500);
        s.addPartial(t, f, 0.12, 0.03, 0.0005);
        if (f * 1.41 < rate * 0.45) s.addPartial(t, f * 1.41, 0.06, 0.02, 0.0005);
    }
    Biquad slide = Biquad::lowPass(900, 0.7, rate);
    s.add(0.08, 0.3,
          [&](double t) { return 0.15 * std::sin(pi * t / 0.3) * slide.process(float(noise.white())); });
    s.reverb(0.25, 0.03, 0.7);
    s.fade(0, 0.2);
    return s;
}

} // namespace

// The static table is built once and lives until the program ends, so writeAll()'s tasks can hold
// references to its entries. A sound missing here is never written.
const std::vector<Sounds::Recipe> &Sounds::recipes()
{
    using namespace media::sound;
    static const std::vector<Recipe> table{
        {kClick, click},     {kClick1, click1}, {kTink, tink},   {kCupDice, cupdice}, {kGong, gong},
        {kCrowd, crowd},     {kBoink, boink},   {kSpace, space}, {kKey, key},         {kBoom, boom},
        {kSubping, subping}, {kLaser3, laser3}, {kCash, cash},   {kCheer2, cheer2}};
    return table;
}

Signal Sounds::render(const Recipe &recipe)
{
    Signal s = recipe.make();
    // Comes before normalising, so that the peak is measured on the faded signal. The 0.5 ms
    // fade-in is short enough to leave sharp attacks standing.
    s.fade(0.0005, 0.01);
    s.normalise(peakDb);
    return s;
}

void Sounds::writeAll(const std::string &root)
{
    // Each recipe has its own generator, so they run side by side and stay reproducible.
    std::vector<std::future<void>> jobs;
    // The captured references stay valid because this function cannot return before the jobs end:
    // a future from std::async waits in its destructor, even when get() throws. The first failure
    // in table order is the one reported.
    for (const Recipe &recipe : recipes())
        jobs.push_back(std::async(std::launch::async, [&root, &recipe] {
            std::string file = media::soundFile(recipe.name);
            std::replace(file.begin(), file.end(), '\\', '/');
            Wav::write(root + "/" + file, render(recipe).samples(), Signal::rate);
        }));
    for (std::future<void> &job : jobs)
        job.get(); // rethrows a failed write
}

} // namespace kw
