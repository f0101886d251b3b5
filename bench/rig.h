#pragma once

#include "game.h"
#include "host/audio.h"
#include "host/documents.h"
#include "host/environment.h"
#include "host/graphics.h"
#include "host/system.h"
#include "host/window.h"
#include "support/hand.h"

#include <map>

namespace coralwend::bench {

/// The real graphics, noting which file each texture came from, so that a floor can load the same.
class NotingGraphics : public host::Graphics {
public:
    using host::Graphics::Graphics;

    engine::TextureId loadImage(const std::string& file) override;
    std::vector<engine::Cutout> cutOut(const std::string& picture,
                                       const std::vector<engine::Stencil>& stencils) override;

    /// In the order of loading. A picture that is only cut from has no texture.
    std::vector<std::pair<engine::TextureId, std::string>> loaded;
};

/// The real clock, but for waiting: work takes as long as it does, and sleep is skipped.
class HurriedSystem : public host::System {
public:
    engine::Time now() const override { return host::System::now() + skipped_; }
    /// Gives the same deal of pieces in every run.
    std::chrono::seconds timeOfDay() const override { return {}; }
    void skipTo(engine::Time time) { skipped_ += std::max(time - now(), engine::Time{}); }

private:
    engine::Time skipped_{};
};

/// The game on the real host in a real window, with each step of a frame open to timing. It is played as a
/// child would: screens are left by their own back buttons, so that each clears up after itself.
class Rig {
public:
    /// Runs to the title menu, with 24 pieces chosen.
    explicit Rig(engine::Size pixels);

    /// Moves the clock to the next frame, which is then the caller's to run.
    void awaitFrame();
    /// Runs that many frames and shows the last.
    void frames(int count);
    void finishFade();
    /// From the title menu, through its row of pictures.
    void openPuzzle(int number);
    /// Drags every piece of the open puzzle home, and shows a few frames of each drag.
    void solve();
    /// Presses the back key, and waits until the title menu has faded in.
    void backToTitle();

    host::Window window;
    NotingGraphics graphics{host::assetsFolder(), window.screen()};
    host::Audio audio{host::assetsFolder()};
    host::Documents documents{{}};
    HurriedSystem system;
    engine::Engine engine{{graphics, audio, documents, system}};
    Game game{engine, app::Store::google};
    engine::DrawList list;

private:
    /// Shows every frame that it runs, as the game would.
    class Finger : public tests::Hand {
    public:
        explicit Finger(Rig& rig) : Hand(rig.game, rig.engine), rig_(rig) {}
        void frames(int count) override { rig_.frames(count); }

    private:
        Rig& rig_;
    };

    engine::Time lastFrame_{};
    Finger finger_{*this};
};

} // namespace coralwend::bench
