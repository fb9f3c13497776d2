/*
 * Checks that a key sent through the UI driver arrives at the keyboard that components poll.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/UIDriver.h"
#include "support/EngineFixture.h"

using namespace Engine;

namespace {
struct KeyWatcher : Component {
    int downs = 0;
    void OnFrame() override {
        if (InputSystem::Current().GetKeyboard().WasPressedThisFrame("escape")) ++downs;
    }
};
using UIDriverKeys = Testing::EngineFixture;
}  // namespace

TEST_F(UIDriverKeys, PressKeyReachesTheVirtualKeyboard) {
    auto* w = SceneObject::Create("w")->AddComponent<KeyWatcher>();
    // The watcher needs a frame before the key is sent; the single frame after PressKey must show
    // the press once and end with the key up again.
    Frame();
    UIDriver driver;
    ASSERT_TRUE(UIDriver::HasKeySink());
    EXPECT_TRUE(driver.PressKey("Escape"));
    Frame();
    EXPECT_EQ(w->downs, 1);
    EXPECT_FALSE(InputSystem::Current().GetKeyboard().IsPressed("escape"));
}
