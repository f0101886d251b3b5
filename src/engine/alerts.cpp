/*
 * Shows queued alerts as modal panels. The front of the queue is the open alert, and its display
 * objects hang under one group, so closing destroys that group, opens the next alert and then
 * reports the button to the caller. Touches are matched to buttons by number, counted from 1, with
 * 0 for none.
 */
#include "engine/alerts.h"

#include <algorithm>

namespace coralwend::engine {
namespace {

constexpr double panelWidth = 340;
constexpr double padding = 14;
constexpr double gap = 7;
constexpr double innerWidth = panelWidth - 2 * padding;
constexpr double buttonHeight = 34;
constexpr double border = 3;
constexpr double cornerRadius = 16;
// The panel is centred, so this leaves at least 8 units above and below its face, and the rim
// takes up to 3 of them.
constexpr double greatestHeight = contentArea.height - 16;

constexpr Color shade{0.14, 0.09, 0.07};
constexpr Color wood{0.71, 0.49, 0.29};
constexpr Color cream{1, 0.96, 0.87};
constexpr Color brown{0.36, 0.23, 0.18};
constexpr Color honey{1, 0.8, 0.44};

constexpr double pressedAlpha = 0.5;

} // namespace

void Alerts::show(Alert alert) {
    queue_.push_back(std::move(alert));
    if (queue_.size() == 1)
        open();
}

void Alerts::close(int button) {
    if (queue_.empty())
        return;
    // Moved out first, because the callback is needed after the queue entry is gone.
    const Alert closed = std::move(queue_.front());
    queue_.pop_front();
    view_.destroy();
    buttons_.clear();
    // A press begun on this alert must not count for a button of the next one.
    pressed_ = 0;
    if (!queue_.empty())
        open();
    // Called last, when the queue and the view agree again, so the callback may itself show or
    // close an alert.
    if (closed.onClose)
        closed.onClose(button);
}

void Alerts::open() {
    const Alert& alert = queue_.front();
    view_ = stage_.newGroup();
    stage_.overlay().insert(view_);
    const Object veil = stage_.newRectangle(fullScreen, shade);
    veil->alpha = 0.5;
    view_.insert(veil);

    // Laid out downwards from the middle of the panel's top edge.
    const Object panel = stage_.newGroup();
    view_.insert(panel);
    const auto newLabel = [&](const std::string& text, double size, double width) {
        const Object label = stage_.newText(text, "", size, width);
        label->color = brown;
        panel.insert(label);
        return label;
    };
    double y = padding;
    for (const Object text :
         {newLabel(alert.title, 22, innerWidth), newLabel(alert.message, 16, innerWidth)}) {
        text->position.y = y + text->size.height / 2;
        y += text->size.height + gap;
    }

    y += gap / 2;
    const auto count = static_cast<double>(alert.buttons.size());
    // Two buttons get (312 - 7) / 2 = 152.5 units each, and their labels wrap at 145.5. An alert
    // needs at least one button for this division.
    const double width = (innerWidth - gap * (count - 1)) / count;
    std::vector<Object> labels;
    double height = buttonHeight;
    for (const std::string& text : alert.buttons) {
        labels.push_back(newLabel(text, 15, width - gap));
        // The tallest label sets the height of the whole row.
        height = std::max(height, labels.back()->size.height + gap);
    }
    double x = -innerWidth / 2;
    for (const Object label : labels) {
        const Rect place{x, y, width, height};
        panel.insert(buttons_.emplace_back(stage_.newRectangle(place, honey, cornerRadius - border * 2)));
        label->position = place.centre();
        x += width + gap;
    }
    y += height + padding;

    // Taken before the rim and the face exist. Those two are inserted on top, so the contents must
    // be raised above them afterwards, and then the labels once more, since the buttons were
    // inserted after them.
    const std::vector<Object> contents = panel.children();
    const Rect face{-panelWidth / 2, 0, panelWidth, y};
    const Rect rim = Rect::around(face.centre(), {face.width + 2 * border, face.height + 2 * border});
    panel.insert(stage_.newRectangle(rim, wood, cornerRadius + border));
    panel.insert(stage_.newRectangle(face, cream, cornerRadius));
    std::ranges::for_each(contents, &Object::raise);
    std::ranges::for_each(labels, &Object::raise);

    // Only ever shrinks. The panel's origin is its top edge, so moving up by half the scaled
    // height centres it.
    const double scale = std::min(1.0, greatestHeight / y);
    panel->scale = {scale, scale};
    panel->position = contentArea.centre() - Point{0, y * scale / 2};
}

int Alerts::buttonAt(Point point) const {
    const std::vector<Object> under = Stage::objectsAt(stage_.overlay(), point);
    const auto found = std::ranges::find_first_of(buttons_, under);
    return found == buttons_.end() ? 0 : static_cast<int>(found - buttons_.begin()) + 1;
}

void Alerts::touch(const Touch& touch) {
    const int under = buttonAt(touch.position);
    if (touch.phase == Phase::began)
        pressed_ = under;
    // A button counts only if the touch began and ended on it. Sliding off undims it, and sliding
    // back dims it again.
    if (touch.phase == Phase::ended && pressed_ != 0 && under == pressed_) {
        close(pressed_);
        // By now `buttons_` may already hold the next alert's buttons.
        return;
    }
    if (touch.phase == Phase::ended || touch.phase == Phase::cancelled)
        pressed_ = 0;
    int number = 0;
    for (const Object button : buttons_)
        button->alpha = ++number == pressed_ && number == under ? pressedAlpha : 1;
}

} // namespace coralwend::engine
