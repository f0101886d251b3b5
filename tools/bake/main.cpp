// Turns the sources under artwork/ and the game's tables into the files that the game loads.

#include "bake/drawing.h"
#include "bake/jobs.h"

#include <iostream>

int main(int argc, char** argv) try {
    using namespace coralwend::bake;
    const std::vector<std::filesystem::path> arguments(argv + 1, argv + argc);
    if (arguments.size() < 3) {
        std::cerr << "usage: bake ARTWORK ASSETS STAMPS [FILE...]\n"
                     "Bakes what is out of date; a change to any FILE puts everything out of date.\n";
        return 2;
    }
    const std::filesystem::path& artwork = arguments[0];
    const std::filesystem::path& assets = arguments[1];

    useOnlyFonts(assets / "fonts");
    Oven oven{assets, arguments[2], {arguments.begin() + 3, arguments.end()}};
    oven.bake(sourceJobs(artwork));
    // The pictures read files that the first call writes, and jobs within one call run side by
    // side, so they need a second call.
    oven.bake(pictureJobs(artwork, assets));
    // Must follow both calls: a file that no job has claimed yet counts as a leftover and would be
    // deleted.
    oven.removeLeftovers();

    if (oven.filesBaked() > 0)
        std::cout << "Baked " << oven.filesBaked() << " files\n";
    for (const std::string& failure : oven.failures())
        std::cerr << "error: " << failure << '\n';
    // A failed job does not stop the run but makes it end with 1, as an exception does; 2 means
    // too few arguments.
    return oven.failures().empty() ? 0 : 1;
} catch (const std::exception& error) {
    std::cerr << "error: " << error.what() << '\n';
    return 1;
}
