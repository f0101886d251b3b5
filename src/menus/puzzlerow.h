#pragma once

#include "menus/page.h"

namespace coralwend::menus {

/// The twelve pictures of the title menu. Dragging one, or the background, slides them all; a tap chooses.
class PuzzleRow {
public:
    /// `place` is the x of the first picture. `onChoose` gets the puzzle's number, from 1.
    PuzzleRow(const Page& page, double place, std::function<void(int)> onChoose);

    const Layers& pictures() const { return pictures_; }
    double place() const { return pictures_.front()->position.x; }

    void startListening();
    void stopListening();
    /// To be called on every frame: a background drag anchors anew after each.
    void frame() { rowdragging_ = false; }

private:
    void picturetouch(engine::Object picture, int number, const engine::Touch& touch);
    void backgrounddrag(const engine::Touch& touch);
    void dragTo(double x, double gain);

    const Page& page_;
    std::function<void(int)> onChoose_;
    Layers pictures_;
    double lastx_ = 0;
    double pressx_ = 0;
    bool rowdragging_ = false;
};

} // namespace coralwend::menus
