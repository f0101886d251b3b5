#pragma once

#include "art/sheetdescriptor.h"

#include <initializer_list>

namespace coralwend::art {

struct CreatureFrame {
    const char* name;
    engine::Rect rect;    ///< In the 256 x 256 sheet.
    engine::Point offset; ///< Of that rectangle in the canvas.
};

/// All frames of a creature are trimmed from one canvas, so parts drawn at one point join into one animal.
sheetdescriptor creatureSheet(engine::Size canvas, std::initializer_list<CreatureFrame> frames);

extern const sheetdescriptor stego;
extern const sheetdescriptor triceratops;
extern const sheetdescriptor brach;
extern const sheetdescriptor velociraptor;
extern const sheetdescriptor trex;
extern const sheetdescriptor pter;
extern const sheetdescriptor apato;

} // namespace coralwend::art
