/*
 * Decides on scene loads whether to open the rating window, and stores the player's answer in the
 * preferences. A matching scene leads to TryShow, which requires a finished tutorial, an elapsed
 * cooldown and an answer that is still open; Show then loads the window scene additively and
 * restarts the cooldown. SetState records the answer, while Hide only unloads the window. Events
 * and analytics go through the architecture's event bus and are dropped when there is none.
 */
#include "Systems/RateUs/RateUsController.h"

#include "Architecture/Core/AbstractArchitectureManager.h"
#include "Architecture/Core/Model/ModelManager.h"
#include "Architecture/EventManager/EventManager.h"
#include "CommonCode/Packages/SceneLoader/SceneLoaderExtension.h"
#include "CommonCode/Packages/SceneLoader/SceneLoaderModel.h"
#include "Services/ConcreteServices/Analytics/CompleteAnalyticsEvent.h"
#include "Systems/HelperSystem/HelperController.h"
#include "Systems/TimeManager/TimeManager.h"
#include "engine/core/Runtime.h"
#include "engine/log/Debug.h"
#include "engine/prefs/Prefs.h"
#include "engine/scenes/SceneManager.h"

namespace Systems::RateUs {

using Systems::TimeManager::TimeManager;

namespace {
Architecture::EventManager::EventManager* Bus() {
    auto* root = Architecture::Core::AbstractArchitectureManager::Instance();
    return root ? root->EventManager() : nullptr;
}
}  // namespace

RateUsState RateUsController::Answer() const {
    const int stored = Engine::Prefs::GetInt(WINDOW_STATE_KEY, 0);
    // The range is checked before the cast because the preferences can hold any integer: a stored
    // -1 reads as None, so the player can still be asked.
    if (stored < 0 || stored > static_cast<int>(RateUsState::Yes)) {
        Engine::Debug::LogWarning("[RateUsManager] Unknown stored answer " + std::to_string(stored) + ": read as None",
                                  this);
        return RateUsState::None;
    }
    return static_cast<RateUsState>(stored);
}

void RateUsController::SetAnswer(RateUsState state) {
    Engine::Prefs::SetInt(WINDOW_STATE_KEY, static_cast<int>(state));
    Engine::Prefs::Save();
}

bool RateUsController::IsAvailable() const {
    const RateUsState answer = Answer();
    // Only these two leave the question open; another stored answer stops TryShow from opening the
    // window again.
    return answer == RateUsState::None || answer == RateUsState::Later;
}

bool RateUsController::IsInitialized() {
    // Despite its name this also starts the initial delay, on the first call only. Later calls
    // just return true, so they cannot overwrite a cooldown set by AddTimer.
    if (!_isInitialized) {
        _isInitialized = true;
        _cooldownTime = (TimeManager::RuntimeTime() + Engine::TimeSpan::FromMinutes(INIT_SHOW_DELAY)).Ticks();
        Engine::Debug::Log("[RateUsManager] -> Inited", this);
    }
    return true;
}

// The comparison is strict: with a stamp of 100 ticks, tick 100 still waits and tick 101 passes.
bool RateUsController::IsCooldowned() const { return _cooldownTime < TimeManager::RuntimeTime().Ticks(); }

void RateUsController::OnEnable() {
    if (!Engine::SceneManager::HasCurrent()) return;
    sceneToken_ = Engine::SceneManager::Current().SceneLoaded.Add(
        this, [this](Engine::Scene& scene, Engine::LoadSceneMode) { OnSceneLoaded(scene.Name()); });
}

void RateUsController::OnDisable() {
    if (Engine::SceneManager::HasCurrent()) Engine::SceneManager::Current().SceneLoaded.Remove(sceneToken_);
}

void RateUsController::OnSceneLoaded(const std::string& sceneName) {
    // Runs for every loaded scene, whatever its name, so the delay counts from the first load seen
    // and the stamp is set before TryShow reads it.
    IsInitialized();
    // A case-sensitive substring match: "Island_2" qualifies, "island" does not.
    if (sceneName.find("Island") != std::string::npos || sceneName.find("Menu") != std::string::npos) TryShow();
}

void RateUsController::TryShow() {
    // No hint controller counts as a finished tutorial.
    auto* hints = Engine::Runtime::HasCurrent()
                      ? Engine::Runtime::Current().FindObjectOfType<::HelperSystem::HelperController>()
                      : nullptr;
    const bool tutorialDone = !hints || hints->IsTutorialComplete();
    if (tutorialDone && IsCooldowned() && IsAvailable()) Show();
}

void RateUsController::Show() {
    if (auto* bus = Bus()) bus->PushEvent(ShowEvent{});
    LoadWindow();
    ++shown_;
    // The cooldown restarts on showing, not on answering, so a window closed without an answer
    // also waits COOLDOWN_TIME minutes before it can return.
    AddTimer();
    PushAnalytics("Open", "true");
}

void RateUsController::AddTimer() {
    _cooldownTime = (TimeManager::RuntimeTime() + Engine::TimeSpan::FromMinutes(COOLDOWN_TIME)).Ticks();
}

void RateUsController::Hide() {
    UnloadWindow();
    PushAnalytics("Open", "false");
}

void RateUsController::SetState(RateUsState state) {
    // Stored before the event goes out, so a handler of RatedEvent that asks for Answer() gets the
    // new one.
    SetAnswer(state);
    if (auto* bus = Bus()) bus->PushEvent(RatedEvent(state));
    PushAnalytics("Answer", Engine::TypeRegistry::EnumName(state));
}

void RateUsController::LoadWindow() {
    auto* root = Architecture::Core::AbstractArchitectureManager::Instance();
    auto* models = root ? root->ModelManager() : nullptr;
    auto* loader = models ? models->GetModel<Packages::SceneLoader::SceneLoaderModel>() : nullptr;
    Packages::SceneLoader::SceneLoaderExtension::LoadScene(loader, WindowScene, Engine::LoadSceneMode::Additive, false,
                                                           false);
}

void RateUsController::UnloadWindow() {
    // The check lets Hide be called when the window scene is not loaded; the closing analytics
    // event is still sent.
    if (Engine::SceneManager::HasCurrent() && Engine::SceneManager::Current().IsLoaded(WindowScene))
        Engine::SceneManager::Current().UnloadSceneAsync(WindowScene);
}

void RateUsController::PushAnalytics(const char* parameter, const std::string& value) {
    using Services::ConcreteServices::Analytics::AnalyticsParam;
    using Services::ConcreteServices::Analytics::CompleteAnalyticsEvent;
    if (auto* bus = Bus()) bus->PushEvent(CompleteAnalyticsEvent(AnalyticsEvent, {AnalyticsParam(parameter, value)}));
}

}  // namespace Systems::RateUs
