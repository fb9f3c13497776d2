#pragma once
// A file holding one table of keyed values, in the game's own tagged binary form:
//   "BSF1" then one tagged value; a table is tag 'H', a count and (key text, tagged value) pairs.
//   Tags: 'N' none, 'B' bool, 'I' int32, 'L' int64, 'F' float, 'D' double, 'S' text, 'Y' bytes,
//   'R' a registered record (its full type name, then its engine JSON text). Numbers little-endian,
//   texts as a 32-bit length and UTF-8 bytes.
// A file of 0 or 1 bytes loads as an empty table; a file whose value is not a table yields an empty
// table in CurrentRecords. Unreadable content throws BinSaveError after the error log
// "Exeption: " + message.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace Patterns::SaveSystems::Obsolete {

class BinSaveError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A record by its registered full name.
struct BinRecord {
    std::string typeName;
    std::shared_ptr<void> value;
    template <class T>
    static BinRecord Of(std::shared_ptr<T> value);
    template <class T>
    std::shared_ptr<T> As() const;
};

using BinValue = std::variant<std::monostate, bool, std::int32_t, std::int64_t, float, double, std::string,
                              std::vector<std::uint8_t>, BinRecord>;
using BinTable = std::map<std::string, BinValue>;

class BinSaveToFile {
public:
    explicit BinSaveToFile(std::string filePath) : FilePath(std::move(filePath)) {}

    const std::string FilePath;

    // The table, loaded on first use (an empty one when the file is missing or holds no table).
    BinTable& CurrentRecords();
    // None when the file does not exist; an empty table for fewer than 2 bytes; otherwise the value
    // read (none again when it is not a table).
    std::optional<BinTable> Load();
    // Writes the given table, or CurrentRecords, whole into the file.
    void WriteAll(const BinTable* records = nullptr);

    void SetKey(const std::string& key, BinValue value);
    // None (std::monostate) when the key is absent.
    BinValue GetKey(const std::string& key);
    void DeleteKey(const std::string& key);
    bool HasKey(const std::string& key);

    static void DeleteFile(const std::string& filePath);

    // The byte form of a table, and back (BinSaveError on bad bytes; none when the value is not a table).
    static std::vector<std::uint8_t> Encode(const BinTable& table);
    static std::optional<BinTable> Decode(const std::vector<std::uint8_t>& bytes);

private:
    std::optional<BinTable> _currentRecords;
};

}  // namespace Patterns::SaveSystems::Obsolete

#include "engine/types/TypeRegistry.h"

namespace Patterns::SaveSystems::Obsolete {

template <class T>
BinRecord BinRecord::Of(std::shared_ptr<T> value) {
    const Engine::TypeInfo* type = Engine::TypeRegistry::Find<T>();
    if (!type) throw BinSaveError("Record type is not registered");
    return BinRecord{type->FullName(), std::static_pointer_cast<void>(std::move(value))};
}

template <class T>
std::shared_ptr<T> BinRecord::As() const {
    const Engine::TypeInfo* type = Engine::TypeRegistry::Find<T>();
    if (!type || type->FullName() != typeName) return nullptr;
    return std::static_pointer_cast<T>(value);
}

}  // namespace Patterns::SaveSystems::Obsolete
