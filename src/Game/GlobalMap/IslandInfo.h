#pragma once
// An island (or a wreck) on the global map: a `TrackingObject` with its design rows, its landing
// points and its map collider.
//
// - First frame: the rows of the design table "IslandData" whose `Name` is this object's name; with
//   at least one they replace `islandData` and the island is activated, else it keeps the scene's
//   rows and state. An unreadable table is logged and counts as no rows.
// - `Initialize(rows)`: with at least one row, `islandData` = rows and `SetActive(true)`; an empty
//   list changes nothing.
// - `SetActive(state)`: the map collider object (when set) and this component follow `state` (which
//   puts the island on or off its tracking list).
// - `GetDestination(source)`: the live arrival point nearest `source` (the first of equals); without
//   any, the centre of `Bounds()`.
#include <vector>

#include "Game/GlobalMap/IslandData.h"
#include "Game/GlobalMap/TrackingObject.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace Game::GlobalMap {

class IslandInfo : public TrackingObject {
public:
    std::vector<Engine::Ref<Engine::Transform>> arrivalDots;
    std::vector<IslandData> islandData;
    Engine::Ref<Engine::SceneObject> collider;

    const std::vector<IslandData>& IslandDataCollection() const { return islandData; }

    void Initialize(const std::vector<IslandData>& rows);
    void SetActive(bool state);
    Engine::Vector3 GetDestination(const Engine::Vector3& source) const;

    void OnStart() override;

private:
    std::vector<IslandData> TableRows() const;
};

}  // namespace Game::GlobalMap
