#pragma once
// Plays a session script against the running game: every action goes through the UI driver and the
// input system as a player's would. The runner owns the frame loop while it runs.
//
// Actions that need something on screen wait for it (at most StepTimeoutSeconds of game time); the
// start-up gates ("choose incognito", "accept privacy") are skipped when the start-up does not ask
// them, as on a later run. A wait that times out while the start-up sequence has not passed names
// the gate it waits at and why. Saves are counted from the save controller's results: committed
// ones and failed ones apart; a scripted save that fails stops the session (ExitCode::SaveFailed).
#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "Options.h"
#include "SessionScript.h"
#include "SessionVerbs.h"
#include "engine/core/Runtime.h"
#include "engine/math/Vector2.h"
#include "engine/scenes/SceneManager.h"
#include "engine/ui/UIDriver.h"

namespace Game::Character::Humanoid {
class HumanoidController;
}

struct ShopPivot;
class ShopMenuUIController;
class ShopTabsUIController;

namespace AppHost {

struct SessionOutcome {
    ExitCode code = ExitCode::Ok;
    std::string message;  // why the session stopped early; empty when it ran through
};

class SessionRunner {
public:
    struct Settings {
        float frameDelta = FrameDelta;
        double timeLimitSeconds = 1800.0;  // of unscaled game time since the runner started
        double stepTimeoutSeconds = 120.0;
        bool realtime = false;
        // Wall-clock start of the program, for the scene times.
        std::chrono::steady_clock::time_point wallStart = std::chrono::steady_clock::now();
    };

    SessionRunner(Engine::Runtime& runtime, Engine::SceneManager& scenes, Settings settings);
    ~SessionRunner();

    SessionOutcome Run(const SessionScript& script);

    struct SceneVisit {
        std::string name;
        double wallMs = 0.0;  // from the program's start to the scene's first load
    };
    struct Stats {
        std::vector<SceneVisit> scenes;  // in the order they were first loaded
        int saves = 0;                   // committed
        int autoSaves = 0;               // saves committed while the runner waited
        int failedSaves = 0;
        std::string firstSaveProblem;  // why the first failed save failed
        int loads = 0;
        int captures = 0;                                                              // pictures written by "capture"
        int frameWidth = 0, frameHeight = 0, cameras = 0, canvases = 0, graphics = 0;  // of the last one
    };
    const Stats& Statistics() const { return stats_; }
    double GameSeconds() const;

private:
    struct StepFailed {
        std::string message;
    };
    struct Stop {
        ExitCode code;
        std::string message;
    };

    // The table of verbs names the methods that play them.
    friend const std::vector<SessionVerb>& SessionVerbs();

    void Frame();
    // Steps frames until the condition holds; false after the step time-out.
    bool WaitFor(const std::function<bool()>& condition);
    // Steps frames for this much game time.
    void Pass(double seconds);
    // Plays the step by its verb's method.
    void Execute(const SessionStep& step);
    void Click(Engine::SceneObject* object, const std::string& what);
    bool SceneLoaded(const std::string& name) const;
    // The current player's character controller, or none.
    static Game::Character::Humanoid::HumanoidController* PlayerController();
    bool StartUpPassed() const;
    // " within 120.0 s", and where the start-up waits when it has not passed yet.
    std::string TimedOut() const;
    // The move stick (the HUD's, else the gamepad's).
    static void SendStick(const Engine::Vector2& value);

    // The start-up and menu verbs, as a player clicks through them.
    void ClickPath(const SessionStep& step);
    void Choose(const SessionStep& step);
    // Incognito (false) or the running platform's sign-in button (true), when the start-up asks.
    void ChooseSignInChoice(bool signIn);
    void ChooseSlot(int slot);
    void AcceptPrivacy(const SessionStep& step);
    void Wait(const SessionStep& step);
    void Move(const SessionStep& step);
    void Look(const SessionStep& step);
    void Press(const SessionStep& step);
    void Save(const SessionStep& step);
    void Quit(const SessionStep& step);
    // Moves the simulated device clock forward without frames.
    void AdvanceClock(const SessionStep& step);

    // The playing verbs (SessionRunnerActions.cpp): each waits and steps frames here and works the
    // game through its own entry in PlayActions.h.
    // Walks to the nearest object of the name whose option is active, until that option is the
    // interaction target; `what` names the action in errors.
    Engine::SceneObject* Approach(const std::string& name, const char* what,
                                  const std::function<bool(Engine::SceneObject&)>& accepts);
    // Presses the interaction button on the target through the HUD's button; a composite's menu is
    // answered with the stick towards the segment labelled `option` (none: a one-segment menu only)
    // before the release; then waits until the timed use ends. `name` names the target in errors.
    void HoldTarget(const std::string& name, const std::string& option);
    void Gather(const SessionStep& step);
    void UseBench(const SessionStep& step);
    void Interact(const SessionStep& step);
    // interact NAME Plant, then the item-transfer panel's fill button once.
    void Plant(const SessionStep& step);
    void Craft(const SessionStep& step);
    void WaitUntilCrafted();
    void TakeCrafted(const SessionStep& step);
    void Equip(const SessionStep& step);
    void Eat(const SessionStep& step);
    void Dump(const SessionStep& step);
    void Capture(const SessionStep& step);
    // "dump FILE" or "dump screens FILE".
    void DumpAny(const SessionStep& step);
    void DumpScreens(const SessionStep& step);
    // The UI driver's operations and the screen checks (ScreenActions.cpp).
    void DoubleClickPath(const SessionStep& step);
    void HoldPath(const SessionStep& step);
    void DragPath(const SessionStep& step);
    void TogglePath(const SessionStep& step);
    void SlidePath(const SessionStep& step);
    void TypePath(const SessionStep& step);
    void Expect(const SessionStep& step);
    void Build(const SessionStep& step);
    void Destroy(const SessionStep& step);
    // Clicks the HUD menu's button of the step's name through the UI driver.
    void OpenMenu(const SessionStep& step);
    // Clicks the "Close" button of the hint on screen through the UI driver.
    void CloseHint(const SessionStep& step);
    // "close hint" or "close": the player canvas's close button (refused unless it is the root screen).
    void CloseAny(const SessionStep& step);
    // Presses the player canvas's tab of the step's name through the UI driver.
    void PressTab(const SessionStep& step);
    // Interact with the place's "Sleep", confirm in the dialog, wait until the sleep has ended.
    // Ask the ads service for an ad of the placement; wait as long as the request may take.
    void WatchAd(const SessionStep& step);
    void SleepIn(const SessionStep& step);
    // Interact with the sign's "Read" and press the dialog's "Go".
    void Read(const SessionStep& step);
    // Interact with the boat's "Use", wait until the map screen is the top-level screen.
    void Board(const SessionStep& step);
    // Tap the named object on the shown map (or click its pointer).
    void SelectOnMap(const SessionStep& step);
    // The quest verbs and fishing (SessionRunnerQuestActions.cpp).
    void WaitUntilQuest(const SessionStep& step);
    // "take crafted" or "take reward ID".
    void TakeAny(const SessionStep& step);
    // The journal's info button of the quest's view, then its "TakeReward".
    void TakeReward(const SessionStep& step);
    // Faces the nearest object of the name with a drop module, casts with the attack action and pulls in
    // the first pull window; done when the fishing has finished.
    void Fish(const SessionStep& step);
    // Select the island on the map, press the panel's paddle (or drift) button, wait until the trip starts.
    void SailTo(const SessionStep& step);
    // Until the trip in progress reports its arrival.
    void WaitUntilArrived();
    // "restore cloud" or "skip cloud": "Ok" or "Cancel" on the start-up's "GAME PROGRESS" panel.
    void AnswerCloud(const SessionStep& step);
    // The developer canvas's quest test panel: set its quest, run the command of the label.
    void DeveloperQuest(const SessionStep& step);
    // Walk to the nearest living creature of the name, face it, swing N times (0: until it is dead).
    void Attack(const SessionStep& step);
    // A new slot's intro (SessionRunnerIntro.cpp): the look, the walk to the chest, its use; nothing once
    // the slot's intro is done.
    void PlayIntro(const SessionStep& step);
    // The chat verbs (SessionRunnerChatActions.cpp): type and send on the shown chat panel, wait until
    // its history holds a text, press a tab's add-friend button.
    void ChatSay(const SessionStep& step);
    void WaitUntilChat(const SessionStep& step);
    void ChatFriend(const SessionStep& step);
    void Buy(const SessionStep& step);
    // Pets (SessionRunnerPetActions.cpp): "Tame" on the creature, the item-transfer panel's fill button,
    // then until it is tamed; the inventory's "Summon" on the item's first stack, then until the pet stands.
    void TameCreature(const SessionStep& step);
    void SummonPet(const SessionStep& step);
    // The inventory grid (SessionRunnerInventoryActions.cpp), the inventory menu shown: click the first
    // slot view holding the item; then press "Use", "Split" or "Destroy" (and the dialog's confirm).
    void SelectItem(const SessionStep& step);
    void UseItem(const SessionStep& step);
    void SplitItem(const SessionStep& step);
    void DestroyItem(const SessionStep& step);
    void PressItemButton(const SessionStep& step, const char* which);
    // The crafting panel (SessionRunnerCraftActions.cpp): "select" on the map or in the recipe list; the
    // check panel's "Craft"; the take panel's "Take" when it shows.
    void SelectAny(const SessionStep& step);
    void SelectRecipe(const SessionStep& step);
    void StartCraft(const SessionStep& step);
    bool PressTakeIfShown();
    // "wait until rolled": the open roulette's roll.
    void WaitUntilRolled();
    // The daily bonus's screen (SessionRunnerDailyBonusActions.cpp).
    void TakeDailyBonus(const SessionStep& step);
    // The shop's screens (SessionRunnerShopScreenActions.cpp): a tab by name; the shop shown on the
    // item's tab and its listed slot (null when the scene has no shop screens), then its click and the
    // confirmation's "Buy"; the confirmation's "Open" of a bought box; the rate-us prompt's answer.
    void ShopTab(const SessionStep& step);
    Engine::SceneObject* ShowShopSlot(const ShopPivot& pivot);
    void PressShopSlot(const ShopPivot& pivot, Engine::SceneObject* slot);
    void OpenBox(const SessionStep& step);
    void RateUs(const SessionStep& step);
    void ClickShopTab(const std::string& name);
    ShopMenuUIController* ShopList() const;
    ShopTabsUIController* ShopTabs() const;

    Engine::Runtime& runtime_;
    Engine::SceneManager& scenes_;
    Settings settings_;
    Engine::UIDriver driver_;
    double startTime_ = 0.0;
    double lastRealtime_ = 0.0;
    Stats stats_;
    Engine::EventToken loadedToken_;
    Engine::EventToken savedToken_;  // save results
    Engine::EventToken loadedSlotToken_;
    bool inWait_ = false;
};

}  // namespace AppHost
