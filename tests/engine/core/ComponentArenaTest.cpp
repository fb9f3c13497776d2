// The component arena on its own (the dev build's components come from the ordinary heap, so that
// AddressSanitizer sees them; this runs the arena itself there too).
#include "engine/core/ComponentArena.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <set>
#include <vector>

using Engine::ComponentArena;

TEST(ComponentArena, BlocksOfOneSizeClassLieInOrderAndFreedOnesAreReused) {
    ComponentArena arena;
    std::vector<char*> blocks;
    for (int i = 0; i < 100; ++i) blocks.push_back(static_cast<char*>(arena.Allocate(136)));
    for (std::size_t i = 1; i < blocks.size(); ++i) {
        if (blocks[i] == blocks[i - 1] + 144) continue;  // 136 rounds up to the class of 144
        ADD_FAILURE() << "block " << i << " is not next to the one before";
        break;
    }
    for (char* b : blocks) std::memset(b, 0xAB, 136);  // every byte of every block is usable
    EXPECT_EQ(arena.ChunkBytes(), ComponentArena::kChunkBytes);
    arena.Free(blocks[10], 136);
    arena.Free(blocks[20], 130);  // any size of the same class
    std::set<char*> again{static_cast<char*>(arena.Allocate(140)), static_cast<char*>(arena.Allocate(136))};
    EXPECT_EQ(again, (std::set<char*>{blocks[10], blocks[20]}));
    EXPECT_EQ(arena.ChunkBytes(), ComponentArena::kChunkBytes);
    for (char* b : blocks) arena.Free(b, 136);
}

TEST(ComponentArena, SizeClassesDoNotMixAndLargeBlocksUseTheHeap) {
    ComponentArena arena;
    const std::vector<std::size_t> sizes = {1, 16, 17, 100, 1024};
    std::set<std::uintptr_t> seen;
    for (int round = 0; round < 2000; ++round)
        for (std::size_t size : sizes) {
            auto* p = static_cast<char*>(arena.Allocate(size));
            ASSERT_EQ(reinterpret_cast<std::uintptr_t>(p) % 16, 0u);
            ASSERT_TRUE(seen.insert(reinterpret_cast<std::uintptr_t>(p)).second) << "handed out twice";
            std::memset(p, 1, size);
        }
    void* large = arena.Allocate(ComponentArena::kLargest + 1);
    std::memset(large, 2, ComponentArena::kLargest + 1);
    const std::size_t chunks = arena.ChunkBytes();
    arena.Free(large, ComponentArena::kLargest + 1);
    EXPECT_EQ(arena.ChunkBytes(), chunks);
    arena.Free(nullptr, 8);
}

// Churn: blocks freed in any order over several chunks come back lowest address first, and a class's
// own pool shares no block with the size class of the same size.
TEST(ComponentArena, FreedBlocksComeBackLowestFirstAndOwnPoolsStayApart) {
    ComponentArena arena;
    ComponentArena::Pool* pool = arena.NewPool(136);
    ASSERT_NE(pool, nullptr);
    EXPECT_EQ(arena.NewPool(ComponentArena::kLargest + 1), nullptr);
    std::vector<char*> blocks;
    for (int i = 0; i < 2000; ++i) blocks.push_back(static_cast<char*>(arena.Allocate(pool)));  // several chunks
    EXPECT_GT(arena.ChunkBytes(), 3 * ComponentArena::kChunkBytes);
    std::set<char*> freed;
    for (std::size_t i = blocks.size(); i-- > 0;)  // newest first, every third
        if (i % 3 == 1) {
            arena.Free(blocks[i], 136);
            freed.insert(blocks[i]);
        }
    char* shared = static_cast<char*>(arena.Allocate(136));
    EXPECT_EQ(std::count(blocks.begin(), blocks.end(), shared), 0) << "the size class took a block of the pool";
    // Lowest first: ascending, and no hole below the highest one handed out is skipped (blocks the
    // newest chunk never handed out count as free too, wherever that chunk lies).
    std::vector<char*> again;
    for (std::size_t i = 0; i < freed.size(); ++i) again.push_back(static_cast<char*>(arena.Allocate(pool)));
    EXPECT_TRUE(std::is_sorted(again.begin(), again.end()));
    const std::set<char*> handed(again.begin(), again.end());
    for (char* hole : freed) {
        if (hole < again.back()) {
            EXPECT_EQ(handed.count(hole), 1u) << "a hole was skipped";
        }
    }
    EXPECT_GT(std::count_if(freed.begin(), freed.end(), [&](char* h) { return handed.count(h) > 0; }), 0);
    for (char* b : again)
        if (!freed.count(b)) blocks.push_back(b);  // never handed out before
    for (char* b : blocks) arena.Free(b, 136);
    arena.Free(shared, 136);
}
