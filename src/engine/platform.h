#pragma once

// The seam between the game and the operating system: everything that a host has to provide.

#include "engine/drawlist.h"
#include "engine/screen.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace coralwend::engine {

struct TextRequest {
    std::string text; ///< UTF-8.
    std::string font; ///< A logical font name; empty for the system font.
    double size = 12; ///< In content units.
    /// The language code, which chooses among the Han forms.
    std::string language = "en";
    /// Above 0, the text is wrapped to this width and its lines are centred.
    double wrapWidth = 0;
};

struct TextImage {
    TextureId texture = TextureId::none;
    Size size; ///< In content units, the same at every resolution.
};

/// A shape to cut from a picture. One pixel of the mask covers one pixel of the picture.
struct Stencil {
    std::string mask; ///< A file whose alpha channel is the shape.
    Point centre;     ///< Where the mask's centre lies, in pixels of the picture.
};

struct Cutout {
    TextureId texture = TextureId::none; ///< The picture through the mask, at the mask's size.
    int width = 0;
    int height = 0;
    std::vector<bool> opaque; ///< Row by row: whether the mask is at least half opaque.
};

/// Makes textures. Files are named as they lie in the assets folder; a missing or damaged one throws.
class Graphics {
public:
    virtual ~Graphics() = default;

    virtual Screen screen() const = 0;
    virtual TextureId loadImage(const std::string& file) = 0;
    virtual std::vector<Cutout> cutOut(const std::string& picture, const std::vector<Stencil>& stencils) = 0;
    /// White, to take the quad's colour, and sharp at whatever resolution the screen has when it is drawn.
    virtual TextImage makeText(const TextRequest& request) = 0;
    /// White and sharp like a text. Sizes are content units.
    virtual TextureId makeRoundedRectangle(Size size, double radius) = 0;
    virtual void release(TextureId texture) = 0;
};

enum class SoundId : std::uint64_t { none };
/// Names one playing of a sound: stopping it after it has ended stops nothing.
enum class Channel : std::uint64_t { none };

/// A sound that cannot be loaded or played is silent.
class Audio {
public:
    virtual ~Audio() = default;

    virtual SoundId load(const std::string& file) = 0;
    virtual Channel play(SoundId sound) = 0;
    virtual void stop(Channel channel) = 0;
    virtual void stopAll() = 0;
    virtual void dispose(SoundId sound) = 0;
};

using Value = std::variant<bool, double, std::string>;
using Values = std::map<std::string, Value, std::less<>>;

/// The documents folder. A write replaces a file whole or not at all, and failures are silent.
class Documents {
public:
    virtual ~Documents() = default;

    virtual std::optional<std::string> read(const std::string& name) = 0;
    virtual void write(const std::string& name, const std::string& text) = 0;
    /// A box that is missing or cannot be parsed is empty.
    virtual Values readBox(const std::string& name) = 0;
    virtual void writeBox(const std::string& name, const Values& values) = 0;
};

struct SystemInfo {
    std::string platformName;     ///< "Android", "iOS", "Linux", ...
    std::string platformVersion;  ///< May be empty.
    std::string localeLanguage;   ///< "de", "zh", "pt-BR", ...
    std::string localeIdentifier; ///< "de_DE", "zh-Hans_CN", ...
};

class System {
public:
    virtual ~System() = default;

    virtual SystemInfo info() const = 0;
    /// The time since launch; it never goes back.
    virtual Time now() const = 0;
    virtual std::chrono::seconds timeOfDay() const = 0;
    virtual void openUrl(const std::string& url) = 0;
    virtual void showReviewPopup() = 0;
    virtual void showNookRatingPopup(const std::string& product) = 0;
    virtual void showNookProductPopup(const std::string& product) = 0;
};

/// The four parts of a host. They outlive the engine.
struct Platform {
    Graphics& graphics;
    Audio& audio;
    Documents& documents;
    System& system;
};

} // namespace coralwend::engine
