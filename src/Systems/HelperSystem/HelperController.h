#pragma once
// The hint engine's rule runner and the owner of its progress. Once a frame, while no hint shows,
// the first condition (in list order) whose message was not shown and which holds has the first
// action of that message run; the message (and its linked ones) joins the shown list. The shown
// list goes with the save slot under "helperLocalProgress"; the tutorial is complete when its four
// messages are in it.
#include <memory>
#include <string>
#include <vector>

#include "CommonCode/Patterns/Singletons/AutoMonoSingleton.h"
#include "Game/Cutscene/IIntroHints.h"
#include "Systems/HelperSystem/HelperConfig.h"
#include "Systems/HelperSystem/HelperEventListener.h"
#include "Systems/HelperSystem/UI/Helper/HelperUIController.h"
#include "engine/core/Scene.h"
#include "engine/events/Event.h"
#include "engine/input/InputActionReference.h"
#include "engine/scenes/SceneOperation.h"

namespace HelperSystem {

// While enabled it is the hint engine of the new-game intro (IIntroHints).
class HelperController : public Patterns::Portable::Singletons::AutoMonoSingleton<HelperController>,
                         public Game::Cutscene::IIntroHints {
public:
    static inline const std::string HELPER_SCENE_NAME = "HelperInterface";
    static inline const std::string HELPER_STATE = "helper_state";
    static inline const std::string LOCAL_HELPER_PROGRESS = "helperLocalProgress";

    // Scene data: the look action handed to the look phase.
    Engine::InputActionReference lookInputAction;

    // Raised after a message was chosen and its action ran.
    Engine::Event<Data::MessageType> OnCompleteCondition;
    // Raised when an action reports completion.
    Engine::Event<Data::MessageType> OnCompleteAction;

    // The hint window is known and shows a view.
    bool IsShowing();
    // The device switch "helper_state" (missing reads as on).
    bool IsHelperEnabled() const;
    // The known hint window while it lives, else the first loaded one; null when none is loaded.
    UI::Helper::HelperUIController* UIController();
    HelperEventListener* EventListener() const { return _eventListener.Get(); }
    // The message's presentation row; none logs a warning and gives null.
    std::shared_ptr<Data::HelperMessageData> GetConfiguration(Data::MessageType messageType) const;
    const HelperConfig* Config() const { return _config.get(); }

    bool IsShowed(Data::MessageType messageType) const;
    const std::vector<Data::MessageType>& ShowedMessages() const { return _showedMessages; }
    bool IsTutorialComplete() const;
    // Marks the four tutorial messages shown (each once).
    void CompleteTutorial();
    // Forgets every shown message and every received event.
    void CleanTutorial() override;
    // The intro's phases 1..3: their events to the listener, their messages, the phase-3 use click.
    void ReportTutorialPhase(int phase) override;
    bool IsTutorialPhaseShowed(int phase) const override;
    bool IsUseClicked() const override;
    void CompleteIntro() override;
    // Writes the device switch and forgets every received event.
    void SetHelperState(bool isEnabled);
    // The current player's "Look" action (empty without a player).
    static Engine::InputActionReference PlayerLookAction();

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;
    void OnAfterFrame() override;

private:
    void LoadHelperScene();
    void OnSceneLoaded(Engine::Scene& scene, Engine::LoadSceneMode mode);
    void RaiseOnCompleteAction(Data::MessageType messageType);
    void ClearShowedMessages() { _showedMessages = {}; }
    void SetIsHelperEnabled(bool value);
    void AddLinkedMessages(Data::MessageType message);
    void OnSaveHandler(int slot);
    void OnLoadHandler(int slot);

    std::unique_ptr<HelperConfig> _config;
    std::vector<Data::MessageType> _showedMessages;
    Engine::Ref<UI::Helper::HelperUIController> _uiController;
    // Owned by _config, which lives as long as this controller.
    AbstractHelperCondition* _tempCondition = nullptr;
    AbstractHelperAction* _tempAction = nullptr;
    Engine::Ref<HelperEventListener> _eventListener;
    Engine::EventToken save_, load_, sceneLoaded_;
};

}  // namespace HelperSystem
