/*
 * Drives the hints from creation to save. OnCreate prepares the listener and the configuration and
 * asks for the hint scene, OnEnable connects saving, loading and the intro, and OnFrame then picks
 * at most one rule per frame. The list of shown messages is the central state: OnFrame and
 * CompleteTutorial add to it, CleanTutorial empties it, and loading a slot replaces it. The hint
 * window lives in a separately loaded scene, so code here has to cope with its absence.
 */
#include "Systems/HelperSystem/HelperController.h"

#include <algorithm>

#include "Architecture/Core/AbstractArchitectureManager.h"
#include "Architecture/Core/Model/ModelManager.h"
#include "Architecture/EventManager/EventManager.h"
#include "CommonCode/Packages/SceneLoader/LoadSceneRequest.h"
#include "CommonCode/Packages/SceneLoader/SceneLoaderModel.h"
#include "Game/Character/Input/GameInputProcessor.h"
#include "Game/Character/Player/PlayerObject.h"
#include "Game/Core/DataBase/DataBaseManager.h"
#include "Game/Core/SaveSystems/SaveController.h"
#include "Systems/HelperSystem/Actions/Tutorial/ActionTutorialPhase3.h"
#include "Systems/HelperSystem/Containers/HelperLinkedMessages.h"
#include "Systems/HelperSystem/HelperEventListener.h"
#include "Systems/HelperSystem/UI/Helper/HelperUIController.h"
#include "engine/log/Debug.h"
#include "engine/prefs/Prefs.h"
#include "engine/scenes/SceneManager.h"
#include "engine/serialization/XmlSerializer.h"

namespace HelperSystem {

using Data::MessageType;
using Save = Patterns::SaveSystems::SaveController;

namespace {
// The first three entries must stay in phase order, since IsTutorialPhaseShowed indexes them with
// phase - 1. The fourth counts only towards completing the tutorial.
constexpr MessageType kTutorial[] = {MessageType::TutorialPhase1, MessageType::TutorialPhase2,
                                     MessageType::TutorialPhase3, MessageType::TutorialCompleted};
}

bool HelperController::IsShowing() {
    auto* window = UIController();
    return window && window->IsShowing();
}

// Only a stored 1 reads as on; any other stored number reads as off.
bool HelperController::IsHelperEnabled() const { return Engine::Prefs::GetInt(HELPER_STATE, 1) == 1; }

void HelperController::SetIsHelperEnabled(bool value) { Engine::Prefs::SetInt(HELPER_STATE, value ? 1 : 0); }

// Searches only when no live window is cached. While none is loaded, each call searches again,
// which is how a window that arrives later is picked up.
UI::Helper::HelperUIController* HelperController::UIController() {
    if (!_uiController && Engine::Runtime::HasCurrent())
        _uiController = Engine::Runtime::Current().FindObjectOfType<UI::Helper::HelperUIController>();
    return _uiController.Get();
}

// Before OnCreate has built the configuration this warns and returns null instead of failing.
std::shared_ptr<Data::HelperMessageData> HelperController::GetConfiguration(MessageType messageType) const {
    if (_config) return _config->GetConfiguration(messageType);
    Engine::Debug::LogWarning("[HelperController] -> Config Notfound! " + Engine::TypeRegistry::EnumName(messageType),
                              this);
    return nullptr;
}

bool HelperController::IsShowed(MessageType messageType) const {
    return std::find(_showedMessages.begin(), _showedMessages.end(), messageType) != _showedMessages.end();
}

bool HelperController::IsTutorialComplete() const {
    return std::all_of(std::begin(kTutorial), std::end(kTutorial), [this](MessageType m) { return IsShowed(m); });
}

// Adds just the ids that are missing and leaves other progress alone. No action runs and neither
// completion event is raised.
void HelperController::CompleteTutorial() {
    Engine::Debug::Log("[Helper] Force - CompleteTutorial", this);
    for (MessageType m : kTutorial)
        if (!IsShowed(m)) _showedMessages.push_back(m);
}

namespace {
// Phase 1..3 of the intro; 0 for any other number.
int PhaseIndex(int phase) { return phase >= 1 && phase <= 3 ? phase : 0; }
}  // namespace

// The range check comes before the array access: phase 2 reads events[1], while 0 or 4 returns
// without reporting anything.
void HelperController::ReportTutorialPhase(int phase) {
    constexpr Data::HelperEventType events[] = {Data::HelperEventType::TutorialPhase1,
                                                Data::HelperEventType::TutorialPhase2,
                                                Data::HelperEventType::TutorialPhase3};
    auto* listener = EventListener();
    if (PhaseIndex(phase) == 0 || !listener) return;
    listener->AddEvent(events[phase - 1]);
}

// The && stops an invalid phase before it is used as an index; phase 0 would otherwise read
// element -1.
bool HelperController::IsTutorialPhaseShowed(int phase) const {
    return PhaseIndex(phase) != 0 && IsShowed(kTutorial[phase - 1]);
}

// Reads a static member of the phase 3 action, so it needs no action instance and is not tied to
// this controller.
bool HelperController::IsUseClicked() const { return Actions::Tutorial::ActionTutorialPhase3::isUseClicked; }

void HelperController::CompleteIntro() { CompleteTutorial(); }

// The listener is emptied together with the list, because events left over from before could make
// conditions hold again on the next frame.
void HelperController::CleanTutorial() {
    _showedMessages = {};
    if (auto* listener = EventListener()) listener->Clean();
}

// Shown messages are kept, so switching hints off and on does not replay them.
void HelperController::SetHelperState(bool isEnabled) {
    SetIsHelperEnabled(isEnabled);
    if (auto* listener = EventListener()) listener->Clean();
}

void HelperController::OnCreate() {
    AutoMonoSingleton::OnCreate();
    // The rest of the setup must run only for the surviving instance, or a duplicate would build a
    // second configuration and request the hint scene again.
    if (Owner() == nullptr || Instance() != this) return;  // a second copy destroyed itself
    if (_uiController) _uiController->HideMessage();
    _eventListener = Owner()->GetComponent<HelperEventListener>();
    // A controller made on first use has no scene-set listener or look action: it gets its own.
    if (!_eventListener) _eventListener = Owner()->AddComponent<HelperEventListener>();
    // Has to be settled before Initialize below, which passes the reference on to the phase 2
    // action. A reference set in the scene takes precedence over the player's.
    if (!lookInputAction.Get()) lookInputAction = PlayerLookAction();
    _config = std::make_unique<HelperConfig>();
    // The callback captures a Ref rather than this, so an action that reports after the controller
    // is gone has no effect.
    Engine::Ref<HelperController> self(this);
    _config->Initialize(
        [self](MessageType m) {
            if (auto* controller = self.Get()) controller->RaiseOnCompleteAction(m);
        },
        lookInputAction);
    LoadHelperScene();
}

// Subscribes before requesting the scene, so the load notification cannot be missed. If the loader
// model or the event bus is absent, the request is dropped with a log but the subscription stays,
// and a hint scene loaded by other means is still handled.
void HelperController::LoadHelperScene() {
    if (Engine::SceneManager::HasCurrent())
        sceneLoaded_ = Engine::SceneManager::Current().SceneLoaded.Add(this, &HelperController::OnSceneLoaded);
    auto* root = Architecture::Core::AbstractArchitectureManager::Instance();
    auto* models = root ? root->ModelManager() : nullptr;
    if (!models || !models->GetModel<Packages::SceneLoader::SceneLoaderModel>()) {
        Engine::Debug::LogWarning("[HelperController] -> !SceneLoader.Instance", this);
        return;
    }
    auto* bus = root->EventManager();
    if (!bus) {
        Engine::Debug::LogError("[HelperController] No event bus: the hint scene is not requested", this);
        return;
    }
    bus->PushEvent(Packages::SceneLoader::LoadSceneRequest(HELPER_SCENE_NAME, Engine::LoadSceneMode::Additive));
}

void HelperController::OnSceneLoaded(Engine::Scene& scene, Engine::LoadSceneMode /*mode*/) {
    // Other scenes pass through here too and must leave the subscription in place. The first load
    // of the hint scene removes it.
    if (scene.Name() != HELPER_SCENE_NAME) return;
    Engine::Debug::Log("[HelperController] -> SCENE LOADED", this);
    if (Engine::SceneManager::HasCurrent()) Engine::SceneManager::Current().SceneLoaded.Remove(sceneLoaded_);
    if (auto* window = UIController()) window->HideMessage();
}

// Gives an empty reference if the player, its input or the input asset is absent.
Engine::InputActionReference HelperController::PlayerLookAction() {
    auto* player = Game::Player::PlayerObject::Instance();
    auto* input = player ? player->Input.Get() : nullptr;
    if (!input || !input->InputAsset()) return {};
    return {input->InputAsset()->asset(), "Player/Look"};
}

void HelperController::OnEnable() {
    load_ = Save::OnLoad().Add(this, &HelperController::OnLoadHandler);
    save_ = Save::OnSave().Add(this, &HelperController::OnSaveHandler);
    Game::Cutscene::IIntroHints::Register(this);
}

// Mirrors OnEnable using the stored tokens; skipping a removal would leave a handler behind and
// add a second one on the next enable.
void HelperController::OnDisable() {
    Save::OnLoad().Remove(load_);
    Save::OnSave().Remove(save_);
    Game::Cutscene::IIntroHints::Unregister(this);
}

void HelperController::OnFrame() {
    // The switch takes effect only after the tutorial is complete; until then the rules run even
    // with hints off.
    if (IsTutorialComplete() && !IsHelperEnabled()) return;
    if (IsShowing()) return;
    // Without a window nothing is executed, so no message is marked shown before it could be
    // displayed.
    if (!UIController()) return;
    if (!_config || _showedMessages.size() == _config->Conditions().size()) return;
    for (const auto& condition : _config->Conditions()) {
        _tempCondition = condition.get();
        const MessageType message = condition->HelperMessageId();
        // The list is checked first, so IsAvailable is not called for a message already shown.
        if (IsShowed(message) || !condition->IsAvailable()) continue;
        // Reset for each condition, otherwise an action found for an earlier message would run for
        // this one.
        _tempAction = nullptr;
        for (const auto& action : _config->Actions())
            if (action->HelperMessageId() == message) {
                _tempAction = action.get();
                break;
            }
        // The message stays unshown and the walk goes on, so a rule without an action does not
        // hold up those behind it.
        if (!_tempAction) continue;
        // Runs before the message is recorded, so during Execute IsShowed still returns false for
        // it. An action that completes at once raises OnCompleteAction ahead of
        // OnCompleteCondition.
        _tempAction->Execute();
        _showedMessages.push_back(message);
        AddLinkedMessages(message);
        OnCompleteCondition.Raise(message);
        // One rule per frame; the next frame starts again from the head of the list.
        return;
    }
}

// None of the checks in OnFrame apply here, so this runs also while a hint shows or hints are
// switched off.
void HelperController::OnAfterFrame() {
    if (auto* listener = EventListener()) listener->CheckStats();
}

// Follows one level only: messages linked to a linked message are not added. OnCompleteCondition
// is not raised for the added ones, and ids already present are not duplicated.
void HelperController::AddLinkedMessages(MessageType message) {
    const auto* linked = Containers::HelperLinkedMessages::GetLinkedMessages(message);
    if (!linked) return;
    for (MessageType m : *linked)
        if (!IsShowed(m)) _showedMessages.push_back(m);
}

void HelperController::RaiseOnCompleteAction(MessageType messageType) { OnCompleteAction.Raise(messageType); }

// The slot number is not used; the store is fetched anew on each save.
void HelperController::OnSaveHandler(int /*slot*/) {
    auto prefs = Game::DataBase::DataBaseManager::DataBasePrefs();
    if (!prefs) {
        Engine::Debug::LogError("[HelperController] No key-value store: the hint progress is not saved", this);
        return;
    }
    prefs->WriteKey(LOCAL_HELPER_PROGRESS, Engine::XmlSerializer::Serialize(_showedMessages));
}

// Every failure, from an absent store to text that does not parse, ends with an empty list, so
// progress from the slot played before does not carry over. Events already received by the
// listener are not touched.
void HelperController::OnLoadHandler(int /*slot*/) {
    auto prefs = Game::DataBase::DataBaseManager::DataBasePrefs();
    std::string text;
    if (!prefs || !prefs->HasKey(LOCAL_HELPER_PROGRESS) || !prefs->TryGetKey(LOCAL_HELPER_PROGRESS, text) ||
        text.empty()) {
        _showedMessages = {};
        return;
    }
    auto loaded = Engine::XmlSerializer::Deserialize<std::vector<MessageType>>(text);
    if (loaded) {
        _showedMessages = loaded.TakeValue();
    } else {
        Engine::Debug::LogError("[HelperController] Cannot read " + LOCAL_HELPER_PROGRESS + ": " + loaded.Error(),
                                this);
        _showedMessages = {};
    }
    Engine::Debug::Log("[HelperController] Loaded -> " + text, this);
}

ENGINE_TYPE(HelperController, "HelperSystem.HelperController").Base<Engine::Component>();

}  // namespace HelperSystem
