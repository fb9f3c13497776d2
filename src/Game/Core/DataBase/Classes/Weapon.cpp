/*
 * Writes a weapon's id, name, stack count and equipment place as text; durability and attack kind
 * are left out.
 */
#include "Game/Core/DataBase/Classes/Weapon.h"

namespace Game::DataBase::Classes {

std::string Weapon::ToString() const {
    return "[BaseItem: Id=" + std::to_string(Id()) + ", Name=" + Name() +
           ", StackCount=" + std::to_string(StackCount()) +
           ", EquipReference=" + Engine::TypeRegistry::EnumName(equipReference_) + "]";
}

}  // namespace Game::DataBase::Classes
