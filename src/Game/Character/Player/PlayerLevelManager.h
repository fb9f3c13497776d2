#pragma once
// The player's experience and the level derived from it (a logic module of the player; crafting's
// level provider).
//
// - Experience(): read once from the slot key "EXPERIENCE" (a missing key: the store's warning and 0),
//   then kept in memory; Serialize writes it on every save.
// - SetExperience(v), in order: OnExperienceDelta(v - old) while the old value and Level() still
//   stand; store v; when the whole level changed: "post == 0" (an error line) for level 0, then
//   OnLevelUp(level) and OnLevelChanged(level). Several levels at once raise them once.
// - AddExperience(x): SetExperience(Experience() + x), OnExperienceAdd(x) (bonus effects add their share
//   there), then OnLevelUpdate with the fractional level reached.
// - CalculateLevel(e): the curve through the "LevelDot" rows (experience -> level), cubic Hermite with
//   flat tangents, holding its end values outside; no rows: 0 everywhere. Built on first use.
// - Drops give the entity balance's Experience whoever caused them; deaths only when the killer is the
//   player's attack transform. Entities without a balance give nothing.
#include <memory>
#include <optional>
#include <vector>

#include "CommonCode/Patterns/Modularity/LogicComponent.h"
#include "Game/Character/Player/PlayerObject.h"
#include "Game/Character/Player/LevelDot.h"
#include "Game/Core/CraftSystem/ILevelProvider.h"
#include "Game/Core/ECS/Systems/BattleSystem.h"
#include "Game/Core/ECS/Systems/DropSystem.h"
#include "engine/animation/AnimationCurve.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"

namespace Effects::PowerupEffects {
class EffectsHandlerComponent;
}

namespace Game::Player {

class PlayerLevelManager : public Patterns::Modularity::LogicComponent<PlayerObject>,
                           public Game::Craft::ILevelProvider {
public:
    static constexpr const char* EXPERIENCE_KEY = "EXPERIENCE";

    static Engine::Event<float>& OnLevelUp();
    static Engine::Event<float>& OnLevelUpdate();
    static Engine::Event<float>& OnExperienceAdd();
    static Engine::Event<float>& OnExperienceDelta();

    float Experience() const;
    void SetExperience(float value);
    std::int32_t Level() const override;
    Engine::Event<std::int32_t>& OnLevelChanged() override { return onLevelChanged_; }
    float CalculateLevel(float experience) const;
    void AddExperience(float value);
    void UpdateUI();
    void Serialize(int id);

    void ProcessDrop(Game::Core::Development::Systems::DropSystem::DropProcessedEvent& obj);
    void ProcessDeath(Game::Core::Development::Systems::BattleSystem::DamageReceiverDead& e);

    float BonusExperience() const { return bonusExperience_; }
    void SetBonusExperience(float value) { bonusExperience_ = value; }
    float ExperienceRate() const { return 1.0f; }
    std::vector<std::shared_ptr<LevelDot>> LevelPoints() const;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    // Scene data; not read here.
    Engine::Ref<Effects::PowerupEffects::EffectsHandlerComponent> effectHandler;

private:
    const Engine::AnimationCurve& Curve() const;
    // The transform that names the player's hits as their killer.
    Engine::Transform* PlayerAttackTransform();
    static float BalanceExperience(Patterns::ECS::GameEntity* entity, bool& found);

    mutable std::optional<Engine::AnimationCurve> _experienceCurve;
    mutable float _experience = -1.0f;  // -1: not read yet
    float bonusExperience_ = 0.0f;
    Engine::Event<std::int32_t> onLevelChanged_;
    Engine::EventToken onSave_, onLoadFinished_;
};

}  // namespace Game::Player
