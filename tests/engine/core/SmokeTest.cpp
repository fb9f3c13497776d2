/*
 * Steps a bare runtime, without the fixture, and checks its frame count.
 */
#include <gtest/gtest.h>

#include "support/EngineFixture.h"

using Testing::EngineFixture;

TEST(Smoke, RuntimeBoots) {
    Engine::Runtime rt;
    rt.RunFrames(3, 0.1f);
    EXPECT_EQ(rt.Time().frameCount, 3);
}
