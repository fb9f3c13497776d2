#pragma once
#include "Architecture/Providers/State/FileDataStorage.h"

namespace Architecture::State::Providers {

// A FileDataStorage over "Resources" / "Settings" / ".json"; the given extension is not used.
class BalanceFileDataStorage : public FileDataStorage {
public:
    explicit BalanceFileDataStorage(const std::string& /*extension*/ = {})
        : FileDataStorage("Resources", "Settings", ".json") {}
};

}  // namespace Architecture::State::Providers
