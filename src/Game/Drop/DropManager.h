#pragma once
// The scene's hand-out of drops into the player's inventory and the spill of what does not fit into a
// pooled sack. One per scene in which drops are rolled; Instance() reads none once it is destroyed.
//
// AddDrop(items): the records go into LinkedStorage() (the inventory, read anew each time) with its list
// add; OnLooseDrop is raised with what did not fit, then every record of an item id that did not fit
// (wholly or in part) is taken out of `items` and OnGotDrop is raised with the rest. Both are raised on
// every hand-out, also with empty lists. The records are the caller's; the inventory stores copies.
// Returns what did not fit. Without an inventory storage nothing fits (an error line).
// ProcessExtraDrop(position, records): nothing for an empty list; otherwise the tip "Inventory is full!"
// (3 s, priority 0), a copy of the template "Sack" (PrefabsManager::GetWeaponPrefab) from the pool at
// the position, its DropModule's table set to one entry per record (rate 1, same order), its first
// gather option switched on and bound, and the copy handed back to the pool after SackLifetime seconds,
// gathered or not. Without a sack template (or a sack without an entity) an error names every record
// lost; nothing else happens.
// List(): every enabled drop module, in the order enabled, while a manager listened; class-wide, it
// outlives the manager, and entries read empty once their module is destroyed.
#include <memory>
#include <string>
#include <vector>

#include "CommonCode/Patterns/Singletons/SingletonMono.h"
#include "Game/Core/Storage/ItemStorage.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/math/Vector3.h"

namespace Game::Drop {

class DropModule;

class DropManager : public Patterns::Portable::Singletons::SingletonMono<DropManager> {
public:
    using Records = std::vector<Game::Inventory::ItemRecordPtr>;

    static constexpr const char* SackName = "Sack";
    static constexpr float SackLifetime = 60.0f;

    static const std::vector<Engine::Ref<DropModule>>& List() { return _list; }
    static Engine::Event<const Records&>& OnGotDrop();
    static Engine::Event<const Records&>& OnLooseDrop();
    static std::shared_ptr<Game::Inventory::ItemStorage> LinkedStorage();

    Records AddDrop(Records itemsToAdd);
    void ProcessExtraDrop(const Engine::Vector3& position, const Records& extraRecords);
    // AddDrop, then the spill at the world origin / at the position (nothing in the game calls them).
    void AddOrDrop(const Records& itemsToAdd);
    void AddOrDrop(const Records& itemsToAdd, const Engine::Vector3& position);

    static void AddModule(DropModule* module);
    static void RemoveModule(DropModule* module);

    // "3 Wood, 1 Stone": the records as log text.
    static std::string Describe(const Records& records);

    void OnEnable() override;
    void OnDisable() override;

private:
    static inline std::vector<Engine::Ref<DropModule>> _list;
    Engine::EventToken enabled_;
    Engine::EventToken disabled_;
};

}  // namespace Game::Drop
