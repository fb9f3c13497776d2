#pragma once
// One stack of items in one slot of one item storage, and one row of the game table "ItemRecord"
// (every storage of a save slot shares the table, partitioned by handler id).
//
// The primary key `ComplexId` is the handler id, "_" and the slot id ("3_12"), with nothing after the
// "_" while no slot is set ("3_"). Records are equal when their keys are equal, whatever item they
// hold; the hash code is the FNV-1a of the key, so two keys may hash alike and still differ. New
// records come from `ItemRecord::Builder`, which sets the stack limit.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>

#include "CommonCode/Packages/SQLiteDatabase/TableAttributes.h"
#include "Game/Core/DataBase/Classes/ItemBase.h"
#include "engine/types/TypeRegistry.h"

namespace Game::DataBase::Classes {

class ItemRecord : public ItemBase {
public:
    class Builder;
    // A stored row is taken only when its key is the one its HandlerId and SlotId make (so no other
    // row claims its slot), its slot, when it has one, is 0 or more (below 20 in the equipment), its count is within
    // 1..its stack limit and the design data knows its item id (not checked while no design data is
    // open). See DataService.h: other rows are logged and left in the file. A durability below 1 is
    // taken: wear stores one on a stack it discarded from, and the next use starts it afresh.
    class StoredRowCheck {
    public:
        std::string Problem(const ItemRecord& row, const std::string& storedKey);

    private:
        std::optional<std::unordered_set<std::int32_t>> known_;
        bool knownRead_ = false;
    };

    // Need for database. Dont use this pls. (The object mapper creates rows through it.)
    ItemRecord() = default;
    // Copies every value; the copy's handler id is always set.
    ItemRecord(const ItemRecord& copy);
    ItemRecord& operator=(const ItemRecord& copy);
    // A missing handler id gives 0; a missing slot id stays unset; `SlotLimit` 0.
    ItemRecord(std::int32_t id, std::string name, std::int32_t count, std::optional<std::int32_t> handlerId,
               std::optional<std::int32_t> slotId, std::int32_t durability);
    ~ItemRecord() override = default;

    std::string ComplexId() const;
    // Splits at "_": handler id, then slot id (an empty slot part leaves the slot unset). A key of
    // any other shape is logged as an error and changes nothing.
    void SetComplexId(std::string_view key);

    std::int32_t HandlerId() const { return handlerId_.value_or(0); }
    void SetHandlerId(std::int32_t handlerId) { handlerId_ = handlerId; }
    std::optional<std::int32_t> SlotId() const { return slotId_; }
    void SetSlotId(std::optional<std::int32_t> slotId) { slotId_ = slotId; }
    std::int32_t SlotLimit() const { return slotLimit_; }
    void SetSlotLimit(std::int32_t slotLimit) { slotLimit_ = slotLimit; }
    std::int32_t Durability() const { return durability_; }
    void SetDurability(std::int32_t durability) { durability_ = durability; }

    std::shared_ptr<ItemRecord> Copy() const { return std::make_shared<ItemRecord>(*this); }
    // Sets `SlotLimit` from the record's own id.
    void InitializeStackCount();

    // The text hash of `ComplexId`.
    std::int32_t GetHashCode() const;
    // Equal `ComplexId` texts. The text is made of the two numbers alone, so they are compared
    // instead of building both texts (the data service's cache compares rows on every write).
    bool Equals(const ItemRecord* other) const {
        return other && other->HandlerId() == HandlerId() && other->slotId_ == slotId_;
    }
    bool operator==(const ItemRecord& other) const { return Equals(&other); }

    // The item text, a tab, then "[SlotId : {0}; HandlerId : {1}]" (empty slot id when unset).
    std::string ToString() const override;

private:
    // Two 32-bit numbers and the "_".
    using KeyBuffer = std::array<char, 24>;
    // The key written into the buffer: equality hashes it often, so no string is built.
    std::string_view WriteComplexId(KeyBuffer& buffer) const;

    std::optional<std::int32_t> handlerId_;
    std::optional<std::int32_t> slotId_;
    std::int32_t slotLimit_ = 0;
    std::int32_t durability_ = 0;
};

// Creates new records with the stack limit of their item type.
class ItemRecord::Builder {
public:
    // 1 for armour, weapons and summon items, else 30 (also for an unknown item, id -1).
    static std::int32_t InitializeStackLimit(std::int32_t id);
    static std::shared_ptr<ItemRecord> CreateRecord(const std::string& itemName, std::int32_t count);
    static std::shared_ptr<ItemRecord> CreateRecord(std::int32_t id, std::int32_t count);
    static std::shared_ptr<ItemRecord> CreateRecord(const ItemBase& copy);
    static std::shared_ptr<ItemRecord> CreateDamagedRecord(const std::string& itemName, std::int32_t count,
                                                           std::int32_t durability);
    static std::shared_ptr<ItemRecord> Copy(const ItemRecord& copy) { return copy.Copy(); }
};

ENGINE_TYPE(ItemRecord, "Game.DataBase.Classes.ItemRecord")
    .Base<ItemBase>()
    .Property("ComplexId", &ItemRecord::ComplexId, [](ItemRecord& r, std::string v) { r.SetComplexId(v); })
    .With(Packages::SQLiteDatabase::PrimaryKeyAttribute{})
    .Property("HandlerId", &ItemRecord::HandlerId, &ItemRecord::SetHandlerId)
    .Property("SlotId", &ItemRecord::SlotId, &ItemRecord::SetSlotId)
    .Property("SlotLimit", &ItemRecord::SlotLimit, &ItemRecord::SetSlotLimit)
    .Property("Durability", &ItemRecord::Durability, &ItemRecord::SetDurability);

}  // namespace Game::DataBase::Classes
