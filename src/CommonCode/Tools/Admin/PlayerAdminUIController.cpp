/*
 * Wires three buttons to cheats that act on the running game's singletons: a lethal-style hit,
 * experience and a shorter craft. Subscribe and Unsubscribe mirror each other through Bind and
 * Unbind, with one token kept per button. Each action looks its target up anew when called and
 * gives up quietly if a link of the chain is absent, except that a missing craft process is
 * logged. SwapActivePad is not bound to a button here.
 */
#include "CommonCode/Tools/Admin/PlayerAdminUIController.h"

#include "Game/Character/Player/PlayerLevelManager.h"
#include "Game/Character/Player/PlayerObject.h"
#include "Game/Core/CraftSystem/CraftController.h"
#include "Game/Core/ECS/Systems/BattleSystem.h"
#include "Game/UI/GameUIManager.h"
#include "Game/UI/PlayerControlsUIController.h"
#include "engine/log/Debug.h"
#include "engine/types/TypeRegistry.h"

namespace Tools::Admin {

ENGINE_TYPE(PlayerAdminUIController, "Tools.Admin.PlayerAdminUIController")
    .Base<Architecture::Core::View::UIController>();

using Game::Core::Development::Systems::BattleSystem;

namespace {
// A button that is not assigned yields an empty token, so the panel works with any subset of its
// buttons.
Engine::EventToken Bind(const Engine::Ref<Engine::Button>& button, const Engine::Object* owner,
                        std::function<void()> fn) {
    return button ? button->OnClick().AddListener(owner, std::move(fn)) : Engine::EventToken{};
}
// The token is taken by reference so that it can be cleared here, whether or not the button still
// exists.
void Unbind(const Engine::Ref<Engine::Button>& button, Engine::EventToken& token) {
    if (button) button->OnClick().RemoveListener(token);
    token = {};
}
}  // namespace

void PlayerAdminUIController::Subscribe() {
    suicide_ = Bind(_buttonSuicide, this, [this] { Suicide(); });
    exp_ = Bind(_buttonExp, this, [this] { AddExperience(); });
    accelerate_ = Bind(_buttonAccelerate, this, [this] { AccelerateCraft(); });
}

void PlayerAdminUIController::Unsubscribe() {
    Unbind(_buttonSuicide, suicide_);
    Unbind(_buttonExp, exp_);
    Unbind(_buttonAccelerate, accelerate_);
}

void PlayerAdminUIController::Suicide() {
    auto* player = Game::Player::PlayerObject::Instance();
    if (!player) return;
    // The component is created through the player, filled in completely and only then added as a
    // module, so that whatever processes it finds the hit data already set.
    auto* damage = player->Create<BattleSystem::DamageComponent>();
    if (!damage) return;
    Game::DataBase::Classes::AttackData data;
    // The total and the three damage kinds are each set to 100; they are separate fields, not
    // shares of one sum.
    data.DamageScores = data.Pierce = data.Slash = data.Crush = 100.0f;
    damage->SetData(data);
    damage->sender = player;
    damage->hitCollider = nullptr;
    player->AddModule(damage);
}

void PlayerAdminUIController::AddExperience() {
    auto* player = Game::Player::PlayerObject::Instance();
    if (auto* levels = player ? player->LevelController.Get() : nullptr) levels->AddExperience(100.0f);
}

void PlayerAdminUIController::AccelerateCraft() {
    auto* craft = Game::Craft::CraftController::Instance();
    if (!craft) return;
    const std::int32_t id = craft->CurrentInstanceId();
    auto process = Game::Craft::CraftController::LoadData(id);
    if (!process) {
        Engine::Debug::Log("No Progress With Id: " + std::to_string(id));
        return;
    }
    // Moving the end time back shortens the wait: a process due at 12:00:40 becomes due at
    // 12:00:10.
    process->SetEndTime(process->EndTime() - Engine::TimeSpan::FromSeconds(30.0));
}

void PlayerAdminUIController::SwapActivePad() {
    auto* ui = Game::UI::GameUIManager::Instance();
    // The argument true asks for inactive children as well, which matters because the controls may
    // be hidden when this is called.
    auto* controls = ui ? ui->Owner()->GetComponentInChildren<Game::UI::PlayerControlsUIController>(true) : nullptr;
    if (auto* pad = controls ? controls->TouchPad.Get() : nullptr) pad->SetActive(!pad->ActiveSelf());
}

}  // namespace Tools::Admin
