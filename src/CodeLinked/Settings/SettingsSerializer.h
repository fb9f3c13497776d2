#pragma once
// The settings record as JSON under one device-preference key.
#include <memory>
#include <string>

#include "CodeLinked/Settings/SettingsData.h"
#include "engine/serialization/ParseResult.h"

namespace CodeLinked::Settings {

class SettingsSerializer {
public:
    explicit SettingsSerializer(std::string key) : _key(std::move(key)) {}

    const std::string& Key() const { return _key; }
    // The stored text, "{}" when the key is missing.
    std::string SerializedData() const;
    void SetSerializedData(const std::string& text);
    bool IsExists() const;

    // The stored record; none when the key is missing (or holds "null"); an error naming the key
    // when the text cannot be read as the record (the text is left as it is).
    Engine::ParseResult<std::shared_ptr<SettingsData>> Load() const;
    void Save(const SettingsData& data);

private:
    std::string _key;
};

}  // namespace CodeLinked::Settings
