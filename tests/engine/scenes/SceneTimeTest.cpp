// The scene time: scaled seconds since a scene last loaded singly.
#include <gtest/gtest.h>

#include "engine/scenes/SceneManager.h"
#include "engine/time/Time.h"
#include "support/EngineFixture.h"

using namespace Engine;

namespace {

class SceneTimeTest : public Testing::EngineFixture {};

TEST_F(SceneTimeTest, RestartsWithASingleLoadOnly) {
    SceneManager scenes(*runtime);
    scenes.AddScene("A", [](Scene&) {});
    scenes.AddScene("B", [](Scene&) {});
    Frames(4, 0.5f);
    EXPECT_FLOAT_EQ(Time::SceneTime(), 2.0f);  // since start before any load

    scenes.LoadScene("A");
    Frame(0.5f);  // loads at the end of this frame
    EXPECT_FLOAT_EQ(Time::SceneTime(), 0.0f);
    Frames(2, 0.5f);
    EXPECT_FLOAT_EQ(Time::SceneTime(), 1.0f);

    scenes.LoadScene("B", LoadSceneMode::Additive);
    Frames(2, 0.5f);
    EXPECT_FLOAT_EQ(Time::SceneTime(), 2.0f);

    Time::SetScale(0.0f);
    Frames(2, 0.5f);
    EXPECT_FLOAT_EQ(Time::SceneTime(), 2.0f);  // scaled: stands still
}

}  // namespace
