/*
 * Implements the stored item: an item amount with a handler, an optional slot, a stack limit and a
 * durability. Handler and slot together form the text key that WriteComplexId writes, SetComplexId
 * reads back and GetHashCode hashes, so the key format must stay the same in all three.
 * StoredRowCheck tests a row against its stored key and the design data. The Builder functions
 * create records without a place and set the stack limit from the item type.
 */
#include "Game/Core/DataBase/Classes/ItemRecord.h"

#include <charconv>

#include "Game/Constants/BalanceConverter.h"
#include "Game/Core/DataBase/GameTables.h"
#include "engine/log/Debug.h"
#include "engine/text/Hash.h"
#include "engine/text/Invariant.h"

namespace Game::DataBase::Classes {

using Game::Constants::BalanceConverter;
using Game::Constants::ItemTypes;

// Every slot's game database holds the item table.
[[maybe_unused]] const bool itemRecordTable = Game::DataBase::GameTables::Register<ItemRecord>("ItemRecord");

// The handler is read through HandlerId(), so the copy always holds a number, while a missing slot
// stays missing.
ItemRecord::ItemRecord(const ItemRecord& copy)
    : ItemBase(copy),
      handlerId_(copy.HandlerId()),
      slotId_(copy.slotId_),
      slotLimit_(copy.slotLimit_),
      durability_(copy.durability_) {}

ItemRecord& ItemRecord::operator=(const ItemRecord& copy) {
    if (this != &copy) {
        ItemBase::operator=(copy);
        handlerId_ = copy.HandlerId();
        slotId_ = copy.slotId_;
        slotLimit_ = copy.slotLimit_;
        durability_ = copy.durability_;
    }
    return *this;
}

// A missing handler becomes 0 but a missing slot stays empty. The stack limit is not set from the
// item type here; the Builder functions do that after construction.
ItemRecord::ItemRecord(std::int32_t id, std::string name, std::int32_t count, std::optional<std::int32_t> handlerId,
                       std::optional<std::int32_t> slotId, std::int32_t durability)
    : ItemBase(id, std::move(name), count),
      handlerId_(handlerId.value_or(0)),
      slotId_(slotId),
      durability_(durability) {}

// Writes handler, underscore and slot: handler 1 with slot 5 gives "1_5", without a slot "1_". The
// returned view points into `buffer` and is valid only as long as that is. Two 32-bit numbers and
// the underscore take at most 11 + 1 + 11 = 23 characters.
std::string_view ItemRecord::WriteComplexId(KeyBuffer& buffer) const {
    char* end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), HandlerId()).ptr;
    *end++ = '_';
    if (slotId_) end = std::to_chars(end, buffer.data() + buffer.size(), *slotId_).ptr;
    return {buffer.data(), static_cast<std::size_t>(end - buffer.data())};
}

std::string ItemRecord::ComplexId() const {
    KeyBuffer buffer;
    // Copied into a string because the view would dangle once the local buffer is gone.
    return std::string(WriteComplexId(buffer));
}

// Splits at the first underscore and parses both halves into locals, so a malformed key is logged
// and leaves the record's handler and slot unchanged. "1_5" gives handler 1 and slot 5, "1_" gives
// handler 1 and no slot, and "15" is refused.
void ItemRecord::SetComplexId(std::string_view key) {
    const auto split = key.find('_');
    std::optional<std::int32_t> handler;
    std::optional<std::int32_t> slot;
    bool ok = split != std::string_view::npos;
    if (ok) {
        const std::string_view slotText = key.substr(split + 1);
        handler = Engine::Invariant::ParseInt32(key.substr(0, split));
        ok = handler.has_value();
        // A record stored before it got a slot has nothing after the "_".
        if (ok && !slotText.empty()) {
            slot = Engine::Invariant::ParseInt32(slotText);
            ok = slot.has_value();
        }
    }
    if (!ok) {
        Engine::Debug::LogError("[ItemRecord] Wrong ComplexId \"" + std::string(key) + "\"");
        return;
    }
    // Both are assigned together, so the slot of an earlier key is cleared when the new key has
    // none.
    handlerId_ = handler;
    slotId_ = slot;
}

// Answers the first problem found as text, or an empty string for a good row.
std::string ItemRecord::StoredRowCheck::Problem(const ItemRecord& row, const std::string& storedKey) {
    // The equipment's fixed size (EquipModel::EquipSlotsCount); other storages change theirs in play.
    constexpr std::int32_t EquipmentHandlerId = 1;
    // Valid equipment slots are 0 to 19; slot 20 is reported. Other handlers have just the lower
    // bound checked.
    constexpr std::int32_t EquipmentSlots = 20;
    const std::string key = row.ComplexId();
    if (storedKey != key) return "its key does not match its HandlerId and SlotId (" + key + ")";
    // A record stored before it got a slot reads back without one.
    if (row.slotId_ && (*row.slotId_ < 0 || (row.HandlerId() == EquipmentHandlerId && *row.slotId_ >= EquipmentSlots)))
        return "slot " + std::to_string(*row.slotId_) + " is outside its storage";
    // Comes before the count check, which needs a limit of at least 1 for its range to make sense.
    if (row.slotLimit_ < 1) return "its stack limit " + std::to_string(row.slotLimit_) + " is below 1";
    if (row.Count() < 1 || row.Count() > row.slotLimit_)
        return "count " + std::to_string(row.Count()) + " is outside 1.." + std::to_string(row.slotLimit_);
    // The known ids are fetched on the first row that gets this far and then reused by this check
    // object.
    if (!knownRead_) {
        known_ = BalanceConverter::KnownIds();
        knownRead_ = true;
    }
    // Without a list of known ids this test is skipped and the row passes.
    if (known_ && !known_->count(row.Id())) return "the design data knows no item " + std::to_string(row.Id());
    return {};
}

// Recomputes the limit from the current id, so it has to run again after the id changes.
void ItemRecord::InitializeStackCount() { slotLimit_ = Builder::InitializeStackLimit(Id()); }

// Hashes the key text without building a string; records with the same handler and slot hash alike
// whatever item they hold.
std::int32_t ItemRecord::GetHashCode() const {
    KeyBuffer buffer;
    return Engine::TextHash(WriteComplexId(buffer));
}

std::string ItemRecord::ToString() const {
    // A missing slot prints as nothing after "SlotId : ".
    return ItemBase::ToString() + "\t[SlotId : " + (slotId_ ? std::to_string(*slotId_) : std::string()) +
           "; HandlerId : " + std::to_string(HandlerId()) + "]";
}

// Armour, weapons and summon items do not stack; the rest go up to 30.
std::int32_t ItemRecord::Builder::InitializeStackLimit(std::int32_t id) {
    switch (BalanceConverter::ToItemType(id)) {
        case ItemTypes::Armour:
        case ItemTypes::Weapon:
        case ItemTypes::Summon: return 1;
        default: return 30;
    }
}

// Same path as a damaged record, with durability 0.
std::shared_ptr<ItemRecord> ItemRecord::Builder::CreateRecord(const std::string& itemName, std::int32_t count) {
    return CreateDamagedRecord(itemName, count, 0);
}

std::shared_ptr<ItemRecord> ItemRecord::Builder::CreateRecord(std::int32_t id, std::int32_t count) {
    // An id without a name gives a record with an empty name, not a failure.
    auto record = std::make_shared<ItemRecord>(id, BalanceConverter::ToName(id).value_or(std::string()), count,
                                               std::nullopt, std::nullopt, 0);
    record->SetSlotLimit(InitializeStackLimit(id));
    return record;
}

// Keeps the name of `copy` as it is instead of looking it up by id; handler and slot start unset.
std::shared_ptr<ItemRecord> ItemRecord::Builder::CreateRecord(const ItemBase& copy) {
    auto record = std::make_shared<ItemRecord>(copy.Id(), copy.Name(), copy.Count(), std::nullopt, std::nullopt, 0);
    record->SetSlotLimit(InitializeStackLimit(copy.Id()));
    return record;
}

std::shared_ptr<ItemRecord> ItemRecord::Builder::CreateDamagedRecord(const std::string& itemName, std::int32_t count,
                                                                     std::int32_t durability) {
    // The id found here also decides the stack limit, so the name must be one the converter knows.
    const std::int32_t id = BalanceConverter::ToId(itemName);
    auto record = std::make_shared<ItemRecord>(id, itemName, count, std::nullopt, std::nullopt, durability);
    record->SetSlotLimit(InitializeStackLimit(id));
    return record;
}

}  // namespace Game::DataBase::Classes
