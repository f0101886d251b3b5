// Runs the game without a window, on commands from standard input: see protocol.h.

#include "drive/protocol.h"
#include "host/options.h"

#include <iostream>

namespace {

using namespace coralwend;

constexpr const char* usage = "usage: drive [--size WxH] [--data DIR] [--locale NAME] [--clock SECONDS] "
                              "[--store google|amazon|apple|nook|samsung|windows|other]";

// Turns a value that could not be parsed into the usage error, so that a bad number or store name
// ends the program as an unknown option does.
template <class T>
T required(const std::optional<T>& value) {
    if (!value)
        throw std::invalid_argument(usage);
    return *value;
}

// Reads the arguments as pairs of option and value. An odd count is refused first, which keeps
// `arguments[i + 1]` within the span. If an option is repeated, the last one wins.
drive::Options parseOptions(std::span<const char* const> arguments) {
    if (arguments.size() % 2 != 0)
        throw std::invalid_argument(usage);
    drive::Options options;
    for (std::size_t i = 0; i < arguments.size(); i += 2) {
        const std::string_view option = arguments[i];
        const std::string_view value = arguments[i + 1];
        if (option == "--size")
            options.pixels = host::parseSize(value);
        else if (option == "--data")
            options.data = value;
        else if (option == "--locale")
            options.locale = value;
        else if (option == "--clock")
            options.clock = required(host::parseNumber<std::int64_t>(value));
        else if (option == "--store")
            options.store = required(app::storeNamed(value));
        else
            throw std::invalid_argument(usage);
    }
    return options;
}

} // namespace

// A bad command is answered by `respond` and does not end the loop; the catch is for failures such
// as bad options or a session that cannot start. The game's own exit message goes to standard
// error once the input ends, and the status stays 0.
int main(int argc, char** argv) {
    try {
        drive::Session session{parseOptions({argv + 1, argv + argc})};
        for (std::string line; std::getline(std::cin, line);)
            std::cout << drive::respond(session, line) << std::endl;
        if (const auto& exit = session.engine().exit(); exit && !exit->message.empty())
            std::cerr << "drive: " << exit->message << '\n';
    } catch (const std::exception& error) {
        std::cerr << "drive: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
