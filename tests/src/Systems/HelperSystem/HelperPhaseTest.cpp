// The tutorial phases as the controller plays them: the movement phase's game-time wait, the look
// phase's summed input, the use phase's first completed interaction, and phases without a row or
// whose window went away.
#include <gtest/gtest.h>

#include "Game/Core/Interaction/InteractionProgressController.h"
#include "HelperFixture.h"
#include "Systems/HelperSystem/Actions/Tutorial/ActionTutorialPhase2.h"
#include "Systems/HelperSystem/Actions/Tutorial/ActionTutorialPhase3.h"
#include "engine/input/InputActionAsset.h"
#include "engine/input/InputSystem.h"
#include "engine/time/Time.h"

using namespace HelperTests;
using Game::Interaction::InteractionProgressController;
using HelperSystem::Actions::Tutorial::ActionTutorialPhase2;
using HelperSystem::Actions::Tutorial::ActionTutorialPhase3;

namespace {

// One Vector2 action in the map "Player", bound to the right stick of a gamepad. The look test
// finds it under "Player/Look" and drives it by setting "rightStick".
constexpr const char* kLook = R"json({"name": "Test", "maps": [{"name": "Player",
  "actions": [{"name": "Look", "type": "Value", "expectedControlType": "Vector2"}],
  "bindings": [{"path": "<Gamepad>/rightStick", "action": "Look"}]}]})json";

class HelperPhaseTest : public HelperFixture {
protected:
    // Each name becomes one row of the data file. The file has to be written before Start, because
    // Start reads the rows; an empty list gives a valid document without rows.
    void StartWith(std::initializer_list<const char*> rows) {
        std::string text;
        for (const char* m : rows) text += Row(m);
        WriteDataFile(Document(text));
        Start();
        // Only possible after Start, since the controller is null until then.
        controller->OnCompleteAction.Add([this](MessageType m) { completed.push_back(m); });
    }
    std::vector<MessageType> completed;
};

}  // namespace

TEST_F(HelperPhaseTest, MovementWaitsSevenSecondsOfGameTimeThenTheLookPhaseFollows) {
    StartWith({"TutorialPhase1", "TutorialPhase2"});
    listener->AddEvent(HelperEventType::TutorialPhase1);
    Frame();
    EXPECT_EQ(Showing(), MessageType::TutorialPhase1);
    EXPECT_FALSE(window->OptionalBlockShown());
    listener->AddEvent(HelperEventType::TutorialPhase2);  // waits while phase 1 is on screen
    // The phase waits on scaled time, so 600 frames at scale 0 must bring it no nearer to its end.
    Engine::Time::SetScale(0.0f);
    Frames(600);
    EXPECT_EQ(Showing(), MessageType::TutorialPhase1);
    Engine::Time::SetScale(1.0f);
    // At 60 frames a second 410 frames are about 6.8 s, and the 15 after them make about 7.1 s.
    Frames(410);  // not yet 7 s
    EXPECT_TRUE(completed.empty());
    Frames(15);
    EXPECT_EQ(completed, std::vector<MessageType>{MessageType::TutorialPhase1});
    EXPECT_TRUE(log.Has("[Helper] Tutorial 2 - CompleteAction"));
    EXPECT_EQ(Showing(), MessageType::TutorialPhase2);  // chosen in the frame after phase 1 hid

    // After CleanTutorial a phase reported again shows again.
    Close();
    controller->CleanTutorial();
    listener->AddEvent(HelperEventType::TutorialPhase1);
    Frame();
    EXPECT_EQ(Showing(), MessageType::TutorialPhase1);
}

TEST_F(HelperPhaseTest, LookCountsFromTheFirstInputUntilTheSumReachesTen) {
    StartWith({"TutorialPhase2"});
    auto asset = Engine::InputActionAsset::FromJson(kLook);
    // Built by hand so that it listens to the test's own input asset. No event is reported to the
    // controller here, so what lands in completed comes from this action.
    ActionTutorialPhase2 look({asset, "Player/Look"}, [this](MessageType m) { completed.push_back(m); });
    look.Execute();
    EXPECT_EQ(Showing(), MessageType::TutorialPhase2);
    Frames(30);                                                                          // no input: nothing counts
    Engine::InputSystem::Current().GetGamepad().SetVector2("rightStick", {0.3f, 0.4f});  // length 0.5
    // 20 frames of length 0.5 amount to 10 at most, and the hint must still be open; the next
    // frame ends it.
    Frames(20);
    EXPECT_TRUE(completed.empty());
    Frame();
    EXPECT_EQ(completed, std::vector<MessageType>{MessageType::TutorialPhase2});
    EXPECT_EQ(Showing(), MessageType::NONE);
    // Completing must also switch the input action off again.
    EXPECT_FALSE(asset->FindAction("Player/Look")->Enabled());
}

TEST_F(HelperPhaseTest, UseEndsWithAnyCompletedInteraction) {
    StartWith({"TutorialPhase3"});
    listener->AddEvent(HelperEventType::TutorialPhase3);
    // The event is reported once and not again below, so it has to stay pending until the second
    // scene exists.
    Frames(3);  // only the game scene is loaded
    EXPECT_EQ(Showing(), MessageType::NONE);
    runtime->CreateScene("NewGameCutscene");
    Frame();
    EXPECT_EQ(Showing(), MessageType::TutorialPhase3);
    EXPECT_FALSE(ActionTutorialPhase3::isUseClicked);
    Frames(10);
    EXPECT_TRUE(completed.empty());
    InteractionProgressController::OnInteractionComplete().Raise();
    InteractionProgressController::OnInteractionComplete().Raise();  // the handler went with the first
    EXPECT_TRUE(ActionTutorialPhase3::isUseClicked);
    EXPECT_EQ(log.Count("[Helper] OnUseCallback -"), 1);
    // The raise sets the flag at once; completion and hiding are checked a frame later.
    Frame();
    EXPECT_EQ(completed, std::vector<MessageType>{MessageType::TutorialPhase3});
    EXPECT_EQ(Showing(), MessageType::NONE);
}

TEST_F(HelperPhaseTest, APhaseWithoutARowOrWindowStillCompletesQuietly) {
    StartWith({});
    // Drops what the start without rows logged, so that the failure count at the end covers the
    // phase alone.
    log.Clear();
    listener->AddEvent(HelperEventType::TutorialPhase1);
    Frame();
    EXPECT_EQ(Showing(), MessageType::NONE);
    // The phase counts as shown although no text came up.
    EXPECT_TRUE(controller->IsShowed(MessageType::TutorialPhase1));
    runtime->DestroyImmediate(window->Owner());  // the hint scene went away mid-phase
    // The pointer dangles after the destroy, and Showing would follow it.
    window = nullptr;
    Frames(7 * 60 + 3);
    EXPECT_EQ(completed, std::vector<MessageType>{MessageType::TutorialPhase1});
    EXPECT_EQ(log.Failures(), 0) << log.Dump();
}
