#pragma once
#include <string>

namespace Architecture::State::Providers {

// A text store by key. Nothing implements it.
class IDataStorage {
public:
    virtual ~IDataStorage() = default;
    virtual bool HasKey(const std::string& key) = 0;
    virtual void SetString(const std::string& key, const std::string& value) = 0;
    virtual std::string GetString(const std::string& key, const std::string& defaultValue) = 0;
};

}  // namespace Architecture::State::Providers
