/*
 * Copies a creature's identity and place into a table row and puts them back onto an entity. Both
 * constructors go through FromEntity(), and only the one for a SmartAI adds the health. Vectors
 * are stored as fixed-format text, which SetSnapshot() reads through the parsing caches.
 * SetSnapshot() restores neither health nor hunger, so the caller has to apply those.
 */
#include "Game/Creatures/SmartAI/SmartAISaveData.h"

#include <cmath>

#include "CommonCode/Patterns/ECS/GameEntity.h"
#include "CommonCode/Patterns/ParseExtension.h"
#include "Game/CombatSystem/DamageReceiver.h"
#include "Game/Core/ECS/Components/GameIdComponent.h"
#include "Game/Creatures/SmartAI/SmartAI.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Debug.h"
#include "Game/Core/DataBase/GameTables.h"
#include "engine/text/Invariant.h"

namespace Game::Environment::SmartAI {

// Every slot's game database holds the creature groups and pets.
[[maybe_unused]] const bool smartAITable = Game::DataBase::GameTables::Register<SmartAISaveData>("SmartAISaveData");

namespace {
std::string Text(const Engine::Vector3& v, int decimals) {
    return "(" + Engine::Invariant::FormatFixed(v.x, decimals) + ", " + Engine::Invariant::FormatFixed(v.y, decimals) +
           ", " + Engine::Invariant::FormatFixed(v.z, decimals) + ")";
}

// Degrees in 0 to under 360 (a text rounded up to 360.000 reads 0 again).
float Degrees(float angle) {
    // fmod keeps the sign, so negative angles need the extra turn: -90 becomes 270, and 725
    // becomes 5.
    float d = std::fmod(angle, 360.0f);
    if (d < 0.0f) d += 360.0f;
    // From 359.9995 on, three decimals would print 360.000, so such an angle is stored as 0.
    return d >= 359.9995f ? 0.0f : d;
}

// Once a non-zero vector is cached, a later change to the text is not seen, so set Position and
// Rotation before the first read.
Engine::Vector3 Cached(Engine::Vector3& cache, const std::string& text) {
    if (cache == Engine::Vector3{}) cache = Patterns::ParseExtension::ToVector3(text);
    return cache;
}
}  // namespace

SmartAISaveData::SmartAISaveData(Patterns::ECS::GameEntity* entity, std::int32_t groupHandlerId) {
    FromEntity(entity, groupHandlerId);
}

SmartAISaveData::SmartAISaveData(SmartAI* ai, std::int32_t groupHandlerId) {
    // A null creature stops here, before it is dereferenced for its receiver.
    if (!FromEntity(ai, groupHandlerId)) return;
    if (auto* receiver = ai->Get<Game::CombatSystem::DamageReceiver>())
        CurrentHealth = receiver->Health().Value();
    else
        Engine::Debug::LogException("SmartAI null damage receiver " + ai->Owner()->Name(), "NullReferenceException",
                                    ai);
}

bool SmartAISaveData::FromEntity(Patterns::ECS::GameEntity* entity, std::int32_t groupHandlerId) {
    if (!entity) {
        Engine::Debug::LogException("SmartAISaveData ai Null", "NullReferenceException");
        return false;
    }
    // Without the id component HandlerId keeps its default, and the rest of the row is still
    // filled.
    if (auto* id = entity->Get<Game::Core::Development::Components::GameIdComponent>()) HandlerId = id->HandlerId();
    SourceName = entity->BalanceId();
    GroupInstanceId = groupHandlerId;
    const Engine::Transform& transform = entity->GetTransform();
    Position = VectorText(transform.Position());
    const Engine::Vector3 euler = transform.EulerAngles();
    Rotation = VectorText({Degrees(euler.x), Degrees(euler.y), Degrees(euler.z)});
    // One number stands for all three axes: a scale of (2, 1, 1) is stored as 2 and comes back as
    // (2, 2, 2).
    Scale = transform.LocalScale().x;
    return true;
}

void SmartAISaveData::SetSnapshot(Patterns::ECS::GameEntity* entity) {
    if (!entity) return;
    if (auto* id = entity->Get<Game::Core::Development::Components::GameIdComponent>()) id->SetHandlerId(HandlerId);
    Engine::Transform& transform = entity->GetTransform();
    transform.SetPosition(globalPosition());
    transform.SetRotation(Engine::Quaternion::Euler(eulerRotation()));
    // A row with no stored scale has 0 here, and applying that would shrink the creature to
    // nothing.
    if (Scale > 0.0f) transform.SetLocalScale({Scale, Scale, Scale});
}

Engine::Vector3 SmartAISaveData::globalPosition() { return Cached(_positionCached, Position); }
Engine::Vector3 SmartAISaveData::eulerRotation() { return Cached(_rotationCached, Rotation); }

std::string SmartAISaveData::VectorText(const Engine::Vector3& v) { return Text(v, 3); }

std::string SmartAISaveData::ToString() const {
    // globalPosition() may fill the cache and is not const, so it runs on a copy and this row
    // stays unchanged.
    SmartAISaveData copy = *this;
    return InstanceSaveData::ToString() + "[GroupInstanceId " + std::to_string(GroupInstanceId) + " | SourceName " +
           SourceName + " | RespawnTime " + RespawnTime + " | globalPosition " + Text(copy.globalPosition(), 2) + "]";
}

}  // namespace Game::Environment::SmartAI
