#pragma once
#include <string>

namespace Architecture::State::Providers {

// Base of the text storages (it does not implement IDataStorage).
class AbstractDataStorage {
public:
    virtual ~AbstractDataStorage() = default;
    virtual void SetString(const std::string& key, const std::string& value) = 0;
    virtual std::string GetString(const std::string& key, const std::string& defaultValue) = 0;
};

}  // namespace Architecture::State::Providers
