#pragma once
// Balance rows from JSON files: directory / folder / <row type's simple name><extension>, each a JSON
// list of rows. A missing file gives no rows; a file that is not a list of such rows throws an error
// that names the file.
#include <optional>
#include <string>

#include "Architecture/Providers/Balance/AbstractBalanceProvider.h"

namespace Architecture::Providers::Balance {

class JsonBalanceProvider : public AbstractBalanceProvider<void> {
public:
    // Each argument given replaces the default of its property.
    explicit JsonBalanceProvider(std::optional<std::string> directoryPath = {},
                                 std::optional<std::string> folderName = {}, std::optional<std::string> extension = {});

    std::string DirectoryPath;  // default: the packaged-assets folder
    std::string Folder = "GoogleImporter";
    std::string Extension = ".json";

    BalanceRows GetBalance(std::type_index type) override;
};

}  // namespace Architecture::Providers::Balance
