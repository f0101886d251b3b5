/*
 * Builds sound effects as lists of doubles and turns them into 16-bit samples. `render` samples a
 * voice, which may draw on the oscillator, curves, filters and envelopes here; `mix` and `inRoom`
 * layer the results, and `master` comes last, as it sets the level and rounds. Oscillators and
 * filters carry state from one sample to the next, so each needs one call per sample, in order.
 */
#include "bake/synth.h"

#include "bake/sounds.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace coralwend::bake::synth {
namespace {

constexpr double pi = std::numbers::pi;

// Rounds to the nearest sample: 0.012 s is 529.2 samples, so 529. `duration` must not be negative,
// as the result is unsigned.
std::size_t samplesIn(double duration) {
    return static_cast<std::size_t>(std::lround(duration * sampleRate));
}

double timeOf(std::size_t sample) {
    return static_cast<double>(sample) / sampleRate;
}

double fromDecibels(double level) {
    return std::pow(10.0, level / 20);
}

/// Rises from 0 to 1 as `progress` does, without a corner at either end.
double ease(double progress) {
    return 0.5 - 0.5 * std::cos(pi * std::clamp(progress, 0.0, 1.0));
}

void fadeEnds(Signal& signal, double in, double out) {
    for (std::size_t i = 0; i < signal.size(); ++i)
        signal[i] *= ease(timeOf(i) / in) * ease(timeOf(signal.size() - 1 - i) / out);
}

// Slides the window along in one pass, adding the newest square and dropping the one that leaves.
// A signal shorter than the window counts as if silence followed it, since the sum is still
// divided by the whole window.
double loudestRms(const Signal& signal, std::size_t window) {
    double energy = 0;
    double most = 0;
    for (std::size_t i = 0; i < signal.size(); ++i) {
        energy += signal[i] * signal[i];
        if (i >= window)
            energy -= signal[i - window] * signal[i - window];
        most = std::max(most, energy);
    }
    return std::sqrt(most / static_cast<double>(window));
}

} // namespace

double Random::between(double low, double high) {
    return std::lerp(low, high, static_cast<double>(engine_()) / static_cast<double>(std::mt19937::max()));
}

double Curve::operator()(double time) const {
    // The first point strictly later than `time`. So `to->time` exceeds `from.time` below, and the
    // division is never by 0 even if two points share a time.
    const auto to = std::ranges::upper_bound(points_, time, {}, &Point::time);
    if (to == points_.begin())
        return to->value;
    const Point& from = *(to - 1);
    if (to == points_.end())
        return from.value;
    return std::lerp(from.value, to->value, ease((time - from.time) / (to->time - from.time)));
}

double Oscillator::next(double pitch) {
    // Summing the phase, rather than multiplying pitch by time, keeps the wave unbroken when the
    // pitch changes.
    phase_ += 2 * pi * pitch / sampleRate;
    return harmonic(1);
}

double Oscillator::harmonic(int number) const {
    return std::sin(number * phase_);
}

// The tangent makes up for the trapezoid rule's shift in pitch. `pitch` must stay below half the
// sample rate, 22050, where the tangent has its pole.
Filter::Filter(Pass pass, double pitch, double sharpness)
    : pass_(pass), step_(std::tan(pi * pitch / sampleRate)), damping_(1 / sharpness) {}

double Filter::next(double input) {
    // Two integrators in a loop, each stepped by the trapezoid rule, which is stable at any pitch.
    const double loop = damping_ + step_;
    // `high` depends on this sample's `band` and `low`, which depend on `high` in turn; this is
    // that loop solved for `high`.
    const double high = (input - loop * bandState_ - lowState_) / (1 + step_ * loop);
    const double band = bandState_ + step_ * high;
    const double low = lowState_ + step_ * band;
    bandState_ = band + step_ * high;
    lowState_ = low + step_ * band;
    if (pass_ == Pass::band)
        return band * damping_;
    return pass_ == Pass::low ? low : high;
}

double struck(double time, double attack, double decay) {
    return ease(time / attack) * std::exp(-time / decay);
}

double wobble(double time, double rate) {
    return std::sin(2 * pi * rate * time);
}

Signal render(double duration, const std::function<double(double)>& voice) {
    Signal signal(samplesIn(duration));
    for (std::size_t i = 0; i < signal.size(); ++i)
        signal[i] = voice(timeOf(i)) * ease((duration - timeOf(i)) / (0.1 * duration));
    return signal;
}

// `part` must be another signal than `whole`, since its size is read again after the resize.
void mix(Signal& whole, const Signal& part, double start, double gain) {
    const std::size_t offset = samplesIn(start);
    whole.resize(std::max(whole.size(), offset + part.size()));
    for (std::size_t i = 0; i < part.size(); ++i)
        whole[offset + i] += gain * part[i];
}

Signal inRoom(const Signal& dry, double ring, double wet) {
    // Echoes at random times colour no pitch more than another. The last are 30 dB below the first.
    constexpr int echoCount = 160;
    constexpr double firstEcho = 0.012;
    Random random(1);
    Filter walls(Filter::Pass::low, 3000);
    Signal dull = dry;
    for (double& sample : dull)
        sample = walls.next(sample);

    Signal result = dry;
    for (int echo = 0; echo < echoCount; ++echo) {
        const double delay = random.between(0, ring / 2);
        const double strength = random.noise() * fromDecibels(-60 * delay / ring);
        // The root keeps the echoes' total power about the same if `echoCount` changes; at 160 it
        // is 0.354.
        mix(result, dull, firstEcho + delay, wet * strength * std::sqrt(20.0 / echoCount));
    }
    return result;
}

std::vector<std::int16_t> master(Signal signal, double loudness) {
    Filter rumble(Filter::Pass::high, 70);
    Filter hiss(Filter::Pass::low, 6500);
    for (double& sample : signal)
        sample = hiss.next(rumble.next(sample));
    fadeEnds(signal, 0.001, 0.02);

    double peak = 0;
    for (const double sample : signal)
        peak = std::max(peak, std::abs(sample));
    // Silence, or an empty signal, would divide by 0 below.
    if (peak == 0)
        return std::vector<std::int16_t>(signal.size());
    // The smaller gain wins. For -20 dB, an RMS of 0.05 asks for 0.1 / 0.05 = 2, but a peak of 0.5
    // allows only 0.708 / 0.5 = 1.416. No sample can then exceed about 23197, so the cast to 16
    // bits cannot overflow.
    const double gain =
        std::min(fromDecibels(loudness) / loudestRms(signal, samplesIn(0.1)), fromDecibels(-3) / peak);

    constexpr double fullScale = std::numeric_limits<std::int16_t>::max();
    std::vector<std::int16_t> samples;
    samples.reserve(signal.size());
    for (const double sample : signal)
        samples.push_back(static_cast<std::int16_t>(std::lround(sample * gain * fullScale)));
    return samples;
}

} // namespace coralwend::bake::synth
