// The two programs, run as a user or a script runs them.

#include "process.h"

#include "host/bitmap.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace coralwend::tests {
namespace {

using nlohmann::json;

// Waits for the program to end with status 1 and looks for `reason` in what it wrote to its error
// output. Exactly one line break is allowed there, so a second message fails too.
void expectRefusal(const std::vector<std::string>& command, const std::string& reason) {
    Process process{command};
    EXPECT_EQ(process.wait(), 1) << command.back();
    const std::string errors = process.errors();
    EXPECT_NE(errors.find(reason), std::string::npos) << errors;
    EXPECT_EQ(std::ranges::count(errors, '\n'), 1) << errors;
}

// Gives the whole script as input and reads the output after the driver has ended. Each script
// line, even a blank or wrong one, must get one line of JSON, so answers can be found by the index
// of their command; the script has to end in a line break for the count to agree.
std::vector<json> answers(const std::vector<std::string>& command, const std::string& script) {
    Process driver{command, script};
    EXPECT_EQ(driver.wait(), 0) << driver.errors();
    std::istringstream output{driver.output()};
    std::vector<json> lines;
    for (std::string line; std::getline(output, line);)
        lines.push_back(json::parse(line));
    EXPECT_EQ(std::ssize(lines), std::ranges::count(script, '\n'));
    return lines;
}

TEST(Program, ExplainsItself) {
    for (const auto& [option, answer] : {std::pair{"--help", "Usage: "}, {"--version", "Coralwend "}}) {
        // The option comes last and there is no display, so the answer must come before any window
        // is opened.
        Process game{{"-u", "DISPLAY", CORALWEND_PROGRAM, "--size", "800x600", "--fullscreen", option}};
        EXPECT_EQ(game.wait(), 0);
        EXPECT_TRUE(game.output().starts_with(answer)) << game.output();
    }
}

TEST(Program, SaysInOneLineWhyItCannotStart) {
    expectRefusal({CORALWEND_PROGRAM, "--debug"}, "--debug");
    expectRefusal({CORALWEND_PROGRAM, "--size"}, "WxH");
    // In turn: no height, a width of zero, a negative one, a third number, and a width too large
    // for 32 bits.
    for (const char* size : {"960", "0x640", "-5x5", "960x640x2", "99999999999x1"})
        expectRefusal({CORALWEND_PROGRAM, "--size", size}, size);
    // SDL is held to X11, so that it cannot turn to another video driver when DISPLAY is unset.
    expectRefusal({"-u", "DISPLAY", "SDL_VIDEODRIVER=x11", CORALWEND_PROGRAM}, "no display");

    const drive::TemporaryFolder elsewhere;
    // The copy has no assets folder next to it.
    std::filesystem::copy(CORALWEND_PROGRAM, elsewhere.path() / "copy");
    expectRefusal({elsewhere.path() / "copy"}, "no assets folder");

    expectRefusal({CORALWEND_DRIVER, "--store", "corner-shop"}, "usage");
    expectRefusal({CORALWEND_DRIVER, "--clock"}, "usage");
}

TEST(Driver, ABadCommandIsAnErrorAndChangesNothing) {
    const auto lines =
        answers({CORALWEND_DRIVER}, "look\n\njump\nframes\nframes -1\nframes 200 x\nframes 2.5\n"
                                    "touch poked 1 1\ntouch began nan 1\nanswer 1\n\xff\n"
                                    "shot /no/such/folder.png\nlook\n");
    // Skips the two looks at the ends; the lines between, the blank one included, must be refused.
    for (std::size_t i = 1; i + 1 < lines.size(); ++i)
        EXPECT_TRUE(lines[i].contains("error")) << i;
    EXPECT_EQ(lines.at(0)["scene"], "main");
    // The same answer before and after shows that no refused command moved the game on.
    EXPECT_EQ(lines.front(), lines.back());
}

TEST(Driver, PlaysLooksAndShoots) {
    const drive::TemporaryFolder data;
    // The space in the name checks that shot takes the rest of its line as the path.
    const std::string shot = data.path() / "a shot.png";
    std::ofstream{data.path() / "rating.data"} << 3; // The rating prompt is due.
    const auto lines =
        answers({CORALWEND_DRIVER, "--size", "600x400", "--data", data.path(), "--store", "amazon"},
                "frames 200\nlook\nanswer 4\nanswer 1\nlook\n"
                "touch began 100 160\ntouch ended 100 160\nframes 60\nlook\nshot " +
                    shot + "\nback\nframes 60\nlook\n");

    // Index 1 is the first look, since commands count from 0. Three buttons are offered, so the
    // answer 4 at index 2 is an error, while the answer 1 at index 3 closes the alert and opens
    // one link.
    EXPECT_EQ(lines.at(1)["alert"]["buttons"].size(), 3U);
    EXPECT_TRUE(lines.at(2).contains("error"));
    EXPECT_TRUE(lines.at(4)["alert"].is_null());
    EXPECT_EQ(lines.at(4)["links"].size(), 1U);

    const json& board = lines.at(8);
    EXPECT_EQ(board["scene"], "puzzle1");
    // The link was reported by the look before and is not reported again.
    EXPECT_EQ(board["links"], json::array());
    EXPECT_EQ(std::ranges::count_if(board["objects"], [](const json& o) { return o.contains("mask"); }), 9);
    EXPECT_EQ(host::Bitmap::load(shot).width(), 600);
    EXPECT_EQ(lines.back()["scene"], "title");
}

} // namespace
} // namespace coralwend::tests
