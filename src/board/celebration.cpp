/*
 * Runs the show over a finished puzzle: a step may add one floater, then moves all of them, and a
 * touch on a floater sets off a burst. The theme drawn at construction decides the image, the
 * odds, the direction of travel and the particles. The floaters share one emitter, which is
 * carried to the point of each touch. Their listeners call back into this object, so
 * removeListeners has to run before it is destroyed.
 */
#include "board/celebration.h"

namespace coralwend::board {

using namespace std::chrono_literals;
using engine::Object;

namespace {

constexpr std::size_t floatersPerVisit = 20;
constexpr engine::Size floaterSize{32, 32};
constexpr int leftmost = 103;
constexpr int rightmost = 400;

constexpr int starOdds = 10;
constexpr double starStartY = -20;
constexpr double starTurnPerSpeed = 1000;
constexpr auto starSpinTime = 20000ms;

constexpr int bubbleOdds = 7;
constexpr double bubbleStartY = 360;

constexpr std::array<engine::Color, 6> paints{
    {{1, 0.847, 0}, {0.298, 1, 0}, {0, 1, 1}, {1, 0.416, 0}, {1, 0.498, 0.498}, {0.282, 0, 1}}};

} // namespace

// Members are initialised in the order of their declaration, so the theme must stay declared ahead
// of the image, the burst and the emitter, which depend on it.
Celebration::Celebration(engine::Engine& engine, Object scenegroup, const engine::Sound& pop)
    : engine_(engine), scenegroup_(scenegroup),
      celebrationtheme_(engine.random.oneIn(2) ? Theme::bubbles : Theme::stars),
      floaterImage_(engine.stage.loadImage(celebrationtheme_ == Theme::stars ? "star.png" : "bubble.png")),
      burst_(celebrationtheme_ == Theme::stars ? confetti() : splats()),
      emitter_(createEmitter(engine.Particles, burst_)) {
    engine.Particles.setSound(burst_.name, pop);
}

void Celebration::step() {
    spawnfloater();
    for (const Floater& floater : floaters_) {
        floater.image->position.y += floater.speed;
        floater.image.raise();
    }
}

void Celebration::removeListeners() const {
    for (const Floater& floater : floaters_)
        floater.image.setTouchListener(nullptr);
}

void Celebration::spawnfloater() {
    engine::Random& random = engine_.random;
    const bool star = celebrationtheme_ == Theme::stars;
    // A burst floater stays in the list, so the limit counts all that the visit has made, not just
    // those still in sight.
    if (floaters_.size() == floatersPerVisit || !random.oneIn(star ? starOdds : bubbleOdds))
        return;

    const double x = random.between(leftmost, rightmost);
    const Object image =
        engine_.stage.newImage(floaterImage_, floaterSize, {x, star ? starStartY : bubbleStartY});
    scenegroup_.insert(image);
    image.setTouchListener([this, image](const engine::Touch& touch) {
        if (touch.phase == engine::Phase::began)
            burstfloater(image, touch.position);
        return true;
    });

    // A star gets 0.5 to 1.0 and falls; a bubble gets a negative speed, which step() adds to y, so
    // it rises. A star of speed 0.7 is given a spin of 700 or -700 over its 20 seconds.
    const double speed = star ? random.between(5, 10) * 0.1 : -random.between(1, 2);
    if (star)
        engine_.scheduler.spin(image, (random.oneIn(2) ? speed : -speed) * starTurnPerSpeed, starSpinTime);
    floaters_.push_back({image, speed});
}

void Celebration::burstfloater(Object floater, engine::Point touched) {
    // One paint goes to both splat types before the emitter starts, so a bubble's big and small
    // splats match. Confetti keeps the colours of its preset.
    if (celebrationtheme_ == Theme::bubbles) {
        const engine::Color chosencolor = paints[engine_.random.index(paints.size())];
        for (const Attachment& attachment : burst_.attachments)
            engine_.Particles.setStartColor(attachment.type, chosencolor);
    }
    emitter_->rotation = engine_.random.fraction() * 360;
    emitter_->position = touched;
    floater->visible = false;
    engine_.Particles.start(burst_.name);
}

} // namespace coralwend::board
