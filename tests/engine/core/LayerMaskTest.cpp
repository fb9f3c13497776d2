// Layer names: the engine's own, names set by content, masks, and refused layers.
#include <gtest/gtest.h>

#include "engine/core/LayerMask.h"
#include "support/LogCapture.h"

namespace {

using Engine::LayerMask;

// Names are set without an instance, so whatever a test sets here lasts beyond it.
TEST(LayerMaskTest, NamesLookUpBothWaysAndMakeMasks) {
    EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
    EXPECT_EQ(LayerMask::NameToLayer("Ignore Raycast"), 2);
    EXPECT_EQ(LayerMask::NameToLayer("Nowhere"), -1);
    EXPECT_EQ(LayerMask::NameToLayer(""), -1) << "unnamed layers are not found by the empty name";

    // Two layers share one name on purpose, so the lookup has to choose between 12 and 13.
    ASSERT_TRUE(LayerMask::SetLayerName(12, "Tests.Water"));
    ASSERT_TRUE(LayerMask::SetLayerName(13, "Tests.Water"));
    EXPECT_EQ(LayerMask::NameToLayer("Tests.Water"), 12) << "the lowest layer of a shared name";
    EXPECT_EQ(LayerMask::LayerToName(13), "Tests.Water");
    // The unknown name adds no bit instead of spoiling the mask: 1 + 4096 = 4097.
    EXPECT_EQ(LayerMask::GetMask({"Default", "Tests.Water", "Nowhere"}), (1 << 0) | (1 << 12));

    ASSERT_TRUE(LayerMask::SetLayerName(13, ""));
    EXPECT_EQ(LayerMask::LayerToName(13), "");
    EXPECT_EQ(LayerMask::LayerToName(32), "");
    EXPECT_EQ(LayerMask::LayerToName(-1), "");
    // Layer 13 was cleared above; clearing 12 too keeps the test's name out of later lookups.
    LayerMask::SetLayerName(12, "");
}

TEST(LayerMaskTest, ALayerOutsideTheRangeIsRefused) {
    Testing::LogCapture log;
    EXPECT_FALSE(LayerMask::SetLayerName(32, "Tests.Far"));
    EXPECT_FALSE(LayerMask::SetLayerName(-1, "Tests.Far"));
    // Both neighbours of the range, 32 and -1, are refused with one error each.
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "Layer must be in 0..31"), 2);
    EXPECT_EQ(LayerMask::NameToLayer("Tests.Far"), -1);
}

}  // namespace
