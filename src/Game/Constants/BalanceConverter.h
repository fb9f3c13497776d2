#pragma once
// Item ids and names. An id encodes its item type in its millions and its tier in the fifth digit
// from the right: type = id / 1000000 - 10, tier = (id mod 100000) / 10000 (integer division toward
// zero, remainder with the sign of the id). Names are looked up in the design rows `UltimateData`.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>

#include "Game/Constants/ItemTypes.h"

namespace Packages::SQLiteDatabase {
class DataService;
}

namespace Game::Constants {

class BalanceConverter {
public:
    // Coins per second of waiting time (the float nearest to 1/12).
    static constexpr float TimeToCoinsFactor = 0.0833333358168602f;
    // Coins per crystal (the float nearest to 1/60).
    static constexpr float CoinsToCrystalsFactor = 0.01666666753590107f;

    // The `Value` of the first "Name" row of the id; none with an error log.
    static std::optional<std::string> ToName(std::int32_t id);
    // The ids that have a "Name" row; none (quietly) while no design database is open.
    static std::optional<std::unordered_set<std::int32_t>> KnownIds();
    // The id of the first row (any property) whose value is the name's first word; -1 for an empty
    // name (no lookup) or no match (warning).
    static std::int32_t ToId(std::string_view name);
    static bool ToId(std::string_view name, std::int32_t& id);
    // As the try form of ToId without its warning: for callers that sort names of which only some are
    // items (templates listed together with world objects), where a miss is no fault.
    static bool TryFindId(std::string_view name, std::int32_t& id);

    // The name without its leading quality word ("Makeshift", "Skilful").
    static std::string ClearName(const std::string& objectName);

    static ItemTypes ToItemType(std::int32_t id) { return static_cast<ItemTypes>(ToItemTypeId(id)); }
    // -10 (no member) for a name that is not found.
    static ItemTypes ToItemType(std::string_view name) { return ToItemType(ToId(name)); }
    static std::int32_t ToItemTypeId(std::int32_t id) { return id / 1000000 - 10; }
    // As ToItemTypeId, with an error log for ids of seven digits or fewer.
    static std::int32_t ToType(std::int32_t id);
    // The tier; logs an error for a remainder of -10000 or less and goes on.
    static std::int32_t ToItemTir(std::int32_t id);

    // Single-precision products, truncated toward zero: 1 coin per full 12 seconds, 12 seconds per
    // coin, 1 coin per full 60 crystals.
    static std::int32_t TimeToHardCurrency(double time);
    static std::int32_t HardCurrencyToTime(std::int32_t currency);
    static std::int32_t CrystalToCoins(std::int32_t crystals);

    // Tier folder + "/" + name for the first tier word in the name ("Cane", "Wooden", "Stone").
    static std::string GetResourcesPath(const std::string& objectName);

    // Name lookups read the database manager's design database; a database set here is read in its
    // place (tests and tools without a manager; null restores the manager's).
    static void SetBalanceDataBase(Packages::SQLiteDatabase::DataService* dataBase);
};

}  // namespace Game::Constants
