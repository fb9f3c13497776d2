#pragma once
// The trip in the save slot (a logic component of `PathManager`): the key "PATH_MANAGER" of the slot's
// key-value store holds the trip's XML record.
//
// - `Save()`: writes (and logs) the record on every save; without a trip it is the serializer's null
//   document, which loads as no trip.
// - `Load()`: when the key exists: an empty text logs the warning "SaveGameFiles Not Found;"; else the
//   record is read (`SafeParceXML`) and activated with the current boat. A record that does not parse
//   is logged by the reader and activates nothing.
// - `Delete()`: removes the key (on arrival). The slot numbers are ignored (the store is the slot's).
// - Enabled: `Save` and `Load` hear `SaveController::OnSave` / `OnLoad` (`Load` only while
//   `loadWithSlot`: a scene that must bring the trip's boat back first clears it and calls `Load()`
//   itself).
#include "CommonCode/Patterns/Modularity/LogicComponent.h"
#include "Game/GlobalMap/PathManager.h"
#include "engine/events/Event.h"

namespace Game::GlobalMap {

class PathSaveController : public Patterns::Modularity::LogicComponent<PathManager> {
public:
    // Scene data.
    bool loadWithSlot = true;

    void Save(int slot);
    void Save();
    void Load(int slot);
    void Load();
    void Delete();

    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::EventToken saveToken_, loadToken_;
};

}  // namespace Game::GlobalMap
