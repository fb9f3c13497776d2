#pragma once
// The "GAME PROGRESS" panel of the start-up: shown while fetched cloud copies wait, it offers to
// restore them (Ok: the controller's ApplyFetchedData) or to leave the device as it is (Cancel:
// SkipFetchedData). Either way the loader reports that nothing waits and the panel hides.
//
// Its texts and slots are set in the scene; every text is looked up through the localization.
#include "Architecture/Core/View/UIController.h"
#include "CommonCode/Portable/UI/UISlot/SimpleUISlot.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace Packages::Cloud {

class CloudLoaderController;

class CloudLoaderUIController : public Architecture::Core::View::UIController {
public:
    using SimpleUISlot = Patterns::Portable::UI::UISlot::SimpleUISlot;

    Engine::Ref<CloudLoaderController> controller;
    Engine::Ref<Engine::Text> title;
    Engine::Ref<Engine::Text> message;
    Engine::Ref<SimpleUISlot> buttonOk;
    Engine::Ref<SimpleUISlot> buttonCancel;

    void ShowFetchingDialog(bool isFetched);
    // Hides the panel and both buttons.
    void Clear();
    // Shows the panel with the fetching message when it is not shown.
    void DisplayFetch(bool state);
    // Fills the small dialog with the restoring notice; shown or hidden as `state`.
    void Show(bool state);

    void OnEnable() override;
    void OnDisable() override;

private:
    // Shows the slot with the localized caption and `action` on its click.
    void ShowButton(SimpleUISlot* slot, const std::string& caption, void (CloudLoaderController::*action)());
    Engine::EventToken stateToken_, fetchingToken_;
};

}  // namespace Packages::Cloud
