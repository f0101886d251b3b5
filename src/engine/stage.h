#pragma once

#include "engine/object.h"
#include "engine/platform.h"
#include "engine/sheet.h"
#include "engine/textures.h"
#include "engine/transform.h"

#include <memory>
#include <optional>

namespace coralwend::engine {

/// The one animation of a sprite.
struct Sequence {
    std::vector<int> frames; ///< Frame numbers of the sheet, in playing order.
    Time duration{};         ///< Of one pass.
    int passes = 1;
};

/// Shapes one frame of a picture, both where it is drawn and where it takes touches.
struct Mask {
    std::string file;
    Point offset; ///< Of the mask's centre from the frame's centre.
};

/// One object as it appears on the screen, with the transforms and opacities of its groups applied.
struct Appearance {
    Object object;
    std::string image; ///< Empty for a text or a rectangle.
    int frame = 0;     ///< 0 unless it is a frame of a sheet.
    std::string mask;
    std::optional<std::string> text;
    Point position;
    Point scale;
    double rotation = 0;
    double alpha = 1;
    Rect bounds;
};

/// The display list. It owns every display object; a new one starts at (0, 0), on top of `root()`.
class Stage {
public:
    Stage(Graphics& graphics, const System& system);
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;
    ~Stage();

    Object root() const { return root_; }
    /// A second top-level group, drawn above `root()`, for the engine's alerts.
    Object overlay() const { return overlay_; }

    Image loadImage(const std::string& file, double greatestScale = 1) {
        return images_.load(file, greatestScale);
    }

    Object newGroup();
    Object newImage(const std::string& file, Size size, Point position = {});
    Object newImage(const Image& image, Size size, Point position = {});
    /// `sheet` must outlive the sprite.
    Object newSprite(const std::string& file, const Sheet& sheet, Sequence sequence);
    /// One image for each frame of `sheet`, shaped by its mask. `picture` and the masks are opened under
    /// exactly these names, and the sheet's units are the picture's pixels.
    std::vector<Object> newMaskedImages(const std::string& picture, const Sheet& sheet,
                                        const std::vector<Mask>& masks);
    Object newRectangle(Rect rect, Color color, double cornerRadius = 0);
    /// An empty `font` is the system font.
    Object newText(const std::string& text, const std::string& font, double size, double wrapWidth = 0);
    /// The language of the texts made from now on.
    void setLanguage(std::string code) { language_ = std::move(code); }

    /// Moves every playing sprite on to the present time.
    void animateSprites();
    /// Replaces `list` by what has to be drawn.
    void flatten(DrawList& list) const;
    /// Everything shown with an opacity above 0, on the screen or off it, bottom to top.
    std::vector<Appearance> describe() const;
    /// The shown objects within `group` that lie under `point`, topmost first.
    static std::vector<Object> objectsAt(Object group, Point point);
    /// Hand an event to the object's listener, if it has one, and tell whether that handled it.
    static bool deliver(Object object, const Touch& touch);
    static bool deliverTap(Object object, Point point);
    std::size_t objectCount() const { return slots_.size() - freeSlots_.size(); }

private:
    friend class Object;
    struct Slot {
        std::unique_ptr<Node> node;
        std::uint32_t generation = 0;
    };

    Object newObject();
    void free(Object object);
    void renderText(Node& node);
    template <class Visitor>
    static void visitShown(Object group, const Transform& outer, double alpha, const Visitor& visitor);

    Graphics& graphics_;
    const System& system_;
    ImageCache images_;
    std::string language_ = "en";
    std::vector<Slot> slots_;
    std::vector<std::uint32_t> freeSlots_;
    std::vector<Object> playing_;
    Object root_;
    Object overlay_;
};

} // namespace coralwend::engine
