#pragma once
// Placement mode: one placement at a time, whose ghost is checked at once and then every 0.03 s of game
// time (`CheckBuild`), and is accepted, cancelled or turned off.
//
// - `CheckBuild(data)`: a ray of `MaxLength` from the camera (the ghost's child colliders and its build
//   box are no hits). No hit: the ghost floats 15 units ahead, "Cant place here!". Else, at the nearest
//   hit, the surface test on the part's tags ("Have to be connected to other construction!" without
//   tags, "Must be placed on " + the first tag's shown name on an unlisted surface) and, always, the
//   snap to the nearest free, stable dot of a root found in a sphere as large as the build box. True
//   when the spot is valid. A ghost without a build box, or gone, is never valid.
// - `Accept()`: an invalid spot tips its `ErrorMessage` for 3 s and the placement goes on. A valid one
//   joins a matrix (snapped, or a root founding one) or stands free with its own id and save row; an
//   item placement takes its item here. These steps form one unit: a join the matrix refuses, a save
//   row not written or an item no longer held leaves nothing placed (the tip "Cant place here!", the
//   placement goes on; a missing item cancels it). Then the part is placed, the sound plays,
//   OnControllerState(none) and OnStructurePlaced(data) are raised, in that order.
// - `Cancel()`: the ghost goes back to the pool; a recipe is refunded once (what does not fit is
//   spilled in a sack), an item placement gives nothing (its item was not taken), a moved object is
//   taken back into the inventory (the object is removed through the entity chain, not pooled).
// - `TurnOff()`: ends without giving anything back. `TurnOn` while placing is refused (logged).
// - `Rotate()`: the part kind's rotation step is added to the snapped orientation.
// The current placement is reached through `PlacingData()`; nothing else is kept of it.
#include <memory>
#include <optional>
#include <vector>

#include "CommonCode/Scriptable/AudioEvents/ScriptableAudio.h"
#include "Game/Core/BuildSystem/PlacingData.h"
#include "Game/Core/BuildSystem/Scriptable/CarcassData.h"
#include "Game/Environment/Effector/MaterialSwapEffector.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/events/Event.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/routines/Routine.h"
#include "engine/types/TypeRegistry.h"

namespace Game::BuildSystem {

using PlacingDataPtr = std::shared_ptr<PlacingData>;

class ConstructController : public Engine::Component {
public:
    static constexpr float MaxLength = 15.0f;
    static constexpr double CheckPeriod = 0.03;

    // scene data
    std::shared_ptr<SciptableObjects::Buildings::CarcassData> CarcassData;
    std::shared_ptr<SciptableObjects::AudioEvents::ScriptableAudio> Audio;
    Engine::Ref<Game::Environment::Effector::MaterialSwapEffector> BuildEffector;

    static Engine::Event<PlacingDataPtr>& OnControllerState();
    static Engine::Event<PlacingDataPtr>& OnStructurePlaced();

    bool IsActive() const { return static_cast<bool>(placingData_); }
    const PlacingDataPtr& PlacingData() const { return placingData_; }
    // The player's attack module's audio source, or none.
    Engine::AudioSource* BuildingAudio() const;

    void TurnOn(PlacingDataPtr data);
    void TurnOff();
    void Cancel();
    bool Accept();
    void Rotate();

    bool CheckBuild(Game::BuildSystem::PlacingData& data);
    static bool ConnectCheck(Game::BuildSystem::PlacingData& data,
                             const std::optional<std::vector<BuildObjectComponent*>>& buildObjects,
                             const Engine::Vector3& point);
    // The hits of a ray of `length` from the camera, without the ghost's child colliders and build box.
    static std::vector<Engine::RaycastHit> AimHits(const Game::BuildSystem::PlacingData& data, float length);
    // Nothing aimed at: the ghost floats `length` ahead of the camera, "Cant place here!".
    static void MissedAim(Game::BuildSystem::PlacingData& data, float length);
    // The colliders (triggers left out) within the length of the build box's size around the point.
    static std::vector<Engine::Collider*> FindIntersections(BuildObjectComponent* part, const Engine::Vector3& hitPoint,
                                                            const Engine::Quaternion& rotation,
                                                            Engine::BoxCollider* buildCollider);
    // Per collider, in order, the nearest T on its object or an ancestor; missing ones and `exclude`
    // are left out, repeats stay. None for none.
    template <class T>
    static std::optional<std::vector<T*>> ObjectsFilter(const std::optional<std::vector<Engine::Collider*>>& colliders,
                                                        const T* exclude);

private:
    Engine::Routine CheckRoutine(PlacingDataPtr data);
    void StopCheck();
    void SetPlacingData(PlacingDataPtr data);
    // Back to the pool, unless it is a moved object (removed through the entity chain).
    static void ReleaseGhost(const Game::BuildSystem::PlacingData& data);
    // The matrix join or the free-standing id and row, with the item taken; false leaves nothing placed.
    bool Join(Game::BuildSystem::PlacingData& data, bool& itemGone);

    PlacingDataPtr placingData_;
    Engine::RoutineHandle checkRoutine_;
};

template <class T>
std::optional<std::vector<T*>> ConstructController::ObjectsFilter(
    const std::optional<std::vector<Engine::Collider*>>& colliders, const T* exclude) {
    if (!colliders) return std::nullopt;
    std::vector<T*> out;
    out.reserve(colliders->size());
    for (Engine::Collider* collider : *colliders) {
        if (!Engine::Exists(collider)) continue;
        T* found = collider->Owner()->template GetComponentInParent<T>();
        if (found && found != exclude) out.push_back(found);
    }
    return out;
}

ENGINE_TYPE(ConstructController, "Game.BuildSystem.ConstructController");

}  // namespace Game::BuildSystem
