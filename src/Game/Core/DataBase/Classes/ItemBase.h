/*
 * Carries the three values that describe an amount of an item and serves as base for DropItem and
 * ItemRecord, which add a rate or a place. The id is reached through IItemIdentifier, so code that
 * needs just the id can take the interface. No setter checks its value, so ranges are up to the
 * caller.
 */
#pragma once
// An item id, name and count without a place.
#include <cstdint>
#include <string>

#include "Game/Core/DataBase/Classes/IItemIdentifier.h"
#include "engine/types/TypeRegistry.h"

namespace Game::DataBase::Classes {

class ItemBase : public IItemIdentifier {
public:
    ItemBase() = default;
    ItemBase(std::int32_t id, std::string name, std::int32_t count) : id_(id), name_(std::move(name)), count_(count) {}
    // Given a derived object, this copies the id, name and count alone.
    ItemBase(const ItemBase&) = default;
    ItemBase& operator=(const ItemBase&) = default;
    ~ItemBase() override = default;

    std::int32_t Id() const override { return id_; }
    void SetId(std::int32_t id) override { id_ = id; }
    // The reference stays tied to this item and shows later SetName calls.
    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    std::int32_t Count() const { return count_; }
    void SetCount(std::int32_t count) { count_ = count; }

    // "[ Id : {0}; Name : {1}; Count : {2}]"
    virtual std::string ToString() const;

private:
    std::int32_t id_ = 0;
    std::string name_;
    std::int32_t count_ = 0;
};

ENGINE_TYPE(ItemBase, "Game.DataBase.Classes.ItemBase")
    .Implements<IItemIdentifier>()
    .Property("Id", &ItemBase::Id, &ItemBase::SetId)
    .Property(
        "Name", [](const ItemBase& r) { return r.Name(); }, &ItemBase::SetName)
    .Property("Count", &ItemBase::Count, &ItemBase::SetCount);

}  // namespace Game::DataBase::Classes
