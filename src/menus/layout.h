#pragma once

#include <string_view>

namespace coralwend::menus {

/// Every position and font size of the menus that depends on the language.
struct Layout {
    /// The font size of a label that is a picture in this language, not a text.
    static constexpr double drawn = 0;

    struct Label {
        double x;
        double size;
    };
    /// The row of texts under the three panels. The first two are placed by their left edge.
    struct Panels {
        Label count, pieces, backhelp, backhelpState, outline, outlineState;
    };
    struct SettingsButton {
        double captionSize;
        double captionDrop; ///< Of the caption's second line, below the button.
        double saveSize;
    };
    struct Gate {
        double labelSize;
        double hintShift; ///< To the right of the circle's centre.
    };
    /// Font sizes on the parents' screen.
    struct Links {
        double moreApps, moreArt, rate, web;
    };

    std::string_view language;
    Panels panels;
    SettingsButton button;
    Gate gate;
    Links links;
};

const Layout& layoutFor(std::string_view language);

} // namespace coralwend::menus
