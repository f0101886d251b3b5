#pragma once

#include "app/globals.h"
#include "board/celebration.h"
#include "board/livingpicture.h"
#include "board/tray.h"

namespace coralwend::board {

/// The screen of every puzzle. It never asks which one it runs: all that differs is in `content`.
class Board : public app::scenemodule {
public:
    /// `content` must outlive the visit.
    Board(app::Globals& globals, const puzzlecontent& content);

    engine::Object scenegroup() const override { return scenegroup_; }

private:
    struct Sounds {
        Sounds(engine::Audio& audio, const std::string& puzzleSound);
        void dispose();

        engine::Sound chime, applause, pickUp, miss, click, puzzle, pop;
    };

    engine::Object addImage(const std::string& file, engine::Rect place);
    engine::Object newButton(const std::string& file, engine::Size size, engine::Point position,
                             double scale);
    void stackForPlay();
    void registerListeners();

    void piecetouch(Piece& piece, const engine::Touch& touch);
    void pickUp(Piece& piece, engine::Point finger);
    void snap(Piece& piece);
    void checkcomplete();
    void frameloop();

    void leave(engine::Time delay);
    void cleanupthesounds();
    void removeallthelisteners();

    app::Globals& globals_;
    engine::Engine& engine_;
    const puzzlecontent& content_;
    const art::piecelayout& layout_;
    const double margin_;

    // Built in this order, which is also how they first lie in the group.
    engine::Object scenegroup_;
    Sounds sounds_;
    LivingPicture livingpicture_;
    engine::Object background_;
    engine::Object frame_;
    std::vector<Piece> pieces_;
    Tray tray_;
    engine::Object randomizebutton_;
    engine::Object backbutton_;
    engine::Object soundbutton_;
    emitterpreset sparkles_ = sparkles();
    engine::Object sparkleEmitter_;
    Celebration celebration_;

    engine::FrameListener listenforback_;
    engine::FrameListener frameloop_;
    /// From the held piece's anchor to the finger.
    engine::Point grip_;
    engine::Channel soundChannel_ = engine::Channel::none;
    bool randomizefaded_ = false;
    bool celebrating_ = false;
};

} // namespace coralwend::board
