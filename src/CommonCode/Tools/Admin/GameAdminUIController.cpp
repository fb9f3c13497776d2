/*
 * Applies developer switches straight to engine globals and to game objects looked up at each
 * call. Fog, shader level, frame rate and immortality go to static state and need no object in the
 * scene, while day time and fly mode go through live instances. No handler keeps state of its own.
 */
#include "CommonCode/Tools/Admin/GameAdminUIController.h"

#include "Game/Character/Humanoid/HumanoidController.h"
#include "Game/Character/Input/GameInputProcessor.h"
#include "Game/Character/Player/PlayerObject.h"
#include "Game/GameOver/PlayerDeathManager.h"
#include "Systems/Weather/DayCycle/DayProgressManager.h"
#include "engine/io/App.h"
#include "engine/log/Debug.h"
#include "engine/render/Light.h"
#include "engine/render/Shader.h"
#include "engine/types/TypeRegistry.h"

namespace Tools::Admin {

ENGINE_TYPE(GameAdminUIController, "Tools.Admin.GameAdminUIController").Base<Architecture::Core::View::UIController>();

using Systems::Weather::DayProgressManager;

void GameAdminUIController::SetFog(const Engine::Toggle& toggle) { Engine::RenderSettings::fog = toggle.IsOn(); }

void GameAdminUIController::SetGameTime(const Engine::Slider& slider) {
    // Asked before Instance(), since that call can still find a clock that has not registered; the
    // warning alone does not mean that the value was dropped.
    if (!DayProgressManager::HasInstance()) Engine::Debug::LogWarning("[DayCycleManager] No Instance! ");
    if (auto* clock = DayProgressManager::Instance()) clock->DayCycle.SetPercents(slider.Value());
}

void GameAdminUIController::SetShaderLod(const Engine::Slider& slider) {
    Engine::Shader::SetGlobalMaximumLOD(static_cast<int>(slider.Value()));
}

void GameAdminUIController::SetTargetFrameRate(const Engine::Slider& slider) {
    Engine::App::SetTargetFrameRate(static_cast<int>(slider.Value()));
}

void GameAdminUIController::SetFly(const Engine::Toggle& toggle) {
    auto* player = Game::Player::PlayerObject::Instance();
    // Each link from player to input to controller may be empty, so every step checks the one
    // before.
    auto* input = player ? player->Input.Get() : nullptr;
    auto* controller = input ? input->_controller.Get() : nullptr;
    if (controller) controller->Flying().Enabled = toggle.IsOn();
}

void GameAdminUIController::SetImmortal(const Engine::Toggle& toggle) {
    Game::GameOver::PlayerDeathManager::DisableGameOver = toggle.IsOn();
}

}  // namespace Tools::Admin
