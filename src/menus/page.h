#pragma once

#include "app/globals.h"
#include "app/press.h"
#include "engine/sound.h"

#include <string>
#include <vector>

namespace coralwend::menus {

inline constexpr const char* labelFont = "CoolveticaRg-Regular";
inline constexpr const char* printFont = "PrintBold";
inline constexpr engine::Color brown{0.478, 0.329, 0.275};
/// Added to the y of some texts.
inline constexpr double textfactor = 5;
/// Of everything that comes or goes within a menu.
inline constexpr std::chrono::milliseconds fadeTime{600};

/// Bottom to top.
using Layers = std::vector<engine::Object>;

/// What both menu screens are built on: a landscape with a smoke plume, and controls that click.
class Page {
public:
    Page(app::Globals& shared, const std::string& landscape);

    // These leave the new object on the stage, for `stack` to put in its place.
    engine::Object newImage(const std::string& file, engine::Size size, engine::Point position,
                            double scale = 1) const;
    engine::Object newText(const std::string& text, const std::string& font, double size,
                           engine::Point position, engine::Color color = brown) const;
    void stack(const Layers& layers) const;

    void fade(const Layers& objects, double alpha) const;
    /// Makes `control` answer a finger, with a click as it is pressed.
    void listen(engine::Object control, app::Press press) const;
    /// Moves the smoke on by one frame. New puffs are born on top, so `front` is raised above them.
    void animate(engine::Object front) const;
    /// Silences the page, clears the smoke and removes every touch listener.
    void close();

    app::Globals& globals;
    const engine::Object group;
    const engine::Object background;

private:
    engine::Sound click_;
};

} // namespace coralwend::menus
