/*
 * Plays a script's steps one after another, each through the method its verb points to, and steps
 * the game's frames whenever a step has to wait. WaitFor and Pass both loop on Frame, which is
 * where a quit request and the overall time limit are noticed. Trouble travels as exceptions:
 * StepFailed when a step cannot be done, Stop when the session has to end, and Run turns both into
 * a SessionOutcome. Beside this, event handlers registered in the constructor collect the
 * statistics, with inWait_ deciding which saves count as autosaves.
 */
#include "SessionRunner.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <exception>
#include <thread>

#include "CodeLinked/ApplicationLoaders/PrivacyPolicyUIController.h"
#include "CodeLinked/ApplicationLoaders/ProjectManager.h"
#include "CodeLinked/ApplicationLoaders/ServerChooseUIController.h"
#include "CodeLinked/ApplicationLoaders/ServerManager.h"
#include "CommonCode/Portable/Controlls/DPIVector2Processor.h"
#include "CommonCode/Portable/Controlls/StickControl.h"
#include "CommonCode/Portable/Controlls/TouchpadControl.h"
#include "CommonCode/Portable/UI/Buttons/GameButton.h"
#include "Game/Character/Input/GameInputProcessor.h"
#include "Game/Character/Humanoid/HumanoidController.h"
#include "Game/Character/Player/PlayerObject.h"
#include "Game/PlayerSpawn/PlayerSpawnController.h"
#include "Game/Core/SaveSystems/SaveController.h"
#include "HelperSceneContent.h"
#include "IslandSceneContent.h"
#include "Systems/SeamlessWorld/LocationManager.h"
#include "Services/ConcreteServices/Native/Authentication/AuthenticationManager.h"
#include "Wrappers/Login/LoginUIController.h"
#include "engine/core/Clock.h"
#include "engine/core/SceneObject.h"
#include "engine/input/InputSystem.h"
#include "engine/io/App.h"
#include "engine/log/Debug.h"
#include "engine/text/Invariant.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"

namespace AppHost {

using CodeLinked::ApplicationLoaders::PrivacyPolicyUIController;
using CodeLinked::ApplicationLoaders::ProjectManager;
using CodeLinked::ApplicationLoaders::ServerChooseUIController;
using CodeLinked::ApplicationLoaders::ServerManager;
using Patterns::SaveSystems::SaveController;

namespace {

// A null object counts as not shown, so lookups can be passed in unchecked.
bool Shown(const Engine::SceneObject* object) { return object && object->ActiveInHierarchy(); }

template <class T>
T* Find(Engine::Runtime& runtime) {
    return runtime.FindObjectOfType<T>();
}

// One decimal place: 120 becomes "120.0 s".
std::string Seconds(double s) { return Engine::Invariant::FormatFixed(s, 1) + " s"; }

}  // namespace

SessionRunner::SessionRunner(Engine::Runtime& runtime, Engine::SceneManager& scenes, Settings settings)
    : runtime_(runtime), scenes_(scenes), settings_(settings), driver_(settings.frameDelta) {
    // The zero point of GameSeconds: time the runtime had counted before the runner was made does
    // not use up the time limit.
    startTime_ = runtime_.Time().unscaledTime;
    lastRealtime_ = Engine::Clock::Source().MonotonicSeconds();
    // Records a scene's first load only; repeated loads and names the scene manager cannot load
    // are ignored.
    auto visit = [this](const std::string& name, double wallMs) {
        if (!scenes_.CanLoad(name)) return;
        for (const SceneVisit& seen : stats_.scenes)
            if (seen.name == name) return;
        stats_.scenes.push_back({name, wallMs});
    };
    // Scenes loaded before the runner existed raise no event here, so they are entered by hand
    // with a time of 0.
    for (Engine::Scene* scene : scenes_.LoadedScenes()) visit(scene->Name(), 0.0);
    // Takes a copy of visit, because the local one is gone by the time the event fires.
    loadedToken_ = scenes_.SceneLoaded.Add([this, visit](Engine::Scene& scene, Engine::LoadSceneMode) {
        visit(
            scene.Name(),
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - settings_.wallStart).count());
    });
    savedToken_ = SaveController::OnSaveResult().Add([this](const Patterns::SaveSystems::SaveResult& result) {
        if (!result.saved) {
            // The post-increment compares the old count: the first failure sees 0 and stores its
            // reason, later ones only add to the count.
            if (stats_.failedSaves++ == 0) stats_.firstSaveProblem = result.problem;
            return;
        }
        ++stats_.saves;
        // Autosaves are a subset of saves: with three commits, one of them during a wait, the
        // counts are 3 and 1.
        if (inWait_) ++stats_.autoSaves;
    });
    loadedSlotToken_ = SaveController::OnLoadFinished().Add([this] { ++stats_.loads; });
}

// The handlers hold a pointer to this runner, so they must come off before it dies; the save
// events are reached through static accessors and do not go away with it.
SessionRunner::~SessionRunner() {
    scenes_.SceneLoaded.Remove(loadedToken_);
    SaveController::OnSaveResult().Remove(savedToken_);
    SaveController::OnLoadFinished().Remove(loadedSlotToken_);
}

// Built on unscaled time, so the game's time scale does not stretch the time-outs and limits
// measured with it.
double SessionRunner::GameSeconds() const { return runtime_.Time().unscaledTime - startTime_; }

void SessionRunner::Frame() {
    if (settings_.realtime) {
        // Paced to the wall clock: each frame gets the real time since the last one.
        const double period = settings_.frameDelta;
        double now = Engine::Clock::Source().MonotonicSeconds();
        // Sleeps off what is left of the period: with a period of 0.02 s and 0.005 s spent, it
        // sleeps about 0.015 s. A frame that already took longer is not delayed further.
        if (const double spent = now - lastRealtime_; spent < period) {
            std::this_thread::sleep_for(std::chrono::duration<double>(period - spent));
            now = Engine::Clock::Source().MonotonicSeconds();
        }
        runtime_.Step(static_cast<float>(now - lastRealtime_));
        // This is the time read before the step, so the step's own duration counts towards the
        // next frame's period.
        lastRealtime_ = now;
    } else {
        runtime_.Step(settings_.frameDelta);
    }
    // Tested before the limit, so a quit on the very frame that reaches the limit still ends with
    // Ok.
    if (runtime_.QuitRequested()) throw Stop{ExitCode::Ok, "the game quit"};
    if (GameSeconds() >= settings_.timeLimitSeconds)
        throw Stop{ExitCode::TimeLimit, "the game-time limit of " + Seconds(settings_.timeLimitSeconds) + " ran out"};
}

// The condition is tested before the first frame, so one that already holds costs no frame, and
// again after the last frame, before the time-out is looked at. The overall limit or a quit can
// still end the wait through an exception from Frame.
bool SessionRunner::WaitFor(const std::function<bool()>& condition) {
    const double until = GameSeconds() + settings_.stepTimeoutSeconds;
    while (!condition()) {
        if (GameSeconds() >= until) return false;
        Frame();
    }
    return true;
}

bool SessionRunner::SceneLoaded(const std::string& name) const {
    for (Engine::Scene* scene : scenes_.LoadedScenes())
        if (scene->Name() == name && scene->IsLoaded()) return true;
    return false;
}

// The start-up sequencer is gone (its scene was left) or has raised its completion.
bool SessionRunner::StartUpPassed() const { return Find<ProjectManager>(runtime_) == nullptr; }

std::string SessionRunner::TimedOut() const {
    std::string text = " within " + Seconds(settings_.stepTimeoutSeconds);
    const auto* startUp = Find<ProjectManager>(runtime_);
    // The gate is named only when a start-up object exists, is running and reports a gate;
    // otherwise the text is the plain time-out.
    if (!startUp || !startUp->IsRunning() || startUp->Gate().empty()) return text;
    text += "; the start-up waits at the " + startUp->Gate() + " gate";
    if (const std::string why = startUp->GateProblem(); !why.empty()) text += ": " + why;
    return text;
}

// The stick the session moves with: the HUD's on-screen stick (a virtual gamepad's left stick), else
// the gamepad's left stick itself. "Move" reads both.
void SessionRunner::SendStick(const Engine::Vector2& value) {
    // Looked up again on each call, since the HUD may come and go between steps. A stick without a
    // device cannot pass the value on, so the gamepad takes it.
    auto* stick = Engine::Runtime::Current().FindObjectOfType<Patterns::Portable::Controlls::StickControl>();
    if (stick && stick->Device())
        stick->SendValueToControl(value);
    else
        Engine::InputSystem::Current().GetGamepad().SetVector2("leftStick", value);
}

namespace {

// The look's device delta (the HUD's touch pad, else the pen) that the look module turns into
// `degrees`: "Look" inverts y, the module scales by its sensitivity over the screen's density.
void SendLook(const Engine::Vector2& degrees, const Game::Character::Input::LookInputModule& look) {
    // Runs the sensitivity through the density scaling to get the degrees that one raw unit turns.
    // It is the divisor below, so the caller must have checked that the sensitivity is above 0.
    const float perUnit =
        Patterns::Portable::Controlls::DPIVector2Processor::Process({look.LookSensitivity(), 0.0f}, nullptr).x;
    // With 0.25 degrees per unit, a look of (90, 10) degrees is sent as (360, -40).
    const Engine::Vector2 raw(degrees.x / perUnit, -degrees.y / perUnit);
    auto* pad = Engine::Runtime::Current().FindObjectOfType<Patterns::Portable::Controlls::TouchpadControl>();
    if (pad && pad->Device())
        pad->SendValueToControl(raw);
    else
        Engine::InputSystem::Current().GetPen().SetVector2("delta", raw);
}

}  // namespace

// Null both when there is no player and when the player has no controller yet, so callers need one
// test.
Game::Character::Humanoid::HumanoidController* SessionRunner::PlayerController() {
    auto* player = Game::Player::PlayerObject::Instance();
    return player ? player->HumanoidController.Get() : nullptr;
}

void SessionRunner::Click(Engine::SceneObject* object, const std::string& what) {
    // Callers pass null for an unset reference and leave the error to this line.
    if (!object) throw StepFailed{what + " is missing from the scene"};
    if (!driver_.Click(*object))
        throw StepFailed{"could not click " + what + " (" + Engine::UIDriver::PathOf(*object) + ")"};
}

// Zero or negative seconds step no frame. The 1e-9 absorbs rounding in the summed clock: at
// 4.9999999995 a target of 5 counts as reached, which saves a surplus frame.
void SessionRunner::Pass(double seconds) {
    const double until = GameSeconds() + seconds;
    while (GameSeconds() + 1e-9 < until) Frame();
}

void SessionRunner::Execute(const SessionStep& step) {
    // The verb and its method pointer are both needed for the call below, so a step lacking either
    // fails here instead of being called through null.
    if (!step.verb || !step.verb->play) throw StepFailed{"the step was not read from a script"};
    (this->*step.verb->play)(step);
}

void SessionRunner::ClickPath(const SessionStep& step) {
    // The path is resolved anew on each test, so an object that appears or is replaced during the
    // wait is found. One without a Selectable is ready as soon as it is shown; otherwise it must
    // be interactable too.
    auto ready = [&] {
        Engine::SceneObject* object = runtime_.FindByPath(step.argument);
        if (!Shown(object)) return false;
        auto* selectable = object->GetComponent<Engine::Selectable>();
        return !selectable || selectable->IsInteractable();
    };
    if (!WaitFor(ready)) throw StepFailed{"nothing to click at " + step.argument + TimedOut()};
    if (!driver_.Click(step.argument)) throw StepFailed{"could not click " + step.argument};
}

void SessionRunner::Choose(const SessionStep& step) {
    // Besides the slot kind, only ChooseSignIn gives true; other kinds mean incognito.
    if (step.kind == SessionStep::Kind::ChooseSlot)
        ChooseSlot(step.slot);
    else
        ChooseSignInChoice(step.kind == SessionStep::Kind::ChooseSignIn);
}

void SessionRunner::ChooseSignInChoice(bool signIn) {
    // Looked up once. Without a login controller passed() holds at once, and the step ends with a
    // log line instead of a time-out.
    auto* login = Find<Wrappers::Login::LoginUIController>(runtime_);
    // Asked: the panel shows and no choice is recorded (a restored one may still be signing in).
    auto asked = [&] {
        auto data = Wrappers::Login::LoginUIController::Data();
        return login && Shown(login->_panel.Get()) &&
               (!data ||
                data->IsIncognito == Services::ConcreteServices::Native::Authentication::AuthenticationState::None);
    };
    auto passed = [&] { return !login || login->IsDone() || StartUpPassed(); };
    if (!WaitFor([&] { return asked() || passed(); }))
        throw StepFailed{"the start-up did not ask to sign in" + TimedOut()};
    // Tests the question again, because the wait also ends when the start-up has moved on. If both
    // hold, the question is answered.
    if (!asked()) {
        Engine::Debug::Log("[Session] sign-in was not asked");
        return;
    }
    if (signIn)
        Click(login->PlatformButton(), "the sign-in button");
    else
        Click(login->_incognitoButton ? login->_incognitoButton->Owner() : nullptr, "the incognito button");
}

void SessionRunner::ChooseSlot(int slotNumber) {
    auto* chooser = Find<ServerChooseUIController>(runtime_);
    if (!chooser) throw StepFailed{"there is no slot chooser in the scene"};
    // The second condition ends the wait early when the server manager is already initialised, so
    // that case gets its own error below instead of a time-out.
    if (!WaitFor([&] { return chooser->IsActive() || ServerManager::IsInited(); }))
        throw StepFailed{"the slot chooser was not shown" + TimedOut()};
    if (!chooser->IsActive()) throw StepFailed{"a slot was chosen already"};
    // Slots count from 1 and handlers from 0: slot 1 reads handlers[0], and with three handlers
    // slot 4 is refused. Only the upper end is tested here, so the number passed in must be at
    // least 1.
    if (slotNumber > static_cast<int>(chooser->handlers.size()) || !chooser->handlers[slotNumber - 1])
        throw StepFailed{"the slot chooser has no slot " + std::to_string(slotNumber)};
    auto* slot = chooser->handlers[slotNumber - 1]->Owner();
    auto* button = slot->GetComponentInChildren<Patterns::Portable::UI::Buttons::GameButton>(true);
    // Clicks the slot's inner button when it is wired, else the slot object itself.
    Click(button && button->button ? button->button->Owner() : slot, "slot " + std::to_string(slotNumber));
    Click(chooser->connectButton ? chooser->connectButton->Owner() : nullptr, "the connect button");
    // The clicks going through does not prove the choice took effect, so the current save id is
    // compared: asking for slot 2 while slot 1 stays current fails the step.
    if (SaveController::GlobalSaveId() != slotNumber)
        throw StepFailed{"slot " + std::to_string(slotNumber) + " was not taken (slot " +
                         std::to_string(SaveController::GlobalSaveId()) + " is current)"};
}

void SessionRunner::AcceptPrivacy(const SessionStep& /*step*/) {
    auto* privacy = Find<PrivacyPolicyUIController>(runtime_);
    auto asked = [&] { return privacy && privacy->IsActive(); };
    // A missing panel, consent given earlier or a finished start-up each make this step a logged
    // no-op.
    auto passed = [&] { return !privacy || PrivacyPolicyUIController::IsAgreed() || StartUpPassed(); };
    if (!WaitFor([&] { return asked() || passed(); }))
        throw StepFailed{"the start-up did not ask for privacy consent" + TimedOut()};
    if (!asked()) {
        Engine::Debug::Log("[Session] privacy consent was not asked");
        return;
    }
    // The toggle is ticked before the close button is clicked, and only when it is shown and still
    // off; a missing or hidden one is passed over.
    if (auto* toggle = privacy->ReadToggle.Get(); toggle && Shown(toggle->Owner()) && !toggle->IsOn())
        if (!driver_.SetToggle(*toggle->Owner(), true)) throw StepFailed{"could not tick the privacy toggle"};
    Click(privacy->CloseButton ? privacy->CloseButton->Owner() : nullptr, "the privacy close button");
}

void SessionRunner::Wait(const SessionStep& step) {
    using Kind = SessionStep::Kind;
    // These five kinds leave for their own methods before inWait_ is set below.
    if (step.kind == Kind::WaitUntilCrafted) return WaitUntilCrafted();
    if (step.kind == Kind::WaitUntilQuest) return WaitUntilQuest(step);
    if (step.kind == Kind::WaitUntilArrived) return WaitUntilArrived();
    if (step.kind == Kind::WaitUntilChat) return WaitUntilChat(step);
    if (step.kind == Kind::WaitUntilRolled) return WaitUntilRolled();
    // An unknown scene name can never come true, so it fails at once instead of using up the step
    // time-out.
    if (step.kind == Kind::WaitUntilScene && !scenes_.CanLoad(step.argument))
        throw StepFailed{"there is no scene named " + step.argument};
    // Cleared at the end of this method on success. When a wait throws, that line is skipped and
    // Run's handlers clear the flag instead.
    inWait_ = true;  // the saves meanwhile are autosaves
    if (step.kind == Kind::Wait) {
        Pass(step.seconds);
    } else if (step.kind == Kind::WaitUntilScene) {
        if (!WaitFor([&] { return SceneLoaded(step.argument); }))
            throw StepFailed{"scene " + step.argument + " was not loaded" + TimedOut()};
    } else if (step.kind == Kind::WaitUntilIsland) {
        auto reported = [&] {
            const auto& islands = Content::Scenes::IslandSceneContent::ReportedIslands();
            return std::find(islands.begin(), islands.end(), step.argument) != islands.end();
        };
        if (!WaitFor(reported)) throw StepFailed{"island " + step.argument + " was not loaded" + TimedOut()};
    } else if (step.kind == Kind::WaitUntilHint) {
        // Checked before waiting, so a misspelt hint fails immediately.
        if (!Content::Scenes::HelperSceneContent::IsHintName(step.argument))
            throw StepFailed{"there is no hint named " + step.argument};
        auto showing = [&] { return Content::Scenes::HelperSceneContent::IsHintShowing(step.argument); };
        if (!WaitFor(showing)) throw StepFailed{"hint " + step.argument + " was not shown" + TimedOut()};
    } else if (step.kind == Kind::WaitUntilIslandsLoaded) {
        auto done = [] {
            auto* manager = Systems::Seamless_World::LocationManager::Instance();
            // A missing manager counts as not done, so the wait also covers the time until it
            // exists.
            return manager && manager->ToLoadCount() == 0;
        };
        if (!WaitFor(done)) throw StepFailed{"islands were still loading" + TimedOut()};
    } else if (!WaitFor([] {
                   // The spawned player, not the new-game intro's character.
                   auto* spawn = Game::PlayerSpawn::PlayerSpawnController::Instance();
                   // The spawn controller decides when there is one; without it, an existing
                   // player object is enough.
                   return spawn ? spawn->IsPlayerSpawned() : Game::Player::PlayerObject::HasInstance();
               })) {
        throw StepFailed{"no player was created" + TimedOut()};
    }
    inWait_ = false;
}

void SessionRunner::AdvanceClock(const SessionStep& step) {
    // The cast gives null for a clock source that cannot be moved by hand; the real-time setting
    // is refused as well.
    auto* clock = dynamic_cast<Engine::TestClockSource*>(&Engine::Clock::Source());
    if (settings_.realtime || !clock)
        throw StepFailed{"advance clock needs the simulated clock; it is refused with --realtime"};
    clock->Advance(step.seconds);
    Engine::Debug::Log("[Session] the device clock moved " + Seconds(step.seconds) + " forward");
}

void SessionRunner::Move(const SessionStep& step) {
    // The stick is held through the input devices for the duration; the player's input processor
    // reads it every frame and moves the body, running.
    if (!PlayerController()) throw StepFailed{"there is no player to move"};
    SendStick(Engine::Vector2(step.x, step.y));
    // Frame can throw in the middle of the hold, on a quit or the time limit. The stick is centred
    // before rethrowing, or it would stay deflected in the input system.
    try {
        Pass(step.seconds);
    } catch (...) {
        SendStick(Engine::Vector2());
        throw;
    }
    SendStick(Engine::Vector2());
}

void SessionRunner::Look(const SessionStep& step) {
    // One frame of the look's device delta that the processor turns into these degrees.
    auto* player = Game::Player::PlayerObject::Instance();
    auto* input = player ? player->Input.Get() : nullptr;
    if (!PlayerController() || !input || !input->LookModule()) throw StepFailed{"there is no player to turn"};
    // Written as a negated comparison so that NaN is refused along with 0 and negative values;
    // SendLook divides by a figure derived from this.
    if (!(input->LookModule()->LookSensitivity() > 0.0f))
        throw StepFailed{"the look sensitivity is not above 0: no look input turns the player"};
    SendLook(Engine::Vector2(step.x, step.y), *input->LookModule());
    Frame();
}

void SessionRunner::Press(const SessionStep& step) {
    if (!driver_.PressKey(step.argument)) throw StepFailed{"could not press " + step.argument};
}

void SessionRunner::Save(const SessionStep& /*step*/) {
    auto playing = [] {
        auto* save = SaveController::Instance();
        return save && save->IsPlaying();
    };
    if (!WaitFor(playing)) throw StepFailed{"no slot is being played" + TimedOut()};
    // An exception from the save does not decide the step; the recorded result read afterwards
    // does, so throwing and quietly failing saves end the same way.
    try {
        SaveController::Instance()->SaveAll(SaveController::GlobalSaveId());
    } catch (const std::exception&) {
        // Logged by the save; its result says why.
    }
    // No result at all counts as a failure with an empty reason. Stop is thrown rather than
    // StepFailed, so that the session ends with the SaveFailed code.
    const auto& result = SaveController::LastSaveResult();
    if (!result || !result->saved)
        throw Stop{ExitCode::SaveFailed, "the save failed: " + (result ? result->problem : std::string())};
}

void SessionRunner::Quit(const SessionStep& /*step*/) {
    Engine::App::Quit();
    // Ends the script right here, without stepping a frame for the game to see the request. The
    // empty message sets a scripted quit apart from "the game quit" in Frame.
    throw Stop{ExitCode::Ok, ""};
}

// Stops at the first step that throws; later steps are not played. Exceptions other than
// StepFailed and Stop pass through to the caller.
SessionOutcome SessionRunner::Run(const SessionScript& script) {
    for (const SessionStep& step : script.steps) {
        try {
            Engine::Debug::Log("[Session] " + std::to_string(step.line) + ": " + step.text);
            Execute(step);
        } catch (const StepFailed& failed) {
            inWait_ = false;
            // Reads like "demo.txt:12: click Menu/Play: could not click Menu/Play": source, line,
            // the step's text, then the reason.
            return {ExitCode::StepFailed,
                    script.source + ":" + std::to_string(step.line) + ": " + step.text + ": " + failed.message};
        } catch (const Stop& stop) {
            inWait_ = false;
            // An Ok stop is not an error, so its message goes out without the script position.
            if (stop.code == ExitCode::Ok) return {ExitCode::Ok, stop.message};
            return {stop.code,
                    script.source + ":" + std::to_string(step.line) + ": " + step.text + ": " + stop.message};
        }
    }
    // The default outcome, Ok with an empty message, means that the script ran to its end; an
    // empty script gives it too.
    return {};
}

}  // namespace AppHost
