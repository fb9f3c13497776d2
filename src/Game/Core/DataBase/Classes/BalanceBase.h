#pragma once
// Base of the item records assembled from the `UltimateData` rows of one item id (see
// BalanceBuilderExtensions): the id (the group key), the item name and its stack count.
#include <cstdint>
#include <string>

#include "engine/types/TypeRegistry.h"

namespace Game::DataBase::Classes {

class BalanceBase {
public:
    virtual ~BalanceBase() = default;

    std::int32_t Id() const { return id_; }
    void SetId(std::int32_t value) { id_ = value; }
    const std::string& Name() const { return name_; }
    void SetName(std::string value) { name_ = std::move(value); }
    std::int32_t StackCount() const { return stackCount_; }
    void SetStackCount(std::int32_t value) { stackCount_ = value; }

    // "[BaseItem: Id={0}, Name={1}, StackCount={2} ]"
    virtual std::string ToString() const;

private:
    std::int32_t id_ = 0;
    std::string name_;
    std::int32_t stackCount_ = 0;
};

ENGINE_TYPE(BalanceBase, "Game.DataBase.Classes.BalanceBase")
    .Property("Id", &BalanceBase::Id, &BalanceBase::SetId)
    .Property(
        "Name", [](const BalanceBase& r) { return r.Name(); }, &BalanceBase::SetName)
    .Property("StackCount", &BalanceBase::StackCount, &BalanceBase::SetStackCount);

}  // namespace Game::DataBase::Classes
