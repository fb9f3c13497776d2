#include "Game/Creatures/SmartAI/SmartAISaveData.h"

#include "CommonCode/Patterns/ParseExtension.h"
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

Engine::Vector3 Cached(Engine::Vector3& cache, const std::string& text) {
    if (cache == Engine::Vector3{}) cache = Patterns::ParseExtension::ToVector3(text);
    return cache;
}
}  // namespace

Engine::Vector3 SmartAISaveData::globalPosition() { return Cached(_positionCached, Position); }
Engine::Vector3 SmartAISaveData::eulerRotation() { return Cached(_rotationCached, Rotation); }

std::string SmartAISaveData::VectorText(const Engine::Vector3& v) { return Text(v, 3); }

std::string SmartAISaveData::ToString() const {
    SmartAISaveData copy = *this;
    return InstanceSaveData::ToString() + "[GroupInstanceId " + std::to_string(GroupInstanceId) + " | SourceName " +
           SourceName + " | RespawnTime " + RespawnTime + " | globalPosition " + Text(copy.globalPosition(), 2) + "]";
}

}  // namespace Game::Environment::SmartAI
