#pragma once
// A place at sea where wrecks appear (a logic component of `WreckManager`), with its map marker.
//
// - `SetActive(state)`: the marker follows `state` first; no change of state does nothing more.
//   Activation restores the slot's saved set when its key holds one (`Load()`), else places a fresh
//   random set (`Spawn()`), then `Initialize()`s the marker. Deactivation: `Despawn()`.
// - `Initialize()`: the marker gets the single row "Ship Wreck" (safe, no PvP, no resources) and is
//   switched off again: it is never hit by a map tap, only selected through its pointer once the
//   manager enables it.
// - `Spawn()`: for every `WreckData` in order, attempts j < `count`; one draw r, a placement only when
//   r < `chance`: a point in the horizontal disc of `radius` (plus `additivePosition`), a new copy at
//   the base rotation turned by `randomRotation` x a second draw (taken in the object's own frame),
//   then up to 10 moves to new points while its box overlaps anything but itself (the first test with
//   the physics' default trigger rule, the moves' tests ignoring triggers). After the 10th move it
//   stays, overlapping or not. Placed objects are parented here and listed in `spawned`. A template
//   without a box collider is placed without the test, with a warning.
// - `Spawn(records)`: pooled copies of the first `WreckData` whose template name is the record's
//   "_path", at the stored pose; records naming no template of this generator are skipped. A record's
//   `extendedInfo` holds the handler id of the wreck's loot rows (decimal; empty for a wreck without
//   loot and in older saves): the restored wreck gets that id back, and a loot storage it bound under
//   a new id is re-pointed to it, so its crate shows what was left, never a fresh roll. An unreadable
//   id, or one another live entity holds, is logged and the wreck keeps its new id (a fresh roll).
// - `Despawn()`: every listed object that still exists goes back to the object pool; the list empties.
// - `Save()`: the listed objects that exist and are active, as a `SerialArray` JSON under `SaveKey()`
//   (a wreck with loot keeps its loot id in `extendedInfo`).
//   `Load()`: restores the set under the key (true when one was restored); an unreadable record is
//   logged and counts as none. `Delete()`: removes the key.
// - `DestroyAll()`: destroys every listed object at once and empties the list.
// - Without an id module the generator has no key: saving and loading log an error and do nothing.
#include <string>
#include <vector>

#include "CommonCode/Patterns/Modularity/LogicComponent.h"
#include "Game/ShipWreck/WreckManager.h"
#include "Game/ShipWreck/WreckData.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace Game::Core::Development::Components {
class ConstantInstanceID;
}
namespace Game::GlobalMap {
class IslandInfo;
}
namespace Patterns::SaveSystems::Obsolete {
class SerialArray;
}

namespace Game::ShipWreck {

class ShipWreckGenerator : public Patterns::Modularity::LogicComponent<WreckManager> {
public:
    using LogicComponent::Initialize;

    static constexpr const char* WRECK_KEY = "WRECK";
    static constexpr const char* DisplayName = "Ship Wreck";
    static constexpr int MaxMoves = 10;

    // Scene data.
    float radius = 3.0f;
    std::vector<WreckData> data;
    Engine::Ref<Game::Core::Development::Components::ConstantInstanceID> IdModule;
    Engine::Ref<Game::GlobalMap::IslandInfo> info;

    std::vector<Engine::Ref<Engine::SceneObject>> spawned;

    bool IsActive() const { return _isActive; }
    // The decimal `HandlerId` + "WRECK"; empty without an id module.
    std::string SaveKey() const;
    // The listed objects that still exist.
    int PlacedCount() const;

    void SetActive(bool state);
    void Initialize();
    void Spawn();
    void Spawn(const Patterns::SaveSystems::Obsolete::SerialArray& records);
    void Despawn();
    void Save();
    bool Load();
    void Delete();
    void DestroyAll();

private:
    Engine::Vector3 RandomPoint(const WreckData& wreck) const;
    void Place(Engine::SceneObject& object);
    // Gives a restored wreck the saved loot id, so its crate shows the rows left at the save.
    void RestoreLoot(Engine::SceneObject& object, const std::string& extendedInfo);

    bool _isActive = false;
};

}  // namespace Game::ShipWreck
