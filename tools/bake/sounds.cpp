#include "bake/sounds.h"

#include "bake/synth.h"

#include <array>
#include <cmath>
#include <span>

namespace coralwend::bake {
namespace {

using namespace synth;

// The tuned sounds share one chord, C major, so that they agree when they overlap.
constexpr double noteG4 = 392.00;
constexpr double noteC5 = 523.25;
constexpr double noteE5 = 659.26;
constexpr double noteG5 = 783.99;
constexpr double noteC6 = 1046.50;
constexpr double noteE6 = 1318.51;
constexpr double noteG6 = 1567.98;

/// One of the ways in which a struck bar rings, at `ratio` times the bar's pitch.
struct Mode {
    double ratio;
    double level;
    double decay;
};

constexpr std::array<Mode, 3> wood{{{1, 1, 0.035}, {2.4, 0.3, 0.014}, {3.9, 0.2, 0.008}}};
constexpr std::array<Mode, 4> metal{{{1, 1, 0.2}, {2, 0.2, 0.13}, {2.76, 0.1, 0.07}, {4.1, 0.04, 0.03}}};

Signal bar(double pitch, std::span<const Mode> modes) {
    return render(5 * modes.front().decay, [&](double time) {
        double sum = 0;
        for (const Mode& mode : modes)
            sum += mode.level * struck(time, 0.002, mode.decay) * wobble(time, pitch * mode.ratio);
        return sum;
    });
}

/// A drop of water: a short note that bends upwards.
Signal drop(double fromPitch, double toPitch, double decay) {
    const Curve pitch{{0, fromPitch}, {2 * decay, toPitch}};
    Oscillator tone;
    return render(6 * decay,
                  [&](double time) { return tone.next(pitch(time)) * struck(time, 0.003, decay); });
}

Signal blink() {
    Signal sound = drop(noteG5, noteC6, 0.014);
    mix(sound, drop(noteC6, noteG6, 0.022), 0.05, 0.8);
    return sound;
}

Signal button() {
    return bar(noteE5, wood);
}

/// A plucked spring: the pitch leaps, then quivers as the twang dies away.
Signal boing() {
    const Curve pitch{{0, 210}, {0.07, 350}, {0.4, noteC5}};
    Oscillator spring;
    return render(0.48, [&](double time) {
        const double quiver = 0.17 * struck(time, 0.04, 0.25) * wobble(time, 17);
        const double twang = std::exp(-time / 0.16);
        double sum = spring.next(pitch(time) * (1 + quiver));
        for (int number = 2; number <= 5; ++number)
            sum += spring.harmonic(number) * std::pow(0.55 * twang, number - 1);
        return sum * struck(time, 0.006, 0.13);
    });
}

/// A slide whistle that follows a piece back to the tray. It must not sound like a scolding.
Signal slideBack() {
    const Curve pitch{{0, noteE5}, {0.06, noteG5}, {0.32, noteG4}};
    const Curve level{{0, 0}, {0.04, 1}, {0.18, 0.8}, {0.38, 0}};
    Oscillator pipe;
    Random random(2);
    Filter breath(Filter::Pass::band, 1300, 2);
    return render(0.38, [&](double time) {
        const double tone = pipe.next(pitch(time) * (1 + 0.012 * wobble(time, 14)));
        return level(time) * (tone + 0.12 * pipe.harmonic(2) + 0.15 * breath.next(random.noise()));
    });
}

Signal chime() {
    Signal sound;
    double start = 0;
    for (const double pitch : {noteG5, noteC6, noteE6, noteG6}) {
        mix(sound, bar(pitch, metal), start);
        start += 0.07;
    }
    return inRoom(sound, 0.5, 0.15);
}

Signal pop() {
    Random random(3);
    Filter skin(Filter::Pass::band, 1600, 1.5);
    const auto burst = [&](double time) { return skin.next(random.noise()) * struck(time, 0.001, 0.005); };
    Signal sound = drop(340, 1150, 0.02);
    mix(sound, render(0.04, burst), 0, 2);
    return sound;
}

/// A puff of noise that rings in the hollow between two hands.
Signal clap(Random& random, double pitch) {
    Filter hollow(Filter::Pass::band, pitch, 3);
    Filter fingers(Filter::Pass::band, 2.1 * pitch, 1.5);
    return render(0.06, [&](double time) {
        const double puff = random.noise() * struck(time, 0.0008, 0.008);
        return hollow.next(puff) + 0.3 * fingers.next(puff);
    });
}

/// Every listener joins in, keeps a pace and leaves off in their own time.
Signal applause() {
    constexpr int listeners = 36;
    const Curve eagerness{{0, 0.45}, {0.8, 1}, {1.9, 1}, {3.8, 0.15}};
    Random random(4);
    Signal sound;
    for (int listener = 0; listener < listeners; ++listener) {
        const double pitch = random.between(650, 1700);
        const double pace = random.between(0.19, 0.3);
        const double nearness = random.between(0.35, 1);
        const double stop = random.between(2.3, 3.8);
        const double start = listener == 0 ? 0 : random.between(0.05, 0.7);
        for (double time = start; time < stop; time += pace * random.between(0.88, 1.12)) {
            const Signal hands = clap(random, pitch * random.between(0.92, 1.08));
            mix(sound, hands, time, nearness * eagerness(time));
        }
    }
    return inRoom(sound, 0.7, 0.55);
}

/// How strongly a resonance of the mouth at `centre` passes `pitch`.
double formant(double pitch, double centre, double width) {
    const double distance = (pitch - centre) / width;
    return 1 / (1 + distance * distance);
}

/// A young dinosaur's "rrraaawr": a purring voice through a mouth that opens wide and shuts again.
Signal roar() {
    constexpr int harmonics = 44;
    const Curve pitch{{0, 125}, {0.35, 225}, {0.7, 200}, {1.3, 115}};
    const Curve level{{0, 0}, {0.08, 0.55}, {0.32, 1}, {0.75, 0.9}, {1.35, 0}};
    const Curve jaw{{0.05, 380}, {0.32, 860}, {0.7, 780}, {1.15, 400}};
    const Curve tongue{{0.05, 1050}, {0.32, 1450}, {0.7, 1200}, {1.15, 820}};
    const Curve growl{{0, 0.8}, {0.35, 0.35}, {0.7, 0.4}, {1.2, 0.75}};
    Oscillator throat;
    Oscillator purr;
    Random random(5);
    Filter unsteadiness(Filter::Pass::low, 45);
    Filter breath(Filter::Pass::band, 1000, 1.2);
    const Signal sound = render(1.35, [&](double time) {
        const double waver = unsteadiness.next(random.noise());
        // The throat runs an octave below the voice; its odd harmonics are the gravel.
        const double base = pitch(time) * (1 + 0.9 * waver) / 2;
        const double first = jaw(time);
        const double second = tongue(time);
        const double roughness = growl(time);
        throat.next(base);
        double voice = 0;
        for (int number = 2; number <= harmonics; ++number) {
            const double at = number * base;
            const double mouth = formant(at, first, 170) + 0.7 * formant(at, second, 200) +
                                 0.2 * formant(at, 2500, 300) + 0.5 * formant(at, 220, 140);
            const double gravel = number % 2 == 1 ? 0.6 * roughness : 1;
            voice += throat.harmonic(number) * mouth * gravel / std::sqrt(number);
        }
        const double flutter = 1 + roughness * purr.next(27 * (1 + 4 * waver));
        return level(time) * flutter * (voice + 0.6 * breath.next(random.noise()));
    });
    return inRoom(sound, 0.5, 0.2);
}

/// One pipe of a steam whistle, which goes flat as the steam comes and goes.
Signal whistlePipe(Random& random, double pitch, double duration) {
    const Curve steam{{0, 0}, {0.07, 1}, {duration - 0.16, 0.95}, {duration, 0}};
    Oscillator pipe;
    Filter rush(Filter::Pass::band, pitch, 18);
    Filter hiss(Filter::Pass::band, 3 * pitch, 3);
    return render(duration, [&](double time) {
        const double pressure = steam(time);
        const double air = random.noise();
        const double tone = pipe.next(pitch * (0.94 + 0.06 * pressure + 0.002 * wobble(time, 5.5)));
        const double overtones = 0.22 * pipe.harmonic(2) + 0.14 * pipe.harmonic(3);
        return pressure * (pressure * (tone + overtones) + 8 * rush.next(air) + 0.8 * hiss.next(air));
    });
}

/// "Toot, tooot!"
Signal trainWhistle() {
    Random random(6);
    Signal sound;
    for (const double pitch : {noteG4, noteC5, noteE5, 880.0}) {
        mix(sound, whistlePipe(random, pitch, 0.38), 0);
        mix(sound, whistlePipe(random, pitch, 1.05), 0.44);
    }
    return inRoom(sound, 0.6, 0.2);
}

// The small sounds that come with every touch sit a little below the rewards.
constexpr double touch = -19;
constexpr double reward = -17;

constexpr std::array sounds{
    Sound{"splashblink.wav", [] { return master(blink(), touch); }},
    Sound{"button.wav", [] { return master(button(), touch); }},
    Sound{"boing2.wav", [] { return master(boing(), touch); }},
    Sound{"return1.wav", [] { return master(slideBack(), touch); }},
    Sound{"chime.wav", [] { return master(chime(), reward); }},
    Sound{"pop.wav", [] { return master(pop(), touch); }},
    Sound{"applause.wav", [] { return master(applause(), reward); }},
    Sound{"dino.wav", [] { return master(roar(), reward); }},
    Sound{"trainwhistle.wav", [] { return master(trainWhistle(), reward); }},
};

} // namespace

std::span<const Sound> gameSounds() {
    return sounds;
}

} // namespace coralwend::bake
