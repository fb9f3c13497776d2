// The virtual button registry: lookups by name, press and release frames, and a fresh registry for
// each runtime.
#include <gtest/gtest.h>

#include "engine/input/VirtualInput.h"
#include "support/EngineFixture.h"

using namespace Engine;

namespace {

class VirtualInputTest : public Testing::EngineFixture {};

TEST_F(VirtualInputTest, AButtonIsFoundByNameWhileRegistered) {
    auto jump = std::make_shared<VirtualButton>("Jump");
    EXPECT_FALSE(VirtualInput::ButtonExists("Jump"));
    VirtualInput::RegisterVirtualButton(jump);
    VirtualInput::RegisterVirtualButton(jump);
    EXPECT_TRUE(VirtualInput::ButtonExists("Jump"));
    EXPECT_FALSE(VirtualInput::GetButton("Jump"));
    EXPECT_EQ(jump->LastPressedFrame(), -1);

    Frames(2);
    jump->Press();
    Frame();
    jump->Press();  // already pressed: the frame stays
    EXPECT_TRUE(VirtualInput::GetButton("Jump"));
    EXPECT_FALSE(VirtualInput::GetButton("jump"));
    EXPECT_EQ(jump->LastPressedFrame(), 2);

    jump->Release();
    EXPECT_FALSE(VirtualInput::GetButton("Jump"));
    EXPECT_EQ(jump->LastReleasedFrame(), 3);

    jump->Press();
    VirtualInput::UnRegisterVirtualButton(jump);
    VirtualInput::UnRegisterVirtualButton(jump);
    EXPECT_FALSE(VirtualInput::GetButton("Jump"));
    EXPECT_FALSE(VirtualInput::ButtonExists("Jump"));
}

TEST_F(VirtualInputTest, ANewRuntimeStartsWithNoButtons) {
    auto jump = std::make_shared<VirtualButton>("Jump");
    VirtualInput::RegisterVirtualButton(jump);
    jump->Press();
    runtime.reset();
    runtime = std::make_unique<Runtime>();
    EXPECT_FALSE(VirtualInput::ButtonExists("Jump"));
    EXPECT_FALSE(VirtualInput::GetButton("Jump"));
}

}  // namespace
