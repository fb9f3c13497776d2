/*
 * Assembles the survival features in two halves: BuildPlayer equips the player template with stats
 * and levels, and BuildGameScene adds the effects controller, the leveling system and the canvas
 * views. The halves meet in the template's energy metric, which the timer view picks up, so
 * BuildPlayer has to be applied to the template before BuildGameScene looks for it. Summary reads
 * the player object found in the running scene rather than the template.
 */
#include "SurvivalSceneContent.h"

#include "Architecture/Core/Controller/ControllerInitHelper.h"
#include "CommonCode/Portable/UI/UISlot/DescriptionUIModule.h"
#include "CommonCode/Portable/UI/UISlot/ImageFillUIModule.h"
#include "CommonCode/Portable/UI/UISlot/Modules/SlotSpawner.h"
#include "CommonCode/Portable/UI/UISlot/SimpleUISlot.h"
#include "CommonCode/Scriptable/Powerups/EffectsController.h"
#include "CommonCode/Scriptable/Powerups/EffectsDescriptionController.h"
#include "CommonCode/Scriptable/Powerups/EffectsFactory.h"
#include "CommonCode/Scriptable/Powerups/EffectsUIController.h"
#include "Game/Character/Player/HumanoidMetrics.h"
#include "Game/Character/Player/LevelingSystem.h"
#include "Game/Character/Player/PlayerLevelManager.h"
#include "Game/Character/Player/PlayerObject.h"
#include "Game/CombatSystem/DamageReceiver.h"
#include "Game/UI/LevelDeltaUIController.h"
#include "Game/UI/MetricRegenTimerView.h"
#include "engine/core/Runtime.h"
#include "engine/scenes/Templates.h"
#include "engine/text/Invariant.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Content::Scenes {

using namespace Effects::PowerupEffects;
using Patterns::Portable::UI::UISlot::SimpleUISlot;

namespace {

// Builds the screen's object tree first and connects it last: the spawner gets its slot template,
// then the screen gets the spawner. The template hangs beside "List" under "Effects", so it is not
// among the list's own children.
void BuildEffectsScreen(Engine::SceneObject& canvas) {
    Engine::SceneObject* object = Engine::CreateChild(canvas, "Effects");
    auto* screen = object->AddComponent<EffectsUIController>();
    screen->Reset();
    // Matches the handler id of the player's effect carrier, so this screen shows the player's
    // effects.
    screen->handlerId = 0;
    Engine::SceneObject* list = Engine::CreateChild(*object, "List");
    Engine::CreateChild(*list, "Content_Root");
    auto* spawner = list->AddComponent<Patterns::Portable::UI::UISlot::Modules::SlotSpawner>();
    spawner->Reset();
    spawner->_prefab = SurvivalSceneContent::EffectSlotTemplate(*object);
    screen->_spawner = spawner;
}

}  // namespace

// Creates the named children first, then the modules on the slot object, and the slot component
// last, so whatever Reset looks up on the object or below it is already there.
SimpleUISlot* SurvivalSceneContent::EffectSlotTemplate(Engine::SceneObject& parent) {
    using namespace Patterns::Portable::UI::UISlot;
    Engine::SceneObject* object = Engine::CreateChild(parent, "EffectSlot");
    object->AddComponent<Engine::Button>();
    Engine::CreateChild(*object, "Name")->AddComponent<Engine::Text>();
    Engine::CreateChild(*object, "Image")->AddComponent<Engine::Image>();
    Engine::CreateChild(*object, "ImageFill")->AddComponent<Engine::Image>();
    Engine::CreateChild(*object, "Description")->AddComponent<Engine::Text>();
    object->AddComponent<ButtonUIModule>()->Reset();
    object->AddComponent<TextUIModule>()->Reset();
    object->AddComponent<ImageUIModule>()->Reset();
    object->AddComponent<ImageFillUIModule>()->Reset();
    auto* description = object->AddComponent<DescriptionUIModule>();
    // The text is found by child name and used without a null check, so this name must stay the
    // same as the one given to CreateChild above.
    description->Description = object->GetTransform().Find("Description")->Owner()->GetComponent<Engine::Text>();
    auto* slot = object->AddComponent<SimpleUISlot>();
    slot->Reset();
    // Switched off only after the slot is complete, so the template itself does not appear on the
    // screen.
    object->SetActive(false);
    return slot;
}

void SurvivalSceneContent::BuildGameScene(const GameSceneContext& scene) {
    Engine::SceneObject& systems = *scene.systems;
    Patterns::ECS::SystemsManager& runner = *scene.runner;
    Engine::SceneObject& canvas = *scene.canvas;
    // May be null; the timer further down is then built without a metric.
    Engine::SceneObject* player = scene.PlayerTemplate();
    // The controller's start list runs before the carriers' creation, so they find it registered.
    Engine::SceneObject* effects = Engine::SceneObject::Create("Effects");
    effects->AddComponent<EffectsFactory>();
    effects->AddComponent<EffectsDescriptionController>();
    auto* controller = effects->AddComponent<EffectsController>();
    effects->AddComponent<Architecture::Core::Controller::ControllerInitHelper>()->_controllers = {
        Engine::Ref<Engine::Component>(controller)};

    systems.AddComponent<Game::Player::LevelingSystem>();
    // Collect comes after the leveling system is attached, so the runner can take it in; a system
    // added later would need another call.
    runner.Collect();

    BuildEffectsScreen(canvas);
    Engine::SceneObject* popup = Engine::CreateChild(canvas, "LevelDelta");
    auto* delta = popup->AddComponent<Game::LevelDeltaUIController>();
    delta->DeltaText = Engine::CreateChild(*popup, "Text")->AddComponent<Engine::Text>();
    Engine::SceneObject* timer = Engine::CreateChild(canvas, "EnergyTimer");
    auto* view = timer->AddComponent<Game::UI::MetricRegenTimerView>();
    // Needs both a template and its HumanoidMetrics. If either is missing, the view's metric stays
    // unset, but the timer object and its text are still created.
    if (auto* metrics = player ? player->GetComponent<Game::Player::HumanoidMetrics>() : nullptr)
        view->_metric = metrics->_energy;
    view->_text = timer->AddComponent<Engine::Text>();
}

void SurvivalSceneContent::BuildPlayer(Engine::SceneObject& player) {
    auto* metrics = player.AddComponent<Game::Player::HumanoidMetrics>();
    // The receiver must already be on the player, since its health metric is taken over here;
    // without one, the stats keep the health they were created with.
    if (auto* receiver = player.GetComponent<Game::CombatSystem::DamageReceiver>())
        metrics->_health = receiver->_health;
    // The lower bound is 0 and the other two values are both MaxEnergy, so energy starts full.
    metrics->_energy = std::make_shared<SerializedMetric>(std::make_shared<Patterns::RangedFloat::RangedFloatValue>(
        0.0f, Game::Player::HumanoidMetrics::MaxEnergy, Game::Player::HumanoidMetrics::MaxEnergy));
    player.AddComponent<Game::Player::PlayerLevelManager>();
}

std::string SurvivalSceneContent::Summary() {
    if (!Engine::Runtime::HasCurrent()) return {};
    auto* player = Engine::Runtime::Current().FindObjectOfType<Game::Player::PlayerObject>();
    auto* metrics = player ? player->Owner()->GetComponent<Game::Player::HumanoidMetrics>() : nullptr;
    auto* level = player ? player->Owner()->GetComponent<Game::Player::PlayerLevelManager>() : nullptr;
    // The line draws on both components, so a player lacking either one gives an empty string
    // instead of half a line.
    if (!metrics || !level) return {};
    using Engine::Invariant::FormatG7;
    return "  survival: health " + FormatG7(metrics->Health().Value()) + " of " +
           FormatG7(metrics->Health().MaxValue()) + ", hunger " + FormatG7(metrics->Hunger().Value()) + ", thirst " +
           FormatG7(metrics->Thirst().Value()) + ", energy " + FormatG7(metrics->Energy().Value()) + ", level " +
           std::to_string(level->Level()) + " (experience " + FormatG7(level->Experience()) + ")\n";
}

}  // namespace Content::Scenes
