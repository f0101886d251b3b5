#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <random>
#include <vector>

/// A small synthesiser. Times are in seconds and pitches in hertz throughout.
namespace coralwend::bake::synth {

/// Mono samples at `sampleRate`, at any level: `master` sets the final one.
using Signal = std::vector<double>;

/// Evenly spread numbers that, unlike the standard distributions', are the same with every library.
class Random {
public:
    explicit Random(std::uint32_t seed) : engine_(seed) {}

    double between(double low, double high);
    double noise() { return between(-1, 1); }

private:
    std::mt19937 engine_;
};

/// A value that eases from point to point and holds still before the first and after the last.
class Curve {
public:
    struct Point {
        double time;
        double value;
    };

    /// Takes at least one point, in order of time.
    Curve(std::initializer_list<Point> points) : points_(points) {}

    double operator()(double time) const;

private:
    std::vector<Point> points_;
};

/// A sine wave whose pitch may change from one sample to the next.
class Oscillator {
public:
    /// Advances by one sample and returns it.
    double next(double pitch);
    /// The current sample of the wave at `number` times the pitch.
    double harmonic(int number) const;

private:
    double phase_ = 0;
};

/// A two-pole resonant filter. A higher `sharpness` (its Q) narrows the band.
class Filter {
public:
    enum class Pass { low, band, high };

    Filter(Pass pass, double pitch, double sharpness = 0.707);

    double next(double input);

private:
    Pass pass_;
    double step_;
    double damping_;
    double bandState_ = 0;
    double lowState_ = 0;
};

/// The level of something struck at time 0: it rises over `attack` and falls by 1/e every `decay`.
double struck(double time, double attack, double decay);

/// A sine of `rate` cycles a second, for vibrato and tremolo.
double wobble(double time, double rate);

/// Calls `voice` with the time of each sample in turn, and fades the end so that it cannot click.
Signal render(double duration, const std::function<double(double)>& voice);

/// Adds `part` to `whole` from `start` on, lengthening `whole` if need be.
void mix(Signal& whole, const Signal& part, double start, double gain = 1);

/// The signal with the echoes of a room, which take `ring` to fall by 60 dB; `wet` is their share.
Signal inRoom(const Signal& dry, double ring, double wet);

/// Takes off rumble and hiss, fades both ends to zero and brings the loudest tenth of a second to `loudness`
/// (RMS, in dB of full scale), or as near to it as a peak of -3 dB allows.
std::vector<std::int16_t> master(Signal signal, double loudness);

} // namespace coralwend::bake::synth
