// The virtual input registry: lookups by name, press and release frames, axis precedence, entries
// whose owner is gone, and a fresh registry for each runtime.
#include <gtest/gtest.h>

#include "engine/input/InputSystem.h"
#include "engine/input/VirtualInput.h"
#include "support/EngineFixture.h"

using namespace Engine;

namespace {

class VirtualInputTest : public Testing::EngineFixture {};

TEST_F(VirtualInputTest, AButtonIsFoundByNameWhileRegistered) {
    auto jump = std::make_shared<VirtualButton>("Jump");
    EXPECT_FALSE(VirtualInput::ButtonExists("Jump"));
    VirtualInput::RegisterVirtualButton(jump);
    // Registering the same object twice is accepted, and so is removing it twice further down;
    // after that pair nothing is left under the name.
    VirtualInput::RegisterVirtualButton(jump);
    EXPECT_TRUE(VirtualInput::ButtonExists("Jump"));
    EXPECT_FALSE(VirtualInput::GetButton("Jump"));
    EXPECT_EQ(jump->LastPressedFrame(), -1);

    // Two frames have run, so the first press is stamped 2. The repeated press at frame 3 must not
    // move that stamp, while the release at frame 3 is stamped 3.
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

    // The button is still held when it leaves the registry, so the false reading below comes from
    // the failed lookup and not from a release.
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
    // The old runtime is destroyed before the next one is built; assigning directly would
    // construct the second while the first still existed. The test keeps its own pointer to the
    // pressed button, so the name disappears because of the new registry, not because the owner is
    // gone.
    runtime.reset();
    runtime = std::make_unique<Runtime>();
    EXPECT_FALSE(VirtualInput::ButtonExists("Jump"));
    EXPECT_FALSE(VirtualInput::GetButton("Jump"));
}

TEST_F(VirtualInputTest, TheDeviceAxisWinsThenTheFirstNonZeroVirtualAxis) {
    auto first = std::make_shared<VirtualAxis>("Horizontal");
    auto second = std::make_shared<VirtualAxis>("Horizontal");
    VirtualInput::RegisterVirtualAxis(first);
    VirtualInput::RegisterVirtualAxis(second);
    EXPECT_EQ(VirtualInput::GetAxis("Horizontal"), 0.0f);

    second->SetValue(0.25f);  // the first one reads 0: skipped
    EXPECT_FLOAT_EQ(VirtualInput::GetAxis("Horizontal"), 0.25f);
    // Both axes share one name and registration order decides between them, not size: -0.5 from
    // the first beats 0.25 from the second.
    first->SetValue(-0.5f);
    EXPECT_FLOAT_EQ(VirtualInput::GetAxis("Horizontal"), -0.5f);

    // The "d" key drives the device side of the same axis to 1, which hides both virtual values
    // until it is released.
    InputSystem::Current().GetKeyboard().Press("d");
    EXPECT_FLOAT_EQ(VirtualInput::GetAxis("Horizontal"), 1.0f);
    InputSystem::Current().GetKeyboard().Release("d");

    VirtualInput::UnRegisterVirtualAxis(first);
    EXPECT_FLOAT_EQ(VirtualInput::GetAxis("Horizontal"), 0.25f);
    EXPECT_EQ(VirtualInput::GetAxis("Vertical"), 0.0f);

    second->SetValue(0.8f);
    // Clear takes a fraction to remove: 0.8 * (1 - 0.5) = 0.4. Without the limit to 1, a fraction
    // of 3 would turn 0.4 into -0.8.
    second->Clear(0.5f);
    EXPECT_FLOAT_EQ(second->Value(), 0.4f);
    second->Clear(3.0f);  // held to 1: cleared
    EXPECT_EQ(second->Value(), 0.0f);
}

TEST_F(VirtualInputTest, EntriesWhoseOwnerIsGoneReadAsAbsent) {
    auto axis = std::make_shared<VirtualAxis>("Pinch");
    auto button = std::make_shared<VirtualButton>("Jump");
    VirtualInput::RegisterVirtualAxis(axis);
    VirtualInput::RegisterVirtualButton(button);
    axis->SetValue(1.0f);
    button->Press();
    // These locals are the sole owners the test holds. If the registry kept its entries alive, the
    // names would still exist and the axis would still read 1.
    axis.reset();  // a control destroyed without being disabled
    button.reset();
    EXPECT_FALSE(VirtualInput::AxisExists("Pinch"));
    EXPECT_EQ(VirtualInput::GetAxis("Pinch"), 0.0f);
    EXPECT_FALSE(VirtualInput::ButtonExists("Jump"));
    EXPECT_FALSE(VirtualInput::GetButton("Jump"));
}

TEST_F(VirtualInputTest, PressedAndReleasedThisFrame) {
    auto jump = std::make_shared<VirtualButton>("Jump");
    VirtualInput::RegisterVirtualButton(jump);
    PointerData tap;
    tap.position = {3.0f, 4.0f};
    // No frame runs between press and release, so both edges are reported for the same frame
    // although the button is no longer held. One frame later both edges have expired.
    jump->Press(tap);
    jump->Release();
    EXPECT_TRUE(VirtualInput::GetButtonDown("Jump"));
    EXPECT_TRUE(VirtualInput::GetButtonUp("Jump"));
    EXPECT_FALSE(VirtualInput::GetButton("Jump"));
    EXPECT_EQ(jump->LastPressEvent().position, Vector2(3.0f, 4.0f));
    Frame();
    EXPECT_FALSE(VirtualInput::GetButtonDown("Jump"));
    EXPECT_FALSE(VirtualInput::GetButtonUp("Jump"));
}

}  // namespace
