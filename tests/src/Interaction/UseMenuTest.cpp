// The interaction button and stick driving the controller: a press on a plain option starts its use,
// a press on a composite opens the radial use menu, the stick highlights a segment and the release
// picks it; the menu's geometry, taps and clearing; the progress fill; the interactable state; the
// application-wide use after its host is gone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CommonCode/Portable/UI/UISlot/ImageFillUIModule.h"
#include "CommonCode/Portable/UI/UISlot/TextUIModule.h"
#include "Game/Character/Input/GameInputMap.h"
#include "Game/Core/Interaction/CompositeInteractionModule.h"
#include "Game/Core/Interaction/InteractableState.h"
#include "Game/Core/Interaction/InteractionController.h"
#include "Game/Core/Interaction/InteractionInput.h"
#include "Game/Core/Interaction/InteractionObject.h"
#include "Game/Core/Interaction/InteractionProgressView.h"
#include "Game/Core/Interaction/InteractionTriggerModule.h"
#include "Game/Core/Interaction/RadialGroupHelper.h"
#include "Game/Core/Interaction/SmartUseUIController.h"
#include "InteractionSceneContent.h"
#include "engine/core/SceneObject.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "support/EngineFixture.h"

namespace {

using Engine::Vector3;
using Game::Interaction::CompositeInteractionModule;
using Game::Interaction::InteractableModule;
using Game::Interaction::InteractionController;
using Game::Interaction::InteractionProgressController;
using Game::Interaction::SmartUseUIController;

class Option : public Game::Interaction::InteractionObject<Engine::Component> {
public:
    bool active = true;
    float time = 0.0f;
    int uses = 0;
    int entered = 0;
    std::string label = "Use";
    bool IsActive() override { return active && InteractionObject::IsActive(); }
    float InteractTime() override { return time; }
    std::string MenuName() override { return label; }
    void Use() override { ++uses; }
    void OnStateEnter() override { ++entered; }
};

class UseMenu : public Testing::EngineFixture {
protected:
    UseMenu() {
        input.Enable();
        Engine::SceneObject::Create("EventSystem")->AddComponent<Engine::EventSystem>();
        controller = Engine::SceneObject::Create("Interaction")->AddComponent<InteractionController>();
        trigger = Engine::SceneObject::Create("InteractionTrigger")
                      ->AddComponent<Game::Interaction::InteractionTriggerModule>();
        Engine::SceneObject* canvas = Engine::SceneObject::Create("GameCanvas");
        canvas->GetTransform().SetSizeDelta({1920, 1080});  // an overlay of the screen's size
        menu = Content::Scenes::InteractionSceneContent::BuildSmartUse(*canvas);
        Content::Scenes::InteractionSceneContent::BindInput(input.asset());
        InteractionProgressController::OnInteractionProgress().Add([this](float p) { progress.push_back(p); });
        Frame();
    }
    ~UseMenu() override {
        runtime.reset();
        InteractionProgressController::OnInteractionProgress().Clear();
        InteractionController::OnTargetChanged().Clear();
    }

    // An object at `at` with options of the given labels; a composite over them when `composite`.
    std::vector<Option*> Place(const char* name, Vector3 at, std::vector<std::string> labels, bool composite,
                               float time = 0.0f) {
        Engine::SceneObject* object = Engine::SceneObject::Create(name);
        object->GetTransform().SetPosition(at);
        if (composite) object->AddComponent<CompositeInteractionModule>();
        std::vector<Option*> options;
        for (const std::string& label : labels) {
            auto* option = object->AddComponent<Option>();
            option->label = label;
            option->time = time;
            options.push_back(option);
        }
        return options;
    }
    // Frames until the next refresh has chosen a target.
    void Select() {
        controller->SelectionController().UpdateObjects();
        Frame();
    }
    void Button(bool pressed) {
        auto& keys = Engine::InputSystem::Current().GetKeyboard();
        pressed ? keys.Press("e") : keys.Release("e");
        Frame();
    }
    void Stick(Engine::Vector2 value) {
        Engine::InputSystem::Current().GetJoystick().SetVector2("stick", value);
        Frame();
    }
    std::vector<std::string> Labels() const {
        std::vector<std::string> out;
        for (const auto& text : menu->SpawnedTexts())
            out.push_back(
                dynamic_cast<Patterns::Portable::UI::UISlot::TextUIModule&>(*text).TextComponent()->GetText());
        return out;
    }
    bool Shown() const { return menu->Owner()->ActiveSelf(); }

    Game::Character::Input::GameInputMap input;
    InteractionController* controller = nullptr;
    Game::Interaction::InteractionTriggerModule* trigger = nullptr;
    SmartUseUIController* menu = nullptr;
    std::vector<float> progress;
};

TEST_F(UseMenu, APressOnAPlainOptionStartsItsUseAndTheReleaseChangesNothing) {
    Option* lever = Place("Lever", {0.3f, 0, 0}, {"Pull"}, false, 0.5f)[0];
    Select();
    ASSERT_EQ(controller->Target(), lever);
    EXPECT_FALSE(Shown());
    Button(true);
    EXPECT_TRUE(Game::Interaction::InteractionUsingController::IsRunning());
    Button(false);  // a release never cancels the running use
    Button(true);   // nor does pressing again on the same option
    Frames(40);
    EXPECT_EQ(lever->uses, 1);
    EXPECT_FALSE(Shown());
    EXPECT_EQ(menu->ButtonsCount(), 0);
}

TEST_F(UseMenu, ThreeSegmentsShareTheRingAndTheStickSelectsTheNearestOnly) {
    std::vector<Option*> options = Place("Bench", {0.3f, 0, 0}, {"Use", "Take", "Move"}, true);
    Select();
    Button(true);
    ASSERT_TRUE(Shown());
    ASSERT_EQ(menu->ButtonsCount(), 3);
    EXPECT_EQ(Labels(), (std::vector<std::string>{"Use", "Take", "Move"}));
    for (const auto& segment : menu->SpawnedButtons()) {
        auto* fill = segment->Owner()->GetComponent<Patterns::Portable::UI::UISlot::ImageFillUIModule>();
        EXPECT_NEAR(fill->FillImage->FillAmount(), 1.0f / 3.0f, 1e-6f);
        const Vector3 turned = fill->FillImage->GetTransform().LocalRotation() * Vector3(1, 0, 0);
        EXPECT_NEAR(turned.x, 0.5f, 1e-5f);  // 60 degrees about the view axis
        EXPECT_NEAR(turned.y, 0.866025f, 1e-5f);
    }
    // Segments lie clockwise from the top: the stick at full deflection towards each.
    struct Case {
        Engine::Vector2 stick;
        int segment;
    };
    const Case cases[] = {{{0, 1}, 0}, {{0.866025f, -0.5f}, 1}, {{-0.866025f, -0.5f}, 2}, {{-1, 0}, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.segment);
        Stick(c.stick);
        EXPECT_NEAR((menu->GetPointerPosition() - Vector3(c.stick.x, c.stick.y, 0) * 150.0f).Magnitude(), 0.0f, 1e-3f);
        EXPECT_EQ(menu->SelectedButton(), menu->SpawnedButtons()[static_cast<std::size_t>(c.segment)].Get());
    }
    // Inside the dead zone nothing moves; the release picks the segment held, then the menu closes.
    Stick({0.866025f, -0.5f});
    Button(false);
    Stick({});
    EXPECT_EQ(options[1]->uses, 1);
    EXPECT_EQ(options[0]->uses + options[2]->uses, 0);
    EXPECT_FALSE(Shown());
    EXPECT_EQ(menu->ButtonsCount(), 0);
    EXPECT_EQ(menu->SelectedButton(), nullptr);
}

TEST_F(UseMenu, ReleasesAndTapsOnTheRing) {
    struct Case {
        const char* name;
        std::vector<std::string> labels;
        bool memberOff;  // the only active member switched off before the press
        bool openAfterPress;
        bool openAfterRelease;
        int usedByRelease;  // member used by the untouched release, -1 none
    };
    const Case cases[] = {
        {"one member", {"Gather Loot"}, false, true, false, 0},
        {"two members", {"Use", "Take"}, false, true, true, -1},
        {"its only member switched off", {"Gather Loot"}, true, false, false, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Option*> options = Place(c.name, {0.3f, 0, 0}, c.labels, true);
        Select();
        ASSERT_NE(controller->Target(), nullptr);
        if (c.memberOff) options[0]->active = false;  // the target stays until the next refresh
        Button(true);
        EXPECT_EQ(Shown(), c.openAfterPress);
        EXPECT_EQ(menu->ButtonsCount(), c.openAfterPress ? static_cast<int>(c.labels.size()) : 0);
        Button(false);
        EXPECT_EQ(Shown(), c.openAfterRelease);
        for (std::size_t i = 0; i < options.size(); ++i)
            EXPECT_EQ(options[i]->uses, static_cast<int>(i) == c.usedByRelease ? 1 : 0) << i;
        if (c.openAfterRelease) {
            // A tap inside the ring, half-way to the second segment, starts its use and clears the menu;
            // one outside the ring's rectangle does nothing.
            const Vector3 at = menu->SpawnedButtons()[1]->GetTransform().LocalPosition() * 0.5f;
            auto* ring = menu->Owner()->GetComponent<Game::Interaction::RadialGroupHelper>();
            Engine::PointerData outside;
            outside.pressPosition = {960 + 300, 540};
            ring->OnPointerClick(outside);
            EXPECT_TRUE(Shown());
            Engine::PointerData tap;
            tap.pressPosition = {960 + at.x, 540 + at.y};
            ring->OnPointerClick(tap);
            EXPECT_EQ(options[1]->uses, 1);
            EXPECT_EQ(options[0]->uses, 0);
            EXPECT_FALSE(Shown());
            EXPECT_EQ(menu->ButtonsCount(), 0);
        }
        runtime->DestroyImmediate(options[0]->Owner());
        Select();
    }
}

TEST_F(UseMenu, ASegmentTappedStartsItsUseAndLosingTheTargetReturnsTheRingToThePool) {
    std::vector<Option*> options = Place("Bench", {0.3f, 0, 0}, {"Use", "Take"}, true, 0.2f);
    Select();
    Button(true);
    Button(false);
    ASSERT_EQ(menu->ButtonsCount(), 2);
    std::vector<Engine::SceneObject*> spawned;
    for (const auto& s : menu->SpawnedButtons()) spawned.push_back(s->Owner());
    for (const auto& t : menu->SpawnedTexts()) spawned.push_back(t->Owner());

    menu->SpawnedButtons()[0]->ButtonModule()->Click();  // the segment's own button
    EXPECT_FALSE(Shown());                               // hidden; the segments stay until a clear
    EXPECT_EQ(menu->ButtonsCount(), 2);
    Frames(20);
    EXPECT_EQ(options[0]->uses, 1);

    // Open again, then walk away: the next refresh finds no target and the menu is cleared.
    Button(true);
    Button(false);
    ASSERT_TRUE(Shown());
    trigger->GetTransform().SetPosition({20, 0, 0});
    Select();
    EXPECT_EQ(controller->Target(), nullptr);
    EXPECT_FALSE(Shown());
    EXPECT_EQ(menu->ButtonsCount(), 0);
    EXPECT_TRUE(menu->SpawnedTexts().empty());
    for (Engine::SceneObject* copy : spawned) EXPECT_FALSE(copy->ActiveSelf()) << "back in the pool";
    EXPECT_FALSE(menu->_pointerTransform->Owner()->ActiveSelf());
}

TEST_F(UseMenu, TheFillShowsTheProgressOfTheRunningUse) {
    Engine::SceneObject* hud = Engine::SceneObject::Create("Progress");
    auto* image = hud->AddComponent<Engine::Image>();
    hud->AddComponent<Game::Interaction::InteractionProgressView>();
    EXPECT_FALSE(image->Enabled());  // 0 when enabled
    Option* lever = Place("Lever", {0.3f, 0, 0}, {"Pull"}, false, 0.1f)[0];
    Select();
    Button(true);
    Frame(0.05f);
    EXPECT_TRUE(image->Enabled());
    EXPECT_NEAR(image->FillAmount(), 0.5f, 1e-4f);
    Frames(4, 0.05f);
    EXPECT_EQ(lever->uses, 1);
    EXPECT_FALSE(image->Enabled());
    EXPECT_EQ(image->FillAmount(), 0.0f);
}

TEST_F(UseMenu, TheInteractableStateFollowsItsOption) {
    std::vector<Option*> options = Place("Bench", {0.3f, 0, 0}, {"Use"}, true);
    auto* composite = options[0]->Owner()->GetComponent<CompositeInteractionModule>();
    Game::Interaction::InteractableState state(composite, options[0]);
    EXPECT_TRUE(state.IsActive());
    EXPECT_FALSE(state.IsEnded());
    state.Enter();
    state.Invoke();
    state.Exit();
    EXPECT_EQ(options[0]->entered, 1);
    options[0]->active = false;
    EXPECT_TRUE(state.IsEnded());
    runtime->DestroyImmediate(options[0]->Owner());
    EXPECT_FALSE(state.IsActive());
    state.Enter();  // a gone option is not entered
}

// The running use is shared by the whole application: once its host is gone it reads as ended,
// stopping it is harmless and a request for the same option starts a new use.
TEST_F(UseMenu, AUseLeftBehindByADestroyedHostIsClearedByTheNextRequest) {
    Option* lever = Place("Lever", {0.3f, 0, 0}, {"Pull"}, false, 1.0f)[0];
    Frame();
    controller->Use(lever);
    ASSERT_TRUE(Game::Interaction::InteractionUsingController::IsRunning());
    runtime->DestroyImmediate(controller->Owner());
    EXPECT_FALSE(Game::Interaction::InteractionUsingController::IsRunning());

    auto* second = Engine::SceneObject::Create("Interaction2")->AddComponent<InteractionController>();
    Frame();
    second->UseController().Stop();
    second->Use(lever);
    EXPECT_TRUE(Game::Interaction::InteractionUsingController::IsRunning());
    second->Use(lever);  // the same option again: nothing new
    Frames(70);
    EXPECT_EQ(lever->uses, 1);
}

}  // namespace
