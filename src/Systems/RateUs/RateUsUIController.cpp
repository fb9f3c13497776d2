/*
 * Turns the three button presses of the prompt into calls on the RateUsController singleton, which
 * holds the rules and the answer. Each press passes its answer with SetState first and asks for
 * Hide last, with any extra work between. Without a controller a press logs a warning, and only
 * Yes still does something: it opens the store.
 */
#include "Systems/RateUs/RateUsUIController.h"

#include "CodeLinked/Settings/GameSettings.h"
#include "Systems/RateUs/RateUsController.h"
#include "engine/io/AddressOpener.h"
#include "engine/log/Debug.h"

namespace Systems::RateUs {

std::string RateUsUIController::APP_URL() {
    auto* settings = CodeLinked::Settings::GameSettings::Instance();
    // Used when no settings instance exists, so an address is still formed, from the default
    // values.
    CodeLinked::Settings::GameSettings defaults;
    const auto& use = settings ? *settings : defaults;
    return use.StoreHost() + DetailsPath + "?id=" + use.ApplicationIdentifier();
}

void RateUsUIController::OnCreate() {
    UIController::OnCreate();
    SetActive(true);
}

void RateUsUIController::RedirectToStore() {
    const std::string address = APP_URL();
    Engine::Debug::Log("APP_URL: " + address, this);
    Engine::AddressOpener::Open(address);
}

namespace {
RateUsController* Rules() {
    RateUsController* rules = RateUsController::Instance();
    if (!rules) Engine::Debug::LogWarning("[RateUsManager] No rate-us controller: the answer is not kept");
    return rules;
}
}  // namespace

// Rules() is called once and its result kept, so a missing controller is warned about once per
// press.
void RateUsUIController::Btn_Yes() {
    RateUsController* rules = Rules();
    if (rules) rules->SetState(RateUsState::Yes);
    RedirectToStore();
    if (rules) rules->Hide();
}

void RateUsUIController::Btn_No() {
    if (RateUsController* rules = Rules()) {
        rules->SetState(RateUsState::No);
        rules->Hide();
    }
}

void RateUsUIController::Btn_Later() {
    if (RateUsController* rules = Rules()) {
        rules->SetState(RateUsState::Later);
        rules->AddTimer();
        rules->Hide();
    }
}

void RateUsUIListener::Show() {
    if (RateUsController* rules = RateUsController::Instance()) rules->TryShow();
}

}  // namespace Systems::RateUs
