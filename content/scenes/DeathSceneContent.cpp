/*
 * Wires death and respawn into the game scene: the death manager, the game-over screen, the corpse
 * template and two lasting effects. BuildGameScene puts one health metric into the manager, the
 * player's damage receiver and the player's stats, so a change made through one is seen by the
 * others. It then adds the screen under the canvas and the effects on the object that already
 * carries the effects controller. The screen and effects steps look up objects built earlier and
 * quietly add nothing when those are absent. Summary reads the result back from the running scene.
 */
#include "DeathSceneContent.h"

#include "Architecture/Core/Controller/ControllerInitHelper.h"
#include "CommonCode/Scriptable/Powerups/DailyExperienceController.h"
#include "CommonCode/Scriptable/Powerups/EffectsController.h"
#include "CommonCode/Scriptable/Powerups/EffectsFactory.h"
#include "CommonCode/Scriptable/Powerups/EffectsHandlerComponent.h"
#include "CommonCode/Scriptable/Powerups/EffectsSaveController.h"
#include "CommonCode/Scriptable/Powerups/PremiumAccountEffectController.h"
#include "Game/Character/Player/HumanoidMetrics.h"
#include "Game/Character/Player/PlayerEffectHandler.h"
#include "Game/Character/Player/PlayerObject.h"
#include "Game/CombatSystem/DamageReceiver.h"
#include "Game/Core/ECS/Components/GameIdComponent.h"
#include "Game/GameOver/GameOverUIController.h"
#include "Game/GameOver/PlayerDeathManager.h"
#include "Game/Modules/GameInteractables/ChestModule.h"
#include "Game/Modules/GameInteractables/PlayerCorpse.h"
#include "Game/UI/GameUIManager.h"
#include "Packages/Ads/AdvertiseCaller.h"
#include "engine/animation/Animator.h"
#include "engine/core/Runtime.h"
#include "engine/scenes/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Content::Scenes {

using namespace Effects::PowerupEffects;
using Game::GameOver::GameOverUIController;
using Game::GameOver::PlayerDeathManager;

namespace {

void BuildCorpse(Engine::SceneObject& corpse) {
    corpse.AddComponent<Game::Core::Development::Components::GameIdComponent>();
    corpse.AddComponent<Game::Interaction::GameInteractables::ChestModule>();
    corpse.AddComponent<Game::Interaction::GameInteractables::PlayerCorpse>();
    corpse.AddComponent<Patterns::ECS::GameEntity>();
    Engine::CreateChild(corpse, "Model")->AddComponent<Engine::Animator>()->AddBool("IsDead");
}

// Returns the button component rather than its object, so callers can store it straight in the
// screen's fields. The caption sits on a child named "Text".
Engine::Button* AddButton(Engine::SceneObject& parent, const char* name, const char* caption) {
    Engine::SceneObject* object = Engine::CreateChild(parent, name);
    Engine::CreateChild(*object, "Text")->AddComponent<Engine::Text>()->SetText(caption);
    return object->AddComponent<Engine::Button>();
}

// Needs a "GameScreens" child of the canvas that carries the UI manager; without either, no
// game-over screen is made and the rest of the scene is still built.
void BuildScreen(Engine::SceneObject& canvas) {
    Engine::Transform* root = canvas.GetTransform().Find("GameScreens");
    auto* manager = root ? root->Owner()->GetComponent<Game::UI::GameUIManager>() : nullptr;
    if (!manager) return;
    Engine::SceneObject* object = Engine::CreateChild(*root->Owner(), "GameOver");
    auto* screen = object->AddComponent<GameOverUIController>();
    // Runs before the assignments below, so their values stand over whatever it sets.
    screen->Reset();
    screen->regularRespawnButton = AddButton(*object, "RespawnButton", "Respawn");
    screen->premiumRespawnButton = AddButton(*object, "RespawnHereButton", "Respawn here");
    screen->advertiseCaller = object->AddComponent<Packages::Ads::AdvertiseCaller>();
    screen->advertiseCaller->Parameters = {Packages::Ads::AdvertiseCaller::RewardedPlacement,
                                           {Packages::Ads::AdvertiseTypes::REWARDED_VIDEO}};
    // The manager must list the panel even though its object is switched off next; the screen
    // starts hidden.
    manager->panels.push_back(Engine::Ref<Architecture::Core::View::UIController>(screen));
    object->SetActive(false);
}

// The effects that travel with the slot, on the effects object of the survival content.
void BuildEffects() {
    auto* controller = Engine::Runtime::Current().FindObjectOfType<EffectsController>();
    if (!controller) return;
    Engine::SceneObject& effects = *controller->Owner();
    // Both effects are shared pointers: the factory's list and the controllers below hold the same
    // instances, so the ids and values set here apply in both places.
    auto daily = std::make_shared<ExperienceBonusEffect>();
    daily->_effectId = DeathSceneContent::DailyBonusId;
    daily->_data = {500.0f, 0.5f, 500.0f};
    auto premium = std::make_shared<PremiumAccountEffect>();
    premium->_effectId = DeathSceneContent::PremiumId;
    premium->ExperiencePercents = 0.25f;
    if (auto* factory = effects.GetComponent<EffectsFactory>())
        factory->_possibleEffects.insert(factory->_possibleEffects.end(), {daily, premium});

    // The saver joins the end of the object's existing start list, behind the controllers already
    // there. The two effect controllers below are not put in that list.
    auto* saver = effects.AddComponent<EffectsSaveController>();
    if (auto* list = effects.GetComponent<Architecture::Core::Controller::ControllerInitHelper>())
        list->_controllers.push_back(Engine::Ref<Engine::Component>(saver));
    effects.AddComponent<DailyExperienceController>()->_effect = daily;
    effects.AddComponent<PremiumAccountEffectController>()->_effect = premium;
}

}  // namespace

// The check makes repeated calls harmless: a template already registered under this name is kept.
// BuildGameScene relies on this, since it calls here as well.
void DeathSceneContent::RegisterTemplates(Engine::Templates& templates) {
    if (!templates.Has(CorpseTemplate)) templates.Register(CorpseTemplate, BuildCorpse);
}

// The canvas must be set, as it is dereferenced at once. A missing player template is tolerated:
// the manager then gets a health metric of its own, built from a null source.
void DeathSceneContent::BuildGameScene(const GameSceneContext& scene) {
    Engine::SceneObject& canvas = *scene.canvas;
    Engine::SceneObject* player = scene.PlayerTemplate();
    Engine::SceneObject* death = Engine::SceneObject::Create("Death");
    auto* manager = death->AddComponent<PlayerDeathManager>();
    // One health metric for hits, hunger and death.
    auto* receiver = player ? player->GetComponent<Game::CombatSystem::DamageReceiver>() : nullptr;
    // Built from the metric the receiver already holds, so this has to happen before the
    // receiver's pointer is replaced below. Whoever keeps the old pointer would no longer share
    // health with the manager.
    auto health = std::make_shared<SerializedAdvancedMetric>(receiver && receiver->_health ? receiver->_health->Metric()
                                                                                           : nullptr);
    if (receiver) receiver->_health = health;
    if (auto* metrics = player ? player->GetComponent<Game::Player::HumanoidMetrics>() : nullptr)
        metrics->_health = health;
    manager->PlayerHealth = health;
    // Without a current template set the manager's corpse prefab stays unassigned, but the screen
    // and effects are still built.
    if (Engine::Templates::HasCurrent()) {
        RegisterTemplates(Engine::Templates::Current());
        manager->CorpsePrefab = Engine::Templates::Current().Get(CorpseTemplate);
    }
    BuildScreen(canvas);
    BuildEffects();
}

std::string DeathSceneContent::Summary() {
    if (!Engine::Runtime::HasCurrent()) return {};
    auto* manager = Engine::Runtime::Current().FindObjectOfType<PlayerDeathManager>();
    if (!manager) return {};
    std::string line = std::string("  death: ") + (manager->IsExist() ? "dead" : "alive") + ", corpse ";
    // A missing corpse and a corpse without a chest module both read as "none"; a chest with
    // nothing in it reads as "0 stacks".
    auto* corpse = manager->GetSpawnedCorpse();
    auto* chest = corpse ? corpse->Get<Game::Interaction::GameInteractables::ChestModule>() : nullptr;
    // Read through a view of the corpse's rows: the summary binds no storage.
    line += chest ? std::to_string(Game::Inventory::ItemStorage(chest->GameId(), 0).SlotsCount()) + " stacks" : "none";
    line += "; effects on the player:";
    auto* player = Game::Player::PlayerObject::Instance();
    auto* carrier = player ? player->GetPlayerEffectHandler() : nullptr;
    // "none" covers both a missing player or effect handler and a handler with no effects. A
    // living player without effects gives "  death: alive, corpse none; effects on the player:
    // none".
    if (!carrier || carrier->Effects().empty()) line += " none";
    if (carrier)
        for (const auto& effect : carrier->Effects()) line += " " + effect->EffectId();
    return line + "\n";
}

}  // namespace Content::Scenes
