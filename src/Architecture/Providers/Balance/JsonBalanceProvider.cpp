/*
 * Turns one JSON file per row type into a list of typed row objects. The type's name picks the
 * file, and its registered data type creates and fills the rows.
 */
#include "Architecture/Providers/Balance/JsonBalanceProvider.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "Architecture/Common/TypeNames.h"
#include "Architecture/Providers/State/DataType.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "engine/serialization/JsonSerializer.h"

namespace Architecture::Providers::Balance {

JsonBalanceProvider::JsonBalanceProvider(std::optional<std::string> directoryPath,
                                         std::optional<std::string> folderName, std::optional<std::string> extension)
    : DirectoryPath(Engine::Paths::AssetsFolder()) {
    // Only an absent argument keeps the default; an empty string that is passed in replaces it.
    if (directoryPath) DirectoryPath = *directoryPath;
    if (folderName) Folder = *folderName;
    if (extension) Extension = *extension;
}

BalanceRows JsonBalanceProvider::GetBalance(std::type_index type) {
    // With the default folder and extension, a type whose simple name is OffersConfig is read from
    // GoogleImporter/OffersConfig.json under DirectoryPath.
    std::string path =
        Engine::Paths::Join(Engine::Paths::Join(DirectoryPath, Folder), SimpleTypeName(type) + Extension);
    // Comes before the type lookup, so an unregistered row type without a file yields no rows
    // instead of an error.
    if (!Engine::Files::Exists(path)) return {};
    std::string error;
    auto text = Engine::Files::ReadAllText(path, &error);
    if (!text) throw std::runtime_error(error);
    const State::Providers::DataType* rowType = State::Providers::DataType::Find(type);
    if (!rowType) throw std::logic_error("Balance row type is not registered: " + FullTypeName(type));
    nlohmann::json list;
    try {
        list = nlohmann::json::parse(*text);
    } catch (const std::exception& e) {
        // Rethrown with the path in front, so the log line BalanceManager writes for a contract
        // names the file.
        throw std::runtime_error(path + ": " + e.what());
    }
    if (!list.is_array()) throw std::runtime_error("JSON balance file is not a list: " + path);
    BalanceRows rows;
    rows.reserve(list.size());
    for (const auto& item : list) {
        auto row = rowType->Create();
        // Populate takes text, so each parsed item is written back to JSON before it fills the new
        // row.
        auto status = Engine::JsonSerializer::Populate(item.dump(), rowType->Value(), row.get());
        // One bad row rejects the whole list: if the third of three fails, the two already read
        // are dropped too.
        if (!status.Ok()) throw std::runtime_error(path + ": " + status.Error());
        rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace Architecture::Providers::Balance
