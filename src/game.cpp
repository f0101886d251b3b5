/*
 * Ties the game together: each scene is registered under a name, each puzzle under that of its
 * picture, and the back key is connected last.
 */
#include "game.h"

#include "app/backkey.h"
#include "board/board.h"
#include "menus/credits2.h"
#include "menus/title.h"
#include "scenes/puzzles.h"

namespace coralwend {
namespace {

/// `content` lives as long as the program.
template <class Scene>
app::SceneMaker makerOf(app::Globals& globals, const auto&... content) {
    // The captures are references, so `globals` must stay where it is for as long as the scene
    // manager may call the maker. Moving a `Game` would break that.
    return [&](const app::SceneParams&) { return std::make_unique<Scene>(globals, content...); };
}

} // namespace

Game::Game(engine::Engine& engine, app::Store store) : globals_(engine, store), splash_(globals_) {
    app::scenewright& manager = globals_.scenes;
    manager.addScene("title", makerOf<menus::Title>(globals_));
    manager.addScene("credits2", makerOf<menus::Credits2>(globals_));
    for (const board::puzzlecontent* puzzle : scenes::allPuzzles())
        manager.addScene(puzzle->picture, makerOf<board::Board>(globals_, *puzzle));
    app::listenForBackKey(globals_);
}

} // namespace coralwend
