#include "art/piecelayout.h"
#include "support/device.h"
#include "support/player.h"

#include <gtest/gtest.h>

#include <malloc.h>

#include <algorithm>

#ifdef __SANITIZE_ADDRESS__
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace coralwend::tests {
namespace {

constexpr int framesPerMinute = 60 * engine::framesPerSecond;
/// For lists that keep their greatest capacity, and for the allocator's own caches.
constexpr std::size_t memorySlack = 64 * 1024;

std::size_t allocatedBytes() {
#ifdef __SANITIZE_ADDRESS__
    return __sanitizer_get_current_allocated_bytes();
#else
    const auto heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
#endif
}

/// What the game holds at one moment.
struct Holdings {
    explicit Holdings(Player& player)
        : textures(player.textureCount()), sounds(player.soundCount()),
          particles(player.engine().Particles.particleCount()),
          objects(player.engine().stage.objectCount() - particles),
          listeners(player.engine().scheduler.pendingCount()) {
        // The session's own notes are not the game's memory.
        player.takeSounds();
        player.takeLoadedFiles();
        bytes = allocatedBytes();
    }

    std::size_t textures;
    std::size_t sounds;
    std::size_t particles;
    std::size_t objects;   ///< Other than particles, which come and go. Each holds its touch listener.
    std::size_t listeners; ///< With the timers and transitions.
    std::size_t bytes = 0;
};

void expectFlat(const Holdings& before, const Holdings& after) {
    EXPECT_EQ(after.textures, before.textures);
    EXPECT_EQ(after.sounds, before.sounds);
    EXPECT_EQ(after.objects, before.objects);
    EXPECT_EQ(after.listeners, before.listeners);
    EXPECT_LE(after.particles, 2 * before.particles);
    EXPECT_LE(after.bytes, before.bytes + memorySlack);
}

/// Two scene visits: a puzzle, left finished or with a piece in hand, and the title again.
void visitPuzzle(Player& player, int round) {
    player.open(1 + round % puzzleCount,
                art::pieceCounts[static_cast<std::size_t>(round) % art::pieceCounts.size()]);
    if (round / puzzleCount % 2 == 0)
        player.solve();
    else
        player.pickUp();
    player.frames(engine::framesPerSecond);
    player.back();
    player.frames(2 * Device::fadeFrames);
}

TEST(Endurance, FiveHundredSceneVisitsLeaveNothingBehind) {
    constexpr int warmUp = 2 * puzzleCount;
    Player player{{.pixels = engine::contentArea.size()}};
    int round = 0;
    while (round < warmUp)
        visitPuzzle(player, round++);
    const Holdings before{player};
    while (round < warmUp + 500 / 2)
        visitPuzzle(player, round++);
    expectFlat(before, Holdings{player});
}

TEST(Endurance, AnHourOfCelebrationLeavesNothingBehind) {
    Player player{{.pixels = engine::contentArea.size()}};
    player.open(puzzleCount);
    player.solve();
    player.frames(2 * framesPerMinute);
    const Holdings before{player};
    player.frames(60 * framesPerMinute);
    expectFlat(before, Holdings{player});
}

} // namespace
} // namespace coralwend::tests
