// The hint controller: the per-frame choice (order, one at a time, the switch, the tutorial gate,
// linked messages, messages without a row), the tutorial's completion, and the shown list in the
// save slot.
#include <gtest/gtest.h>

#include "Game/Core/SaveSystems/SaveController.h"
#include "HelperFixture.h"
#include "Systems/HelperSystem/UI/Helper/HelperToggle.h"
#include "engine/serialization/XmlSerializer.h"
#include "engine/ui/Toggle.h"

using namespace HelperTests;
using Patterns::SaveSystems::SaveController;

namespace {

using Messages = std::vector<MessageType>;

class HelperControllerTest : public HelperFixture {
protected:
    // The rows are on disk before Start, so that the controller finds them when it loads its
    // config. WorkbenchSmithyPlaced has no row here, and the first test depends on that for its
    // warning.
    HelperControllerTest() {
        std::string rows;
        for (const char* m :
             {"GoalOpenInventory", "TutorialOpenCraft", "TutorailEquipItem", "WorkbenchWoodPlaced", "TutorialPhase1"})
            rows += Row(m);
        WriteDataFile(Document(rows));
        Start();
    }
    // The messages marked shown after the tutorial's four.
    Messages ShownAfterTutorial() const {
        // With fewer than four entries the result is empty, because begin() + 4 would lie past the
        // end. A list of seven gives its last three.
        const auto& all = controller->ShowedMessages();
        return all.size() < 4 ? Messages{} : Messages(all.begin() + 4, all.end());
    }
    // Reads the slot database under the key the controller saves to. Whether the key was found is
    // not passed on, so callers judge by the text alone.
    std::string Saved() {
        std::string text;
        Game::DataBase::DataBaseManager::DataBasePrefs()->TryGetKey(HelperController::LOCAL_HELPER_PROGRESS, text);
        return text;
    }
};

}  // namespace

// One controller runs through the whole sequence, and every step builds on the shown list and the
// received events left by the step before, so the blocks cannot be reordered.
TEST_F(HelperControllerTest, OneHintAtATimeInListOrderOnceTheTutorialIsComplete) {
    // The test body has done nothing yet, so this warning must have been logged while the fixture
    // was being built.
    EXPECT_TRUE(log.Has(Engine::LogLevel::Warning, "[HelperController] -> !SceneLoader.Instance"));
    std::vector<MessageType> chosen;
    controller->OnCompleteCondition.Add([&](MessageType m) { chosen.push_back(m); });

    // Before the tutorial is complete no contextual hint holds, whatever was reported.
    listener->AddEvent(HelperEventType::InterfaceHudOpen);
    Frames(2);
    EXPECT_EQ(Showing(), MessageType::NONE);
    EXPECT_FALSE(controller->IsTutorialComplete());

    // The second call must change nothing: the list checked below holds four entries, not eight.
    controller->CompleteTutorial();
    controller->CompleteTutorial();
    EXPECT_TRUE(controller->IsTutorialComplete());
    EXPECT_EQ(controller->ShowedMessages(), (Messages{MessageType::TutorialPhase1, MessageType::TutorialPhase2,
                                                      MessageType::TutorialPhase3, MessageType::TutorialCompleted}));

    // Both hints wait on the HUD: the earlier in the list comes first, the next once it is closed.
    Frames(3);
    EXPECT_EQ(Showing(), MessageType::GoalOpenInventory);
    EXPECT_FALSE(window->OptionalBlockShown());
    EXPECT_EQ(window->CanvasOrder(), 10);
    Close();
    // A single frame after closing is enough for the next hint. The HUD event is not reported
    // again; it stays in the received set and serves both hints.
    Frame();
    EXPECT_EQ(Showing(), MessageType::TutorialOpenCraft);
    Close();
    // The HUD event is still received, but both of its hints are now in the shown list, so neither
    // comes back.
    Frames(2);
    EXPECT_EQ(Showing(), MessageType::NONE);
    // The handler was added before CompleteTutorial, yet the four tutorial messages are missing
    // here: completing the tutorial marks them as shown without raising OnCompleteCondition.
    EXPECT_EQ(chosen, (Messages{MessageType::GoalOpenInventory, MessageType::TutorialOpenCraft}));

    // 74 under either name is one message: the equip hint shows its row through the first action,
    // and the build-menu condition can never hold after it.
    listener->AddEvent(HelperEventType::InterfaceInventoryOpen);
    listener->AddEvent(HelperEventType::InventoryHasEquipableItem);
    Frame();
    EXPECT_EQ(Showing(), MessageType::TutorailEquipItem);
    // The two HUD hints above left this block hidden, so it depends on the message and is not a
    // fixed part of the window.
    EXPECT_TRUE(window->OptionalBlockShown());
    Close();
    listener->AddEvent(HelperEventType::LevelUp3);
    Frames(2);
    EXPECT_EQ(Showing(), MessageType::NONE);

    // A workbench marks its inventory page shown too; a message without a row warns, shows nothing
    // and is still marked shown.
    listener->AddEvent(HelperEventType::WorkbenchWoodPlaced);
    // Reported after the wood workbench but chosen before it: the order of the condition list
    // decides, not the order in which events arrive.
    listener->AddEvent(HelperEventType::WorkbenchSmithyPlaced);
    Frame();
    // The message without a row uses up this frame's choice, so the wood workbench hint has to
    // wait for the next one.
    EXPECT_EQ(Showing(), MessageType::NONE);
    EXPECT_TRUE(log.Has(Engine::LogLevel::Warning, "[HelperController] -> Config Notfound! WorkbenchSmithyPlaced"));
    Frame();
    EXPECT_EQ(Showing(), MessageType::WorkbenchWoodPlaced);
    // Each workbench is followed directly by its page: the smithy by InventoryOpenWeapons, the
    // wood workbench by InventoryOpenConstructions. The smithy pair is there although its hint
    // never appeared on screen.
    EXPECT_EQ(ShownAfterTutorial(),
              (Messages{MessageType::GoalOpenInventory, MessageType::TutorialOpenCraft, MessageType::TutorailEquipItem,
                        MessageType::WorkbenchSmithyPlaced, MessageType::InventoryOpenWeapons,
                        MessageType::WorkbenchWoodPlaced, MessageType::InventoryOpenConstructions}));
}

// InterfaceHudOpen is reported again after each change of the switch, because a change empties the
// received set. Without the new report a missing hint would prove nothing about the switch itself.
TEST_F(HelperControllerTest, TheSwitchAndTheTutorialGate) {
    controller->CompleteTutorial();
    listener->AddEvent(HelperEventType::InterfaceHudOpen);
    controller->SetHelperState(false);
    // The default of -1 tells a switch that was written as 0 from one that was never written.
    EXPECT_EQ(Engine::Prefs::GetInt(HelperController::HELPER_STATE, -1), 0);
    EXPECT_FALSE(listener->IsReceived(HelperEventType::InterfaceHudOpen));
    listener->AddEvent(HelperEventType::InterfaceHudOpen);
    Frames(2);
    EXPECT_EQ(Showing(), MessageType::NONE);

    // Switched on again, the event reported before is forgotten and waits to be reported again.
    controller->SetHelperState(true);
    // Had the event outlived the change, GoalOpenInventory would be showing after these frames, as
    // it does below one frame after a new report.
    Frames(2);
    EXPECT_EQ(Showing(), MessageType::NONE);
    listener->AddEvent(HelperEventType::InterfaceHudOpen);
    Frame();
    EXPECT_EQ(Showing(), MessageType::GoalOpenInventory);
    Close();

    // After CleanTutorial the tutorial is incomplete: the switch is not consulted, contextual hints wait.
    controller->SetHelperState(false);
    // GoalOpenInventory has already been shown in this test, but the cleaned list no longer rules
    // it out, so its absence below is not a case of a hint being shown only once.
    controller->CleanTutorial();
    EXPECT_TRUE(controller->ShowedMessages().empty());
    EXPECT_FALSE(controller->IsTutorialComplete());
    listener->AddEvent(HelperEventType::InterfaceHudOpen);
    Frames(2);
    EXPECT_EQ(Showing(), MessageType::NONE);
}

// The save signals are raised by hand, so the test covers what the controller writes to and reads
// from its key without running a whole save.
TEST_F(HelperControllerTest, TheShownListGoesWithTheSlot) {
    // A controller with nothing shown still saves a document with an empty root, not an empty
    // text. The root is searched for without its closing bracket, so attributes may follow the
    // name.
    const std::string empty = Engine::XmlSerializer::Serialize(Messages{});
    SaveController::OnSave().Raise("OnSave", 1);
    EXPECT_EQ(Saved(), empty);
    EXPECT_NE(empty.find("<ArrayOfMessageType"), std::string::npos);

    controller->CompleteTutorial();
    SaveController::OnSave().Raise("OnSave", 1);
    // Kept as the stored text of the first case below, so that case loads exactly what the
    // controller itself wrote.
    const std::string complete = Saved();
    EXPECT_NE(complete.find("<MessageType>TutorialCompleted</MessageType>"), std::string::npos) << complete;

    auto prefs = Game::DataBase::DataBaseManager::DataBasePrefs();
    // A missing optional deletes the key, while an empty string writes a key with no text. Where
    // logged is null nothing is asked of the log.
    struct Case {
        const char* name;
        std::optional<std::string> stored;
        bool complete;
        const char* logged;
    };
    const Case cases[] = {
        {"saved list", complete, true, "[HelperController] Loaded -> "},
        {"empty list", empty, false, "[HelperController] Loaded -> "},
        {"no key", std::nullopt, false, nullptr},
        {"empty text", "", false, nullptr},
        {"damaged text", "<ArrayOfMessageType><MessageType>Tutor", false, "helperLocalProgress"},
        {"document type",
         "<!DOCTYPE a [<!ENTITY x \"TutorialPhase1\">]><ArrayOfMessageType><MessageType>&x;</MessageType>"
         "</ArrayOfMessageType>",
         false, "helperLocalProgress"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Fills the list before every load. In "damaged text" four entries go in and none may
        // remain, which shows that a failed load also clears the old progress. For "saved list"
        // the tutorial is complete either way, so there the logged line is the sign that the load
        // took place.
        controller->CompleteTutorial();
        if (c.stored)
            prefs->WriteKey(HelperController::LOCAL_HELPER_PROGRESS, *c.stored);
        else
            prefs->DeleteKey(HelperController::LOCAL_HELPER_PROGRESS);
        log.Clear();
        SaveController::OnLoad().Raise("OnLoad", 1);
        EXPECT_EQ(controller->IsTutorialComplete(), c.complete);
        if (!c.complete) {
            EXPECT_TRUE(controller->ShowedMessages().empty());
        }
        if (c.logged) {
            EXPECT_TRUE(log.Has(c.logged)) << log.Dump();
        }
    }
}

TEST_F(HelperControllerTest, ThePhaseConditionsWantTheirEventAndScene) {
    const auto& conditions = controller->Config()->Conditions();
    // The loop indexes the first three conditions directly, so a shorter list has to stop the test
    // here.
    ASSERT_GE(conditions.size(), 3u);
    // The engine's objects move to a scene of their own, so the cases can load and unload the others.
    Engine::Scene* other = runtime->CreateScene("Other");
    runtime->MoveObjectToScene(controller->Owner(), other);
    runtime->MoveObjectToScene(window->Owner(), other);
    // "Other" is neither of the scenes the phases want, and it stays active throughout, so a
    // condition can hold only by looking at the loaded scenes and not just at the active one.
    runtime->SetActiveScene(other);
    struct Case {
        const char* name;
        std::vector<const char*> scenes;  // loaded besides an active "Other"
        bool reported, shown;
        bool phase1, phase3;
    };
    // GameScene allows the first two phases but not the third, while NewGameCutscene allows all
    // three. "already shown" has both scenes and every event, so only the shown list can make its
    // conditions false.
    const Case cases[] = {
        {"game scene", {"GameScene"}, true, false, true, false},
        {"intro scene", {"NewGameCutscene"}, true, false, true, true},
        {"no event", {"GameScene", "NewGameCutscene"}, false, false, false, false},
        {"already shown", {"GameScene", "NewGameCutscene"}, true, true, false, false},
        {"neither scene", {}, true, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (auto* scene : runtime->LoadedScenes())
            if (scene->Name() != "Other") runtime->UnloadScene(scene);
        for (const char* name : c.scenes) runtime->CreateScene(name);
        // Undoes the completion a case may have left behind. "no event" follows two cases that
        // reported all three events, so those must be gone too by the time its conditions are
        // asked.
        controller->CleanTutorial();
        if (c.shown) controller->CompleteTutorial();
        if (c.reported)
            for (auto e :
                 {HelperEventType::TutorialPhase1, HelperEventType::TutorialPhase2, HelperEventType::TutorialPhase3})
                listener->AddEvent(e);
        EXPECT_EQ(conditions[0]->IsAvailable(), c.phase1);
        // The second phase shares the phase1 column because it is expected to hold in exactly the
        // same cases as the first.
        EXPECT_EQ(conditions[1]->IsAvailable(), c.phase1);
        EXPECT_EQ(conditions[2]->IsAvailable(), c.phase3);
    }
}

TEST_F(HelperControllerTest, TheSettingsToggleShowsAndWritesTheSwitch) {
    Engine::Prefs::SetInt(HelperController::HELPER_STATE, 0);
    Engine::SceneObject* object = Engine::SceneObject::Create("HelperToggle");
    // The object stays inactive while it is put together, so HelperToggle first becomes active
    // with _toggle already assigned and the stored switch already written.
    object->SetActive(false);
    auto* toggle = object->AddComponent<Engine::Toggle>();
    // Set to the opposite of the stored 0, so finding it off after activation shows that the value
    // came from the prefs.
    toggle->SetIsOnWithoutNotify(true);
    auto* helperToggle = object->AddComponent<UI::Helper::HelperToggle>();
    helperToggle->_toggle = toggle;
    object->SetActive(true);
    EXPECT_FALSE(toggle->IsOn());
    listener->AddEvent(HelperEventType::InterfaceHudOpen);
    // Changes the state without a callback, which leaves the explicit click below as the one call
    // that can write the switch.
    toggle->SetIsOnWithoutNotify(true);
    helperToggle->OnToggleClick();
    EXPECT_EQ(Engine::Prefs::GetInt(HelperController::HELPER_STATE, -1), 1);
    EXPECT_TRUE(controller->IsHelperEnabled());
    // Turning hints on from the settings empties the received set, just as SetHelperState does.
    EXPECT_FALSE(listener->IsReceived(HelperEventType::InterfaceHudOpen));
}
