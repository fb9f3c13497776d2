/*
 * Adds a drop rate to the id, name and count of ItemBase, either from single values or from an
 * existing item.
 */
#pragma once
// An item of a drop table with its drop chance.
#include <cstdint>
#include <string>

#include "Game/Core/DataBase/Classes/ItemBase.h"
#include "engine/types/TypeRegistry.h"

namespace Game::DataBase::Classes {

class DropItem : public ItemBase {
public:
    DropItem() = default;
    DropItem(std::int32_t id, std::string name, std::int32_t count, float rate)
        : ItemBase(id, std::move(name), count), Rate(rate) {}
    // Copies the ItemBase part alone; other fields of a derived `copy` are not taken over.
    DropItem(const ItemBase& copy, float rate) : ItemBase(copy), Rate(rate) {}

    float Rate = 0.0f;
};

ENGINE_TYPE(DropItem, "Game.DataBase.Classes.DropItem").Base<ItemBase>().Field("Rate", &DropItem::Rate);

}  // namespace Game::DataBase::Classes
