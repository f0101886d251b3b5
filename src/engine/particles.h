#pragma once

#include "engine/random.h"
#include "engine/sound.h"
#include "engine/stage.h"

#include <limits>
#include <map>
#include <string>
#include <vector>

namespace coralwend::engine {

enum class EmissionShape { point, line, ring };

/// A kind of particle. Rates are per second, angles are degrees, and a variation adds up to that much at
/// random. A particle lives out its life wherever it goes: the screen's edges neither stop nor remove it.
struct particlepreset {
    std::string image;
    Size size;
    double speed = 0; ///< A negative speed leaves in the opposite direction.
    double speedVariation = 0;
    double speedChange = 0;        ///< In percent per frame.
    double directionVariation = 0; ///< The width of the fan round the emitter's direction.
    double alpha = 1;
    double alphaVariation = 0;
    double fadeInSpeed = 0;
    double fadeOutSpeed = 0;
    Time fadeOutDelay{};
    double scale = 1;
    double scaleVariation = 0;
    double growthSpeed = 0;
    double scaleOutSpeed = 0;
    Time scaleOutDelay = Time::max();
    double maximumScale = std::numeric_limits<double>::infinity();
    double weight = 0; ///< A steady pull, downward when positive.
    double rotationVariation = 0;
    double spin = 0;
    bool followsEmitter = false; ///< Whether it starts at the emitter's rotation.
    EmissionShape shape = EmissionShape::point;
    double radius = 0; ///< Half the line's length, or the ring's radius.
    Time lifeTime{};
    bool facesEmitter = false;
    Blend blend = Blend::normal;
    Color color;
    Color colorChange{0, 0, 0};
};

/// Named emitters that send out named kinds of particle. An emitter is an unseen display object that points
/// up at rotation 0. A particle is born at the top of its emitter's group and does not follow the emitter.
class ParticleSystem {
public:
    explicit ParticleSystem(Stage& stage) : stage_(stage) {}

    /// A looping emitter, once started, never stops.
    Object createEmitter(const std::string& name, Point position, double rotation, bool loops);
    void createType(const std::string& name, const particlepreset& preset);
    /// Each start of the emitter sends out at least one particle of the type.
    void attach(const std::string& emitter, const std::string& type, double perSecond, Time duration);

    Object emitter(const std::string& name) const { return emitters_.at(name).object; }
    /// Scales the particles' sizes, speeds and places of birth.
    void setScale(const std::string& emitter, double scale) { emitters_.at(emitter).scale = scale; }
    /// Played at each start. It must live until `cleanUp`.
    void setSound(const std::string& emitter, const Sound& sound) { emitters_.at(emitter).sound = &sound; }
    void setStartColor(const std::string& type, Color color) { types_.at(type).preset.color = color; }

    void start(const std::string& emitter);
    /// Puts every living particle back on top of its group, the oldest lowest, so that what covered it
    /// lies beneath it again.
    void raiseParticles() const;
    /// Advances everything by one frame.
    void update();
    /// Removes every emitter, type and particle.
    void cleanUp();
    std::size_t particleCount() const { return particles_.size(); }

private:
    struct Type {
        particlepreset preset;
        Image image;
    };
    struct Emission {
        const Type* type;
        double perSecond;
        Time duration;
        bool running = false;
        int frames = 0;
        int sent = 0;
    };
    struct Emitter {
        Object object;
        bool loops = false;
        double scale = 1;
        const Sound* sound = nullptr;
        std::vector<Emission> emissions;
    };
    struct Particle {
        Object object;
        const particlepreset* preset;
        Point direction;
        double speed;
        double scale;
        double emitterScale;
        double fallSpeed = 0;
        int frames = 0;
    };

    void advance(const Emitter& emitter, Emission& emission);
    void emit(const Emitter& emitter, const Type& type);
    static void advance(Particle& particle);

    Stage& stage_;
    Random random_; // Its own, so that smoke does not change which piece is dealt next.
    std::map<std::string, Type> types_;
    std::map<std::string, Emitter> emitters_;
    std::vector<Particle> particles_;
};

} // namespace coralwend::engine
