#pragma once

// What an `Object` leads to. Only the display list itself includes this.

#include "engine/stage.h"

namespace coralwend::engine {

struct Sprite {
    const Sheet* sheet;
    Sequence sequence;
    std::optional<Time> startedAt; ///< Set while it plays.
    SpriteListener listener;
};

struct Masking {
    std::string file;
    Cutout cutout;
    Point offset; ///< Of the mask's top-left corner from the frame's.
};

struct Node {
    Properties properties;
    bool isGroup = false;
    Object parent;
    std::vector<Object> children;

    Image image;
    int frame = 0;
    std::optional<Sprite> sprite;
    std::optional<Masking> masking;
    std::optional<TextRequest> text;

    TouchListener touchListener;
    TapListener tapListener;

    /// The object's whole extent, in its own coordinates.
    Rect box() const {
        const auto [width, height] = properties.size;
        return {-properties.anchor.x * width, -properties.anchor.y * height, width, height};
    }
};

} // namespace coralwend::engine
