/*
 * Checks that host::Documents keeps named texts and boxes of values in a folder, and that damaged
 * files, a full disk or a kill cost no more than they must. Each test has its own temporary home,
 * and `folder` lies three levels below it and does not exist at first, so the first write has to
 * make it. A box named "box" is the file box.json, which lets tests damage or rewrite it directly.
 */
#include "host/documents.h"
#include "process.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>

namespace coralwend::tests {
namespace {

namespace fs = std::filesystem;

struct HostDocuments : testing::Test {
    drive::TemporaryFolder home;
    fs::path folder = home.path() / "not/yet/there";
    host::Documents documents{folder};
};

TEST_F(HostDocuments, KeepFilesAndBoxes) {
    EXPECT_EQ(documents.read("note"), std::nullopt);
    documents.write("note", "a longer text");
    // Shorter than the text before it, so remains of the old one would show.
    documents.write("note", "3");
    EXPECT_EQ(documents.read("note"), "3");

    const engine::Values box{{"flag", false}, {"number", -1714.3}, {"text", std::string{"\"né\""}}};
    documents.writeBox("box", box);
    // A fresh object has to find the box on the disk, not in memory.
    EXPECT_EQ(host::Documents{folder}.readBox("box"), box);
}

TEST_F(HostDocuments, TakeADamagedBoxAsEmpty) {
    fs::create_directories(folder);
    const fs::path file = folder / "box.json";
    for (const std::string& text : std::vector<std::string>{
             "", "{\"a\": 1", "[1]", "\xff\xfe", "{\"a\": 1e999}", "{\"a\": null, \"b\": {}}",
             "{\"a\":" + std::string(30000, '[') + std::string(30000, ']') + "}"}) {
        // The temporary stream closes at the end of this statement, so the text is in the file
        // before it is read.
        std::ofstream{file} << text;
        EXPECT_TRUE(documents.readBox("box").empty()) << text.substr(0, 20);
    }
    fs::resize_file(file, std::uintmax_t{1} << 36); // A hole: it takes no room on the disk.
    EXPECT_EQ(documents.read("box.json"), std::nullopt);

    fs::remove(file);
    mkfifo(file.c_str(), 0600); // Opening it would wait for ever.
    EXPECT_TRUE(documents.readBox("box").empty());
}

TEST_F(HostDocuments, KeepNothingInAFolderThatCannotBeMade) {
    // A plain file now has the name of the first folder on the path, so the rest cannot be made
    // below it.
    std::ofstream{home.path() / "not"} << "a file in the way";
    for (host::Documents nowhere : {documents, host::Documents{""}}) {
        nowhere.write("note", "1");
        EXPECT_EQ(nowhere.read("note"), std::nullopt);
    }
}

TEST_F(HostDocuments, KeepTheOldFileOnAFullDisk) {
    documents.write("note", "old");
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // Just the soft limit drops to 4 bytes; the hard one stays, so the old limit can be set again.
    const rlimit full{4, limit.rlim_max};
    // Passing the limit raises SIGXFSZ, which would end the test; ignored, it leaves a failed
    // write.
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    documents.write("note", "more than there is room for");
    setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, handler);

    EXPECT_EQ(documents.read("note"), "old");
    // One entry means that the failed save left no partial file beside the note.
    EXPECT_EQ(std::distance(fs::directory_iterator{folder}, {}), 1);
}

TEST_F(HostDocuments, HoldTheOldOrTheNewBoxAfterAKillWhileSaving) {
    const auto box = [](char fill) { return engine::Values{{"text", std::string(50000, fill)}}; };
    for (int round = 0; round < 40; ++round) {
        documents.writeBox("box", box('a'));
        const pid_t saver = fork();
        // Must stop here on failure: kill() with -1 would signal every process it may.
        ASSERT_GE(saver, 0);
        if (saver == 0) {
            // The saver loops for ever, so it must die with the test should that end early.
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            const std::string text = "{\"text\": \"" + std::string(50000, 'b') + "\"}";
            for (;;)
                documents.write("box.json", text);
        }
        // From 0 to 9.75 ms over the rounds, so that the kill falls at different points of a save.
        std::this_thread::sleep_for(std::chrono::microseconds{250 * round});
        kill(saver, SIGKILL);
        waitpid(saver, nullptr, 0);
        const engine::Values found = documents.readBox("box");
        ASSERT_TRUE(found == box('a') || found == box('b')) << "round " << round;
    }
}

} // namespace
} // namespace coralwend::tests
