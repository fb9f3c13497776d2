#pragma once
// Design record of a box of type LootBox, assembled from `UltimateData` rows ("Name", "JsonString").
// `JsonString` holds a PairIntFloatArray; `Pairs` parses it on first use and keeps it, `Results`
// makes a new list of one result per pair (count 1, weight = chance) on every call.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Game/Lootbox/Data/ILootbox.h"
#include "Game/Lootbox/Data/PairIntFloatArray.h"
#include "engine/types/TypeRegistry.h"

namespace Game {

class Lootbox : public ILootbox {
public:
    std::int32_t Id() const override { return id_; }
    void SetId(std::int32_t value) override { id_ = value; }
    const std::string& Name() const override { return name_; }
    void SetName(std::string value) override { name_ = std::move(value); }
    const std::string& JsonString() const { return jsonString_; }
    void SetJsonString(std::string value) { jsonString_ = std::move(value); }

    // Text that does not parse gives no pairs, with an error log naming the box.
    const PairIntFloatArray& Pairs() const;
    std::vector<std::shared_ptr<ILootItem>> Results() const override;

private:
    std::int32_t id_ = 0;
    std::string name_;
    std::string jsonString_;
    mutable std::optional<PairIntFloatArray> pairs_;
};

ENGINE_TYPE(Lootbox, "Game.Lootbox")
    .Implements<ILootbox>()
    .Property("Id", &Lootbox::Id, &Lootbox::SetId)
    .Property(
        "Name", [](const Lootbox& r) { return r.Name(); }, &Lootbox::SetName)
    .Property(
        "JsonString", [](const Lootbox& r) { return r.JsonString(); }, &Lootbox::SetJsonString);

}  // namespace Game
