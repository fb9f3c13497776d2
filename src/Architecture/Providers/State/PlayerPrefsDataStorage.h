#pragma once
#include "Architecture/Providers/State/AbstractDataStorage.h"

namespace Architecture::State::Providers {

// Texts in the engine's preference store.
class PlayerPrefsDataStorage : public AbstractDataStorage {
public:
    void SetString(const std::string& key, const std::string& value) override;
    std::string GetString(const std::string& key, const std::string& defaultValue) override;
};

}  // namespace Architecture::State::Providers
