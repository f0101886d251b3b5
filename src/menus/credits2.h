#pragma once

#include "app/scenemodule.h"
#include "menus/page.h"

namespace coralwend::menus {

/// The parents' screen: the credits, and the links that lead out of the app.
class Credits2 : public app::scenemodule {
public:
    explicit Credits2(app::Globals& globals);

    engine::Object scenegroup() const override { return page_.group; }

private:
    /// The three lines of credits, from the top.
    Layers newCredits() const;
    void addLinks(const Layers& credits);
    void addAppIcons();
    void addButtons();
    void showMoreApps();
    void linkTo(engine::Object control, std::string_view address);
    void frame();
    void backtomain();

    Page page_;
    engine::System& system_;
    engine::Object ratebutton_;
    Layers appIcons_;
    engine::FrameListener moveeverything_;
};

} // namespace coralwend::menus
