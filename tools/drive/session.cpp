/*
 * Owns a whole running game and its host, and lets a caller drive it by hand. `frames` alone moves
 * the clock; input, alerts and screenshots act between frames. What the game asks of the host
 * gathers in the `Record` until a take method hands it over.
 */
#include "drive/session.h"

#include "drive/recorders.h"
#include "drive/temporaryfolder.h"
#include "host/documents.h"
#include "host/window.h"

#include <SDL_image.h>

#include <utility>

namespace coralwend::drive {

// Members are built in the order of their declaration and destroyed in reverse, so that order
// matters. `record` comes first because graphics, audio and system refer to it; the engine follows
// the four parts it is given, and the game follows the engine.
struct Session::Parts {
    Parts(const Options& options, const std::filesystem::path& assets)
        : graphics(assets, {options.pixels}, record), audio(assets, record),
          documents(options.data.empty() ? scratch.emplace().path() : options.data), system(options, record),
          engine({graphics, audio, documents, system}), game(engine, options.store) {}

    Record record;
    std::optional<TemporaryFolder> scratch; // Before the documents, which may be kept in it.
    std::optional<host::Window> window;     // Before the graphics, whose textures must go first.
    RecordedGraphics graphics;
    RecordedAudio audio;
    host::Documents documents;
    RecordedSystem system;
    engine::Engine engine;
    Game game;
};

Session::Session(const Options& options)
    : parts_(
          std::make_unique<Parts>(options, options.assets.empty() ? host::assetsFolder() : options.assets)) {}

// Defined here because deleting `parts_` needs the whole of `Parts`, which the header only
// declares.
Session::~Session() = default;

// Checks before each frame, so it stops early once the game has asked to end. The clock moves
// first: the first frame runs at the time of frame 1, not 0.
void Session::frames(int count) {
    for (int i = 0; i < count && running(); ++i) {
        parts_->system.advance();
        parts_->engine.frame();
    }
}

void Session::touch(engine::Phase phase, engine::Point position) {
    parts_->engine.touch({phase, position});
}

void Session::back() {
    parts_->engine.key({engine::Key::back, engine::KeyPhase::down});
    parts_->engine.key({engine::Key::back, engine::KeyPhase::up});
}

void Session::answer(int button) {
    if (!alert())
        throw std::invalid_argument("no alert is open");
    // Buttons count from 1, so an alert with two of them accepts 0, 1 and 2. `std::ssize` is
    // signed, which keeps the comparison with an int free of surprises.
    if (button < 0 || button > std::ssize(alert()->buttons))
        throw std::invalid_argument("the alert has no button " + std::to_string(button));
    parts_->engine.alerts.close(button);
}

// Draws the stage as it stands, without running a frame. The window has the screen's size in
// pixels and is kept for later shots.
void Session::shot(const std::filesystem::path& file) {
    std::optional<host::Window>& window = parts_->window;
    if (!window)
        window.emplace(parts_->graphics.screen().pixels, host::Window::Mode::offscreen);
    engine::DrawList list;
    parts_->engine.stage.flatten(list);
    parts_->graphics.draw(window->renderer(), list);
    if (IMG_SavePNG(window->capture().surface(), file.c_str()) != 0)
        throw host::sdlError("cannot write " + file.string());
}

std::vector<engine::Appearance> Session::objects() const {
    return parts_->engine.stage.describe();
}

std::string Session::scene() const {
    return parts_->game.currentScene();
}

bool Session::running() const {
    return !parts_->engine.exit();
}

const engine::Alert* Session::alert() const {
    return parts_->engine.alerts.current();
}

// Swaps in an empty list, so each entry is handed out once. The `look` command takes sounds and
// links the same way, and a caller who uses both sees only what the other has left.
std::vector<std::string> Session::takeSounds() {
    return std::exchange(parts_->record.sounds, {});
}

std::vector<std::string> Session::takeLinks() {
    return std::exchange(parts_->record.links, {});
}

std::vector<std::string> Session::takePopups() {
    return std::exchange(parts_->record.popups, {});
}

std::vector<std::string> Session::takeLoadedFiles() {
    return std::exchange(parts_->record.loadedFiles, {});
}

std::size_t Session::textureCount() const {
    return parts_->graphics.textureCount();
}

std::size_t Session::soundCount() const {
    return parts_->audio.soundCount();
}

Game& Session::game() {
    return parts_->game;
}

engine::Engine& Session::engine() {
    return parts_->engine;
}

} // namespace coralwend::drive
