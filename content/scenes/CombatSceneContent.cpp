/*
 * Sets up fighting in the game scene: the systems that run it, the panel that shows the current
 * target, and the player's own damage receiver. BuildGameScene adds its systems and has the runner
 * collect them, then builds the target panel on the canvas. BuildPlayer works on the player object
 * and enters the shared receiver list, from which Summary takes its count.
 */
#include "CombatSceneContent.h"

#include "Game/Character/Player/Attack/InvulAnimatorListener.h"
#include "Game/Character/Player/PlayerObject.h"
#include "Game/CombatSystem/DamageReceiver.h"
#include "Game/Core/ECS/Systems/BattleSystem.h"
#include "Game/Core/ECS/Systems/DestroySystem.h"
#include "Game/Core/ECS/Systems/DissolveSystem.h"
#include "Game/UI/MetricUIIndicator.h"
#include "Game/UI/TargetInfoUIController.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Runtime.h"
#include "engine/scenes/Templates.h"
#include "engine/text/Invariant.h"
#include "engine/ui/Text.h"

namespace Content::Scenes {

const std::shared_ptr<SciptableObjects::SerializableList::DamageReceiverList>& CombatSceneContent::ReceiverList() {
    // Created on the first call and kept until the program ends, so the returned reference stays
    // valid and the same list serves each scene that is built.
    static const auto list = std::make_shared<SciptableObjects::SerializableList::DamageReceiverList>("DamagableList");
    return list;
}

std::string CombatSceneContent::Summary() {
    if (!Engine::Runtime::HasCurrent()) return {};
    auto* player = Engine::Runtime::Current().FindObjectOfType<Game::Player::PlayerObject>();
    auto* receiver = player ? player->GetComponent<Game::CombatSystem::DamageReceiver>() : nullptr;
    if (!receiver) return {};
    std::size_t receivers = 0;
    // Null entries are not counted. A count of 1 prints "1 damage receiver", while 0 or 2 takes
    // the plural.
    for (const auto& r : ReceiverList()->Modules()) receivers += r ? 1 : 0;
    return "  combat: " + std::to_string(receivers) + " damage receiver" + (receivers == 1 ? "" : "s") +
           ", player health " + Engine::Invariant::FormatG7(receiver->MetricHealth()) + " of " +
           Engine::Invariant::FormatG7(receiver->Health().MaxValue()) + "\n";
}

void CombatSceneContent::BuildGameScene(const GameSceneContext& scene) {
    Engine::SceneObject& systems = *scene.systems;
    Patterns::ECS::SystemsManager& runner = *scene.runner;
    Engine::SceneObject& canvas = *scene.canvas;
    using namespace Game::Core::Development::Systems;
    // A dissolve that ends is removed in the same frame.
    systems.AddComponent<BattleSystem>();
    systems.AddComponent<DissolveSystem>();
    systems.AddComponent<DestroySystem>();
    // Collecting comes after the three additions, so that the runner finds the new systems on the
    // object.
    runner.Collect();

    Engine::SceneObject* target = Engine::CreateChild(canvas, "TargetInfo");
    auto* panel = target->AddComponent<Game::UI::TargetInfoUIController>();
    // The visible widgets hang under this child and the controller sits on its parent, so hiding
    // the child leaves the controller's object active.
    panel->_panel = Engine::CreateChild(*target, "Panel");
    panel->_nameText = Engine::CreateChild(*panel->_panel, "Name")->AddComponent<Engine::Text>();
    Engine::SceneObject* bar = Engine::CreateChild(*panel->_panel, "Health");
    auto* indicator = bar->AddComponent<Game::UI::MetricUIIndicator>();
    // The indicator writes to a text on its own object, so the bar needs no further child.
    indicator->_displayText = bar->AddComponent<Engine::Text>();
    panel->_uiIndicator = indicator;
}

void CombatSceneContent::BuildPlayer(Engine::SceneObject& player) {
    auto* receiver = player.AddComponent<Game::CombatSystem::DamageReceiver>();
    // The receiver shares the list, but the health below is made anew on each call and belongs to
    // this player alone.
    receiver->_damagableList = ReceiverList();
    receiver->_health = std::make_shared<SerializedMetric>(
        std::make_shared<Patterns::RangedFloat::RangedFloatValue>(0.0f, 100.0f, 100.0f));
    auto* audio = player.AddComponent<Engine::AudioSource>();
    audio->SetLoop(false);
    receiver->_audioSource = audio;
    // The model must already be on the player at this point: without it the receiver gets no aim
    // position and the animator listener is not added. The body therefore has to be built before
    // this method runs.
    if (Engine::Transform* model = player.GetTransform().Find("Model")) {
        receiver->_aimPosition = model;
        model->Owner()->AddComponent<Game::Attack::InvulAnimatorListener>();
    }
}

}  // namespace Content::Scenes
