/*
 * Builds a menu with one button per child panel and turns slider and button input into calls on
 * game managers and services. OnCreate runs the parent's set-up and then Initialize, which spawns
 * the slots; each slot's callback leads through ClickCallback to SetActiveController. The other
 * handlers look up their target at the time of use and do nothing when there is none.
 */
#include "CommonCode/Tools/Admin/AdminPanelUIController.h"

#include "CodeLinked/Optimization/ResolutionManager.h"
#include "CodeLinked/Settings/SettingsController.h"
#include "CommonCode/Patterns/Pool/SmartPool.h"
#include "CommonCode/Tools/Admin/AdminServices.h"
#include "Services/ConcreteServices/Billing/BillingService.h"
#include "Services/ConcreteServices/Native/Authentication/AuthenticationManager.h"
#include "Systems/Weather/DayCycle/DayProgressManager.h"
#include "engine/core/SceneObject.h"
#include "engine/types/TypeRegistry.h"

namespace Tools::Admin {

ENGINE_TYPE(AdminPanelUIController, "Tools.Admin.AdminPanelUIController")
    .Base<Architecture::Core::View::UIControllerParent>();

using Architecture::Core::View::UIController;

void AdminPanelUIController::OnCreate() {
    UIControllerParent::OnCreate();
    Initialize();
}

void AdminPanelUIController::Initialize() {
    UIControllerParent::Initialize();
    // The view registry may initialize the panel again: the buttons are built once.
    if (built_) return;
    // Set whether or not the prefab and the pool are found, so both must be available at the first
    // call.
    built_ = true;
    auto* prefab = _slotPrefab.Get();
    auto* pool = Patterns::Pool::SmartPool::Instance();
    for (const auto& child : Children()) {
        UIController* panelController = child.Get();
        if (!panelController || !prefab || !pool) continue;
        auto* slot = pool->Spawn(prefab);
        if (!slot) continue;
        slot->GetTransform().SetParent(_root.Get(), false);
        slot->GetTransform().SetLocalScale(Engine::Vector3(1, 1, 1));
        if (auto* text = slot->TextModule()) text->SetTextValue(panelController->Owner()->Name());
        if (auto* button = slot->ButtonModule()) {
            // The callback holds a Ref, not the raw pointer: a child destroyed after the build
            // reads as empty, and the press ends at the null check in ClickCallback.
            Engine::Ref<UIController> target(panelController);
            button->SetCallback([this, target](SimpleUISlot* s, const std::any&) { ClickCallback(s, target.Get()); });
        }
    }
    // Reached by the first run only, because of the early return above; a repeated call does not
    // get here to hide a panel that is open.
    SetActive(false);
}

void AdminPanelUIController::OnDestroyed() {
    UIControllerParent::OnDestroyed();
    if (!Patterns::Pool::SmartPool::HasInstance() || !_slotPrefab) return;
    // The prefab must still be live here, since its owner object tells the pool which copies to
    // delete.
    if (auto* pool = Patterns::Pool::SmartPool::Instance()) pool->DeletePool(_slotPrefab->Owner());
}

void AdminPanelUIController::ClickCallback(SimpleUISlot* /*slot*/, UIController* data) {
    if (data) SetActiveController(data);
}

void AdminPanelUIController::SetTime(const Engine::Slider& slider) {
    if (auto* clock = Systems::Weather::DayProgressManager::Instance()) clock->DayCycle.SetPercents(slider.Value());
}

// The cast cuts off the fraction before the settings see the value: a slider at 250.9 asks for
// 250.
void AdminPanelUIController::SetShaderLod(const Engine::Slider& slider) {
    if (auto* settings = CodeLinked::Settings::SettingsController::Instance())
        settings->SetShaderLOD(static_cast<int>(slider.Value()));
}

void AdminPanelUIController::SetResolution(Engine::Slider& slider) {
    if (auto* resolution = CodeLinked::Optimization::ResolutionManager::Instance())
        resolution->UpdateResolution(&slider);
}

void AdminPanelUIController::Connect() {
    if (auto signIn = AdminService<Services::ConcreteServices::Native::Authentication::AuthenticationManager>())
        signIn->AuthorizeIsIncognito(false);
}

void AdminPanelUIController::ConnectShop() {
    if (auto billing = AdminService<Services::ConcreteServices::Billing::BillingService>()) billing->Connect();
}

}  // namespace Tools::Admin
