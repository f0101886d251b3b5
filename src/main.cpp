/*
 * Runs the program from its command line to its exit status. `main` answers help and version
 * itself and otherwise hands the options to `play`; an exception from either becomes a failure
 * with its text.
 */
#include "game.h"
#include "host/desktop.h"
#include "host/environment.h"
#include "host/options.h"

#include <iostream>

namespace {

using namespace coralwend;

engine::Exit play(const host::Options& options) {
    using Mode = host::Window::Mode;
    // Destruction runs backwards: the game goes before its engine, and the engine before the
    // desktop that gave its platform.
    host::Desktop desktop{options.size, options.fullscreen ? Mode::fullscreen : Mode::windowed,
                          host::assetsFolder(), host::documentsFolder()};
    engine::Engine engine{desktop.platform()};
    Game game{engine, app::Store::CORALWEND_STORE};
    return desktop.run(engine);
}

} // namespace

int main(int argc, char** argv) {
    engine::Exit exit;
    try {
        const host::Options options = host::parseOptions({argv + 1, argv + argc});
        if (options.help)
            std::cout << host::usage;
        else if (options.version)
            std::cout << "Coralwend " CORALWEND_VERSION "\n";
        else
            exit = play(options);
    } catch (const std::exception& error) {
        exit = {EXIT_FAILURE, error.what()};
    }
    if (!exit.message.empty())
        std::cerr << "coralwend: " << exit.message << '\n';
    return exit.status;
}
