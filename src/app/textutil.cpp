/*
 * Builds blocks of text as groups, so that a caller can place many lines as one object.
 * newCenteredMultilineText finds the height of the first line and steps down by a fixed pitch,
 * with newEmbossedText supplying three stacked copies for each line if asked.
 */
#include "app/textutil.h"

namespace coralwend::app::textutil {
namespace {

using engine::Object;

constexpr double embossDepth = 0.5;

Object newEmbossedText(engine::Stage& stage, const std::string& text, const std::string& font, double size) {
    const Object group = stage.newGroup();
    const auto addCopy = [&](double y, engine::Color color) {
        const Object copy = stage.newText(text, font, size);
        copy->position.y = y;
        copy->color = color;
        group.insert(copy);
    };
    // Later copies cover earlier ones, so the text itself must be added last.
    addCopy(embossDepth, {1, 1, 1});
    addCopy(-embossDepth, {0, 0, 0});
    addCopy(0, {});
    return group;
}

// With size 20 and pitch 20, two lines stand at -20 and 0, and four at -40, -20, 0 and 20. Three
// are raised by a further 20 / 4 and stand at -25, -5 and 15. One line stays at 0.
double firstLineY(std::size_t lines, double pitch, double size) {
    const std::size_t linesAbove = lines / 2;
    const double raise = lines > 1 && lines % 2 == 1 ? size / 4 : 0;
    return -static_cast<double>(linesAbove) * pitch - raise;
}

} // namespace

Object newCenteredMultilineText(engine::Stage& stage, const std::vector<std::string>& lines,
                                const std::string& font, double size, std::optional<double> spacing,
                                bool embossed) {
    const double pitch = spacing.value_or(size / 2) + size / 2;
    const Object group = stage.newGroup();
    double y = firstLineY(lines.size(), pitch, size);
    for (const std::string& text : lines) {
        const Object line =
            embossed ? newEmbossedText(stage, text, font, size) : stage.newText(text, font, size);
        line->position = {0, y};
        group.insert(line);
        y += pitch;
    }
    return group;
}

void loopGroup(Object group, const std::function<void(Object)>& action) {
    for (const Object child : group.children())
        action(child);
}

} // namespace coralwend::app::textutil
