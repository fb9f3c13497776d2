#pragma once
// The map scene's ship wrecks: a `ComponentsManager` over the wreck generators and the timed events.
//
// - Start (its component-manager set-up): its own modules listed, every generator of `Awalible` bound
//   and deactivated, every event of `AllEvents` bound, then `ListenSetActive(true)`.
// - While enabled it hears `MapManager::OnGlobalMapSetActive` (`ListenSetActive`) and
//   `SaveController::OnSave` (`Save`).
// - `ListenSetActive(state)`: a shown map checks every event in array order; hiding does nothing.
// - `AddEvent(key, generator)`: nothing when `Active` holds the key; a missing generator logs the
//   warning "[WreckManager] No generators for " + key and changes nothing; else "[WreckManager]
//   SetActive true" + key, the generator activated (its saved set or a fresh one), its marker enabled
//   (so it joins the map's tracking list) and `Active[key]` = generator.
// - `RemoveEvent(key)`: when `Active` holds the key, "[WreckManager] SetActive false" + key and the
//   generator deactivated; the entry stays for the run.
// - `Save(slot)`: every generator in `Active` that is still active saves its wrecks (an empty set
//   when all were looted); every other deletes its key.
// - Every frame: the pointer of each active event's marker (while the map shows one) reads the
//   event's remaining time.
#include <map>
#include <string>
#include <vector>

#include "CommonCode/Patterns/Modularity/ComponentsManager.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"

namespace Game::GlobalMap {
class GlobalMapPointers;
}

namespace Game::ShipWreck {

class GameTimeEvent;
class ShipWreckGenerator;

class WreckManager : public Patterns::Modularity::ComponentsManager {
public:
    using ComponentsManager::Initialize;

    // Scene data.
    Engine::Ref<Game::GlobalMap::GlobalMapPointers> PointersManager;
    std::vector<Engine::Ref<ShipWreckGenerator>> Awalible;
    std::vector<Engine::Ref<GameTimeEvent>> AllEvents;

    // The generator each event activated in this run.
    std::map<std::string, Engine::Ref<ShipWreckGenerator>> Active;

    void Initialize() override;
    void ListenSetActive(bool state);
    void AddEvent(const std::string& key, ShipWreckGenerator* generator);
    void RemoveEvent(const std::string& key);
    void Save(int slot);
    // The event of that key among `AllEvents`, or none.
    GameTimeEvent* Event(const std::string& key) const;
    // One line of what the wrecks are doing (the session summary).
    std::string Describe() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

private:
    Engine::EventToken mapToken_, saveToken_;
};

}  // namespace Game::ShipWreck
