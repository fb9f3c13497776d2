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
    // Set: a type without a file is not provided, so its contracts are not called at all (the
    // game's root serves every model: those without a file keep what they have).
    bool SkipMissingFiles = false;

    using AbstractBalanceProvider<void>::CanProvide;
    bool CanProvide(std::type_index type) const override;
    BalanceRows GetBalance(std::type_index type) override;
    // directory / folder / <simple name><extension>
    std::string PathOf(std::type_index type) const;
};

}  // namespace Architecture::Providers::Balance
