/*
 * Keeps the build buttons in step with the placement state and with three selections, and forwards
 * presses to the build controllers. Subscribe() first copies the current states onto the buttons,
 * then listens for changes; Unsubscribe() undoes this with the stored tokens and references. The
 * controllers are looked up again on each press, so a press does nothing while the hub or the
 * needed controller is absent.
 */
#include "Game/Core/BuildSystem/UI/BuildInputUIController.h"

#include "Game/Core/BuildSystem/BuildController.h"

namespace Scripts::Game::Core::BuildSystem::UI {

namespace {

// Switches the object that carries the button, not just the button component. A reference that
// yields no button is skipped.
void Show(const Engine::Ref<Engine::Button>& button, bool state) {
    if (auto* b = button.Get()) b->Owner()->SetActive(state);
}

void Interactable(const Engine::Ref<Engine::Button>& button, bool state) {
    if (auto* b = button.Get()) b->SetInteractable(state);
}

}  // namespace

::Game::BuildSystem::BuildController* BuildInputUIController::BuildController() {
    return ::Game::BuildSystem::BuildController::Instance();
}

::Game::BuildSystem::ConstructController* BuildInputUIController::ConstructController() {
    auto* hub = BuildController();
    return hub ? hub->ConstructController() : nullptr;
}

void BuildInputUIController::OnBuildState(::Game::BuildSystem::PlacingDataPtr placingData) {
    // Only the presence of placing data counts here; its content is not read. Null means that no
    // placement runs.
    _isConstructing = static_cast<bool>(placingData);
    Show(acceptButton, _isConstructing);
    Show(destroyButton, !_isConstructing);
    Interactable(cancelButton, _isConstructing);
    Interactable(rotateButton, _isConstructing);
}

void BuildInputUIController::ListenReplaceButton(bool state) { Interactable(moveButton, state); }
void BuildInputUIController::ListenUpgradeButton(bool state) { Interactable(upgradeButton, state); }
// Affects only whether the button reacts. Whether it is visible is decided separately in
// OnBuildState(), so a selection event during a placement does not bring it back.
void BuildInputUIController::ListenDestroyState(bool state) { Interactable(destroyButton, state); }

void BuildInputUIController::Accept() {
    if (auto* placement = ConstructController()) placement->Accept();
}

void BuildInputUIController::Cancel() {
    if (auto* placement = ConstructController()) placement->Cancel();
}

void BuildInputUIController::Rotate() {
    if (auto* placement = ConstructController()) placement->Rotate();
}

void BuildInputUIController::Replace() {
    if (auto* hub = BuildController()) hub->Replace();
}

void BuildInputUIController::Destroy() {
    if (auto* hub = BuildController()) hub->Destroy();
}

void BuildInputUIController::Upgrade() {
    auto* hub = BuildController();
    // Both steps may yield null: without a hub the conditional gives null, and the upgrade view is
    // then not requested.
    if (auto* upgrades = hub ? hub->UpgradeController() : nullptr) upgrades->InvokeUpgradeView();
}

void BuildInputUIController::Initialize() {
    // The qualified calls run the base class versions directly, without virtual dispatch.
    UIController::SetActive(false);
    UIController::Initialize();
    OnBuildState(nullptr);
    Interactable(moveButton, false);
    Interactable(upgradeButton, false);
}

void BuildInputUIController::Wire(const Engine::Ref<Engine::Button>& button, void (BuildInputUIController::*action)()) {
    // The button is stored beside its token because the token must go back to the same button's
    // click event. Buttons that are not set add no entry.
    if (auto* b = button.Get())
        wired_.push_back({button, b->OnClick().AddListener(this, [this, action] { (this->*action)(); })});
}

void BuildInputUIController::Subscribe() {
    auto* hub = BuildController();
    auto* placement = hub ? hub->ConstructController() : nullptr;
    // The event reports only later changes, so the present state is read first. Otherwise a
    // placement begun while the panel was hidden would leave the buttons in their old state.
    OnBuildState(placement ? placement->PlacingData() : nullptr);
    // The event is reached through the class, not an instance, so this subscription is made even
    // when there is no hub.
    state_ = ::Game::BuildSystem::ConstructController::OnControllerState().Add(
        this, [this](::Game::BuildSystem::PlacingDataPtr data) { OnBuildState(std::move(data)); });

    auto* upgrades = hub ? hub->UpgradeController() : nullptr;
    upgradeModel_ = upgrades ? upgrades->Model() : nullptr;
    mover_ = hub ? hub->ReplaceManager() : nullptr;
    destroyer_ = hub ? hub->DestroyBuildController() : nullptr;
    // The same pattern serves all three selections: show the present activity, then follow the
    // event. A missing one leaves its button as it was.
    if (auto* model = upgradeModel_.Get()) {
        ListenUpgradeButton(model->IsActive());
        upgradeSelected_ = model->OnObjectSelected().Add(this, [this](bool s) { ListenUpgradeButton(s); });
    }
    if (auto* mover = mover_.Get()) {
        ListenReplaceButton(mover->IsActive());
        moveSelected_ = mover->OnObjectSelected().Add(this, [this](bool s) { ListenReplaceButton(s); });
    }
    if (auto* destroyer = destroyer_.Get()) {
        ListenDestroyState(destroyer->IsActive());
        destroySelected_ = destroyer->OnObjectSelected().Add(this, [this](bool s) { ListenDestroyState(s); });
    }

    Wire(acceptButton, &BuildInputUIController::Accept);
    Wire(destroyButton, &BuildInputUIController::Destroy);
    Wire(cancelButton, &BuildInputUIController::Cancel);
    Wire(rotateButton, &BuildInputUIController::Rotate);
    Wire(moveButton, &BuildInputUIController::Replace);
    Wire(upgradeButton, &BuildInputUIController::Upgrade);
}

void BuildInputUIController::Unsubscribe() {
    ::Game::BuildSystem::ConstructController::OnControllerState().Remove(state_);
    // Goes through the stored references instead of asking the hub again, and skips those that no
    // longer yield an object.
    if (auto* model = upgradeModel_.Get()) model->OnObjectSelected().Remove(upgradeSelected_);
    if (auto* mover = mover_.Get()) mover->OnObjectSelected().Remove(moveSelected_);
    if (auto* destroyer = destroyer_.Get()) destroyer->OnObjectSelected().Remove(destroySelected_);
    upgradeModel_ = nullptr;
    mover_ = nullptr;
    destroyer_ = nullptr;
    for (auto& entry : wired_)
        if (auto* b = entry.button.Get()) b->OnClick().RemoveListener(entry.token);
    // Emptied so that the next Subscribe() starts afresh and old tokens are not removed a second
    // time.
    wired_.clear();
}

}  // namespace Scripts::Game::Core::BuildSystem::UI
