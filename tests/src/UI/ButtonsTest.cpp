// Game buttons, the radio group, the badge and the toggle helpers.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/resources/Sprite.h"
#include "engine/scenes/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "CommonCode/Portable/UI/Buttons/GameButton.h"
#include "CommonCode/Portable/UI/Buttons/GameButtonGroup.h"
#include "CommonCode/Portable/UI/Buttons/GameButtonPanel.h"
#include "CommonCode/Portable/UI/Buttons/GameButtonSpriteSwap.h"
#include "CommonCode/Portable/UI/Buttons/GameButtonTint.h"
#include "CommonCode/Portable/UI/Buttons/GameNotificationView.h"
#include "CommonCode/Portable/UI/Buttons/GameToggleSpriteSwap.h"
#include "CommonCode/Portable/UI/Buttons/TintedToggle.h"
#include "support/EngineFixture.h"

using namespace Patterns::Portable::UI::Buttons;

namespace {

// Clicks engine buttons and toggles and checks what the components beside them do with the state:
// flip it, share it within a group, show a panel, swap a sprite or tint a graphic. A click goes
// from the engine button to the game button, which flips itself, and a group that holds the button
// then settles the state of its members. The components take their references from the scene in
// Initialize, Init or Reset, so the tests build the objects and graphics before those calls.
// Creation hooks are called again by hand where a field is set after the component was added.
class ButtonsTest : public Testing::EngineFixture {
protected:
    // A button object whose GameButton-kind component routes the button's clicks.
    template <class B>
    B* MakeButton(Engine::SceneObject* parent, const std::string& name) {
        // A null parent makes the button a root object, outside any group.
        auto* go = parent ? Engine::CreateChild(*parent, name) : Engine::SceneObject::Create(name);
        // The engine button has to be there before Initialize, which binds the game button to it.
        go->AddComponent<Engine::Button>();
        auto* gb = go->AddComponent<B>();
        gb->Initialize();
        gb->OnCreate();  // a builder sets the button before the creation hook; here it runs again
        return gb;
    }
    static std::shared_ptr<Engine::Sprite> MakeSprite(const std::string& name) {
        // The tests compare sprites by pointer and draw nothing, so a name and an empty rect are
        // enough.
        return std::make_shared<Engine::Sprite>(name, nullptr, Engine::TextureRect{});
    }
};

TEST_F(ButtonsTest, AButtonOutsideAGroupTogglesOnEveryClick) {
    auto* b = MakeButton<GameButtonPanel>(nullptr, "Tab");
    b->Panel = Engine::CreateChild(*b->Owner(), "Panel");
    int clicks = 0;
    b->OnButtonClick.Add([&](GameButton* who) {
        EXPECT_EQ(who, b);
        ++clicks;
    });
    // The state goes false, true, false over the two clicks, and the panel's active flag follows
    // it.
    b->Button()->Click();
    EXPECT_TRUE(b->GetState());
    EXPECT_TRUE(b->Panel->ActiveSelf());
    b->Button()->Click();
    EXPECT_FALSE(b->GetState());
    EXPECT_FALSE(b->Panel->ActiveSelf());
    EXPECT_EQ(clicks, 2);
}

TEST_F(ButtonsTest, AGroupSelectsExactlyTheClickedButton) {
    auto* host = Engine::SceneObject::Create("Tabs");
    std::vector<GameButton*> buttons;
    // The buttons come before the group because the group gathers its children when it is added.
    for (int i = 0; i < 3; ++i) buttons.push_back(MakeButton<GameButton>(host, "Tab" + std::to_string(i)));
    auto* group = host->AddComponent<GameButtonGroup>();  // InitOnAwake: gathers the three
    ASSERT_EQ(group->GameButtons().size(), 3u);

    buttons[1]->Button()->Click();
    EXPECT_FALSE(buttons[0]->GetState());
    EXPECT_TRUE(buttons[1]->GetState());
    EXPECT_FALSE(buttons[2]->GetState());
    // Outside a group this second click would switch the button off. The group sets the clicked
    // button on whatever its state was.
    buttons[1]->Button()->Click();  // clicking it again keeps it selected
    EXPECT_TRUE(buttons[1]->GetState());

    auto* stranger = MakeButton<GameButton>(nullptr, "Stranger");
    // The stranger is not a member, so no button matches and button 1, on until now, is switched
    // off as well.
    group->SetActiveToggle(stranger);
    for (auto* b : buttons) EXPECT_FALSE(b->GetState());

    // The predicate holds for buttons 1 and 2, so this overload can be given a rule that matches
    // more than one button.
    group->SetActiveToggle([&](GameButton* b) { return b != buttons[0]; });
    EXPECT_FALSE(buttons[0]->GetState());
    EXPECT_TRUE(buttons[2]->GetState());

    // Button 2 is still on here. Clear switches it off, empties the list and stops listening to
    // clicks, which the click on button 0 below confirms.
    group->Clear();
    EXPECT_TRUE(group->GameButtons().empty());
    for (auto* b : buttons) EXPECT_FALSE(b->GetState());
    buttons[0]->Button()->Click();  // no group any more: only its own flip
    EXPECT_TRUE(buttons[0]->GetState());
    EXPECT_FALSE(buttons[1]->GetState());
}

TEST_F(ButtonsTest, AGroupStartsWithItsDefaultButtonSelected) {
    auto* host = Engine::SceneObject::Create("Tabs");
    auto* a = MakeButton<GameButton>(host, "A");
    // The default is the second child, so the result cannot come from simply picking the first.
    auto* b = MakeButton<GameButton>(host, "B");
    auto* group = host->AddComponent<GameButtonGroup>();
    group->_defaultButton = b;
    group->OnCreate();  // as when the builder set the default before creation
    EXPECT_FALSE(a->GetState());
    EXPECT_TRUE(b->GetState());
    // Subscribed twice now; the selection rule gives the same result.
    a->Button()->Click();
    EXPECT_TRUE(a->GetState());
    EXPECT_FALSE(b->GetState());
}

TEST_F(ButtonsTest, SpriteSwapHidesItsImageWithoutASprite) {
    auto* go = Engine::SceneObject::Create("Swap");
    auto* button = go->AddComponent<Engine::Button>();
    auto* image = go->AddComponent<Engine::Image>();
    auto idle = MakeSprite("Idle");
    // The sprite is set before Initialize, which records the image's current sprite as
    // InactiveSprite.
    image->SetSprite(idle);
    button->SetTargetGraphic(image);
    auto* swap = go->AddComponent<GameButtonSpriteSwap>();
    swap->Initialize();
    // The engine's own transition is turned off, so that it and the swap do not both drive the
    // image.
    EXPECT_EQ(button->Transition(), Engine::SelectableTransition::None);
    EXPECT_EQ(swap->TargetGraphic.Get(), image);
    EXPECT_EQ(swap->InactiveSprite, idle);

    // With no sprite for the on state, the image is disabled instead of still showing the idle
    // sprite.
    swap->SetState(true);  // no ActiveSprite
    EXPECT_FALSE(image->Enabled());
    // Clear goes back to the inactive look: the image is enabled again with the sprite recorded at
    // Initialize.
    swap->Clear();
    EXPECT_TRUE(image->Enabled());
    EXPECT_EQ(image->GetSprite(), idle);
}

TEST_F(ButtonsTest, TintFollowsTheStateAndSwaps) {
    auto* go = Engine::SceneObject::Create("Tint");
    auto* button = go->AddComponent<Engine::Button>();
    auto* image = go->AddComponent<Engine::Image>();
    button->SetTargetGraphic(image);
    auto* tint = go->AddComponent<GameButtonTint>();
    tint->Initialize();
    tint->TintColor = Engine::Color::Red();
    tint->Color = Engine::Color::Blue();
    // The on state shows TintColor, which is red at this point.
    tint->SetState(true);
    EXPECT_EQ(image->GetColor(), Engine::Color::Red());
    tint->SwapColors();
    // The state is set again to paint the exchanged colours: TintColor is now blue, so on gives
    // blue.
    tint->SetState(true);
    EXPECT_EQ(image->GetColor(), Engine::Color::Blue());
}

TEST_F(ButtonsTest, NotificationBadgeShowsExactlyForText) {
    auto* go = Engine::SceneObject::Create("Badge");
    auto* label = Engine::CreateChild(*go, "Label")->AddComponent<Engine::Text>();
    auto* view = go->AddComponent<GameNotificationView>();
    // Reset finds the text among the children, so the label must already exist.
    view->Reset();
    EXPECT_EQ(view->IndicatorField.Get(), label);
    view->IndicateError();
    EXPECT_TRUE(go->ActiveSelf());
    EXPECT_EQ(label->GetText(), "!");
    // Empty text deactivates the whole badge object, not just its label. The next call with text
    // has to bring it back from inactive.
    view->Indicate("");
    EXPECT_FALSE(go->ActiveSelf());
    view->Indicate("3");
    EXPECT_TRUE(go->ActiveSelf());
    EXPECT_EQ(label->GetText(), "3");
}

TEST_F(ButtonsTest, TogglesSwapSpritesAndTintTheirLabel) {
    auto* go = Engine::SceneObject::Create("Toggle");
    auto* toggle = go->AddComponent<Engine::Toggle>();
    auto* image = go->AddComponent<Engine::Image>();
    auto off = MakeSprite("Off");
    auto on = MakeSprite("On");
    image->SetSprite(off);
    auto* swap = go->AddComponent<GameToggleSpriteSwap>();
    // Init takes the image's present sprite as the off sprite. Nothing else here supplies it, and
    // the toggle returns to it at the end.
    swap->Init();
    swap->ActiveSprite = on;
    swap->OnCreate();
    int raised = 0;
    swap->OnButtonClick.Add([&](GameToggleSpriteSwap*) { ++raised; });
    EXPECT_EQ(toggle->GetToggleTransition(), Engine::ToggleTransition::None);

    auto* labelObj = Engine::CreateChild(*go, "Label");
    auto* label = labelObj->AddComponent<Engine::Text>();
    // The label is made inactive to show that Reset finds hidden children too.
    labelObj->SetActive(false);
    auto* tinted = go->AddComponent<TintedToggle>();
    // Here Color is for on and TintColor for off, the reverse of GameButtonTint, where on shows
    // TintColor.
    tinted->Color = Engine::Color::Green();
    tinted->TintColor = Engine::Color::Gray();
    tinted->Reset();
    // OnCreate paints the label at once: the toggle is off, so it turns gray before any change.
    tinted->OnCreate();
    EXPECT_EQ(tinted->Label.Get(), label);
    EXPECT_EQ(label->GetColor(), Engine::Color::Gray());

    // One change of the engine toggle reaches both helpers, the sprite swap and the label tint.
    toggle->SetIsOn(true);
    EXPECT_EQ(image->GetSprite(), on);
    EXPECT_EQ(label->GetColor(), Engine::Color::Green());
    toggle->SetIsOn(false);
    EXPECT_EQ(image->GetSprite(), off);
    EXPECT_EQ(label->GetColor(), Engine::Color::Gray());
    // One event for switching on and one for switching off.
    EXPECT_EQ(raised, 2);
}

}  // namespace
