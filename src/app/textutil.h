#pragma once

#include "engine/stage.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace coralwend::app::textutil {

/// A group with one text for each line, centred on x = 0. The lines stand `spacing` + `size` / 2 apart, and
/// `spacing` is half the size unless given. Several lines sit a little above y = 0: two at -1 and 0 lines.
/// An embossed line is a group of its own: a light and a dark copy, with the text on top of them.
engine::Object newCenteredMultilineText(engine::Stage& stage, const std::vector<std::string>& lines,
                                        const std::string& font, double size,
                                        std::optional<double> spacing = {}, bool embossed = false);

/// Calls `action` for each object that the group holds now, from the lowest up.
void loopGroup(engine::Object group, const std::function<void(engine::Object)>& action);

} // namespace coralwend::app::textutil
