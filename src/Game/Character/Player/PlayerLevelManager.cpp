/*
 * Turns kills and processed drops into player experience and derives the level from it. Experience
 * is the one stored quantity: it is read from the slot store on first use, kept in memory and
 * written back on save, while the level is looked up on a curve built from the design rows. The
 * bus handlers find the amount in the entity's balance data and pass it to AddExperience, which
 * goes through SetExperience and raises the events.
 */
#include "Game/Character/Player/PlayerLevelManager.h"

#include <algorithm>
#include <cmath>

#include "Architecture/EventManager/EventManager.h"
#include "Game/Character/Player/PlayerObject.h"
#include "Game/Core/DataBase/DataBaseManager.h"
#include "Game/Core/ECS/Components/BalanceHandlerComponent.h"
#include "Game/Core/ECS/Systems/SystemEvents.h"
#include "Game/Core/SaveSystems/SaveController.h"
#include "engine/log/Debug.h"

namespace Game::Player {

ENGINE_TYPE(PlayerLevelManager, "Game.Player.PlayerLevelManager")
    .Base<Patterns::Modularity::SerializableMonoModule>()
    .Implements<Game::Craft::ILevelProvider>();

using Game::Core::Development::Systems::BattleSystem;
using Game::Core::Development::Systems::DropSystem;
using Game::Core::Development::Systems::RootEventManager;
using Patterns::SaveSystems::SaveController;

// This event and the three below are static, so all managers share them and listeners can
// subscribe before one exists.
Engine::Event<float>& PlayerLevelManager::OnLevelUp() {
    static Engine::Event<float> event;
    return event;
}
Engine::Event<float>& PlayerLevelManager::OnLevelUpdate() {
    static Engine::Event<float> event;
    return event;
}
Engine::Event<float>& PlayerLevelManager::OnExperienceAdd() {
    static Engine::Event<float> event;
    return event;
}
Engine::Event<float>& PlayerLevelManager::OnExperienceDelta() {
    static Engine::Event<float> event;
    return event;
}

void PlayerLevelManager::OnCreate() {
    LogicComponent::OnCreate();
    _experienceCurve.reset();
}

void PlayerLevelManager::OnEnable() {
    onSave_ = SaveController::OnSave().Add(this, &PlayerLevelManager::Serialize);
    onLoadFinished_ = SaveController::OnLoadFinished().Add(this, &PlayerLevelManager::UpdateUI);
    // The save and load hooks above are already in place, so without a bus the experience is still
    // saved.
    auto* bus = RootEventManager();
    if (!bus) {
        Engine::Debug::LogWarning("[PlayerLevelManager] No event bus: drops and kills give no experience", this);
        return;
    }
    bus->SubscribeTo(this, &PlayerLevelManager::ProcessDeath);
    bus->SubscribeTo(this, &PlayerLevelManager::ProcessDrop);
}

void PlayerLevelManager::OnDisable() {
    SaveController::OnSave().Remove(onSave_);
    SaveController::OnLoadFinished().Remove(onLoadFinished_);
    if (auto* bus = RootEventManager()) {
        bus->UnSubscribeTo(this, &PlayerLevelManager::ProcessDeath);
        bus->UnSubscribeTo(this, &PlayerLevelManager::ProcessDrop);
    }
}

std::vector<std::shared_ptr<LevelDot>> PlayerLevelManager::LevelPoints() const {
    std::vector<std::shared_ptr<LevelDot>> rows;
    auto db = Game::DataBase::DataBaseManager::BalanceDataBase();
    if (!db) {
        Engine::Debug::LogError("[PlayerLevelManager] No design database: no level rows", this);
        return rows;
    }
    if (auto table = db->Table<LevelDot>())
        for (const auto& row : *table)
            if (row) rows.push_back(row);
    return rows;
}

// Built on first use and kept until OnCreate clears it, so later changes to the rows do not show.
const Engine::AnimationCurve& PlayerLevelManager::Curve() const {
    if (!_experienceCurve) {
        auto rows = LevelPoints();
        // Highest level first: of two rows at one experience the higher level holds the key.
        std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a->Level > b->Level; });
        Engine::AnimationCurve curve;
        for (const auto& row : rows) curve.AddKey(Engine::Keyframe(row->Value, static_cast<float>(row->Level), 0, 0));
        _experienceCurve = std::move(curve);
    }
    return *_experienceCurve;
}

float PlayerLevelManager::CalculateLevel(float experience) const { return Curve().Evaluate(experience); }

float PlayerLevelManager::Experience() const {
    // -1 means not read yet. After the first read the value in memory counts, and the store is not
    // asked again.
    if (_experience == -1.0f) {
        auto prefs = Game::DataBase::DataBaseManager::DataBasePrefs();
        if (prefs) {
            _experience = prefs->GetKey<float>(EXPERIENCE_KEY);
        } else {
            Engine::Debug::LogError("[PlayerLevelManager] No slot store: experience starts at 0", this);
            _experience = 0.0f;
        }
    }
    return _experience;
}

// Truncated, so 3.9 on the curve is still level 3.
std::int32_t PlayerLevelManager::Level() const {
    return static_cast<std::int32_t>(std::trunc(CalculateLevel(Experience())));
}

void PlayerLevelManager::SetExperience(float value) {
    const float current = Experience();
    const auto oldLevel = static_cast<std::int32_t>(std::trunc(CalculateLevel(current)));
    // Raised before the new value is stored: a listener that calls Experience() here still gets
    // the old one.
    OnExperienceDelta().Raise(value - current);
    _experience = value;
    const auto newLevel = static_cast<std::int32_t>(std::trunc(CalculateLevel(value)));
    // Any change of whole level passes, downward too, and a jump from 2 to 5 raises one event with
    // 5.
    if (newLevel == oldLevel) return;
    if (newLevel == 0) Engine::Debug::LogError("post == 0", this);
    OnLevelUp().Raise(static_cast<float>(newLevel));
    onLevelChanged_.Raise(newLevel);
}

void PlayerLevelManager::AddExperience(float value) {
    SetExperience(Experience() + value);
    OnExperienceAdd().Raise(value);
    // Carries the fractional level, such as 3.4, unlike the whole number in OnLevelUp; it follows
    // the level-up and experience events.
    OnLevelUpdate().Raise(CalculateLevel(Experience()));
}

void PlayerLevelManager::UpdateUI() { OnLevelUpdate().Raise(CalculateLevel(Experience())); }

void PlayerLevelManager::Serialize(int /*id*/) {
    auto prefs = Game::DataBase::DataBaseManager::DataBasePrefs();
    if (!prefs) {
        Engine::Debug::LogError("[PlayerLevelManager] No slot store: the experience is not saved", this);
        return;
    }
    // Read through Experience(), not the field, so the -1 marker is replaced by the stored value
    // before writing.
    prefs->WriteKey(EXPERIENCE_KEY, Experience());
}

float PlayerLevelManager::BalanceExperience(Patterns::ECS::GameEntity* entity, bool& found) {
    using Game::Core::Development::Components::BalanceHandlerComponent;
    auto* handler = entity ? entity->Get<BalanceHandlerComponent>() : nullptr;
    // `found` tells an entity without balance data apart from one worth 0 experience.
    found = handler && handler->SourceBalance();
    return found ? handler->SourceBalance()->Experience() : 0.0f;
}

void PlayerLevelManager::ProcessDrop(DropSystem::DropProcessedEvent& obj) {
    bool found = false;
    const float experience = BalanceExperience(obj.GameEntity(), found);
    if (found) AddExperience(experience);
}

Engine::Transform* PlayerLevelManager::PlayerAttackTransform() {
    PlayerObject* player = Entity() ? Entity() : PlayerObject::Instance();
    return player ? player->AttackTransform() : nullptr;
}

void PlayerLevelManager::ProcessDeath(BattleSystem::DamageReceiverDead& e) {
    bool found = false;
    const float experience = BalanceExperience(e.Entity(), found);
    // The killer is matched by address with the player's attack transform. The null test comes
    // first, since without a player both sides could be null and match.
    if (!found || !e.Killer() || e.Killer() != PlayerAttackTransform()) return;
    AddExperience(experience);
}

}  // namespace Game::Player
