#pragma once

#include "menus/hold.h"

namespace coralwend::menus {

/// A banner for another app of the maker. Holding its picture opens the store; holding its cancel button
/// removes it for good.
class HouseAdvert {
public:
    explicit HouseAdvert(const Page& page);

    Layers lowerLayers() const { return {banner_, text_, picture_}; }
    Layers upperLayers() const { return {cancelButton_, pictureHint_, cancelHint_}; }

private:
    std::function<void(double)> opacityOf(engine::Object control) const;
    void openStore();
    void remove();

    const Page& page_;
    engine::Object banner_;
    engine::Object text_;
    engine::Object picture_;
    engine::Object cancelButton_;
    engine::Object pictureHint_;
    engine::Object cancelHint_;
    bool removed_ = false;
    Hold pictureHold_;
    Hold cancelHold_;
};

} // namespace coralwend::menus
