#pragma once
// Developer item panel: adds items by name or numeric design id to the inventory (stacked and placed
// by the storage), logs the slot's item rows and the items without an icon, and times two typed
// design look-ups.
// - Add(): AddItemName = Name's text, AddItemCount = Count's text as an integer (not an integer: the
//   warning "[InventoryAdmin] Count is no integer: \"...\"" and nothing is added), then AddItem().
// - AddItem(): the name's id, else the text as an id that the design data holds, else the warning
//   "[GameConverter] Cant Find Name : \"<text>\"" and nothing is added.
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/InputField.h"

namespace Tools::Admin {

class InventoryAdminUIController : public Engine::Component {
public:
    Engine::Ref<Engine::InputField> Name;
    Engine::Ref<Engine::InputField> Count;
    std::string AddItemName;
    std::int32_t AddItemCount = 0;
    std::int32_t _weaponId = 13000001;
    std::string _foodName = "BadWater";

    void Add();
    void AddItem();
    void DebugInventory();
    void LostSprites();
    void Weapon();
    void Food();
};

}  // namespace Tools::Admin
