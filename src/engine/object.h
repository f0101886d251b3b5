#pragma once

#include "engine/color.h"
#include "engine/input.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace coralwend::engine {

class Stage;
struct Node;

/// What the game may freely read and change of a display object.
struct Properties {
    Point position;         ///< Of the anchor, in the parent's coordinates.
    Point scale{1, 1};      ///< A negative factor mirrors.
    Point anchor{0.5, 0.5}; ///< In fractions of `size`.
    Size size;              ///< Before scaling. A group has none.
    double rotation = 0;    ///< Degrees, clockwise.
    double alpha = 1;
    bool visible = true;
    Color color; ///< Fills a rectangle or a text, and tints an image.
    Blend blend = Blend::normal;
};

/// Returns true to keep the event from the objects beneath.
using TouchListener = std::function<bool(const Touch&)>;
using TapListener = std::function<bool(Point)>;

enum class SpritePhase { began, ended };
using SpriteListener = std::function<void(SpritePhase)>;

/// A handle to a display object, which its stage owns. Copy it freely. Once the object is destroyed the
/// handle is harmless: like a default-made one, it ignores whatever is done to it.
class Object {
public:
    /// Leads to the object's properties, or to a throw-away set once the object is gone.
    class Access {
    public:
        explicit Access(Properties* properties) : properties_(properties) {}
        Properties& get() { return properties_ ? *properties_ : spare_.emplace(); }
        Properties* operator->() { return &get(); }

    private:
        Properties* properties_;
        std::optional<Properties> spare_;
    };

    Object() = default;

    /// Whether the object exists.
    explicit operator bool() const { return node() != nullptr; }
    bool operator==(const Object&) const = default;
    Access properties() const;
    Access operator->() const { return properties(); }

    bool isGroup() const;
    Object parent() const;
    /// Bottom to top.
    std::vector<Object> children() const;
    /// Moves `child` to the top of this group, from wherever it is.
    void insert(Object child) const;
    /// Moves the object to the top of its group.
    void raise() const;
    /// Destroys the object with everything in it.
    void destroy() const;

    /// An object has one listener of each kind, so setting it again never doubles it. `nullptr` removes it.
    void setTouchListener(TouchListener listener) const;
    void setTapListener(TapListener listener) const;
    void setSpriteListener(SpriteListener listener) const;

    /// Plays a sprite's sequence from its first frame; one that is still playing carries on.
    void play() const;
    void setText(const std::string& text) const;
    void setFontSize(double size) const;

private:
    friend class Stage;
    Object(Stage* stage, std::uint32_t slot, std::uint32_t generation)
        : stage_(stage), slot_(slot), generation_(generation) {}
    Node* node() const;

    Stage* stage_ = nullptr;
    std::uint32_t slot_ = 0;
    std::uint32_t generation_ = 0;
};

} // namespace coralwend::engine
