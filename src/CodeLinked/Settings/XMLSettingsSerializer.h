#pragma once
// The settings record as an XML file in the persistent data folder. The game does not use it: the
// settings live in the device preferences (SettingsSerializer).
#include <memory>
#include <string>

#include "CodeLinked/Settings/SettingsData.h"
#include "engine/serialization/ParseResult.h"

namespace CodeLinked::Settings {

class XMLSettingsSerializer {
public:
    explicit XMLSettingsSerializer(std::string filename) : _filename(std::move(filename)) {}

    // The persistent data folder + "/" + the file name.
    std::string Path() const;

    // Logs "[SaveLoadSetting] Serialization..." with the record's text form and writes the file
    // (created or replaced); false, with an error logged, when it cannot be written.
    bool Save(const SettingsData& data);
    bool IsExist() const;

    // The record in the file; none when the file is missing or empty; an error when it holds
    // something else (another type, malformed text).
    Engine::ParseResult<std::shared_ptr<SettingsData>> Load() const;
    Engine::ParseResult<std::shared_ptr<SettingsData>> LoadSettings() const { return Load(); }
    Engine::ParseResult<std::shared_ptr<SettingsData>> GetSettings() const { return Load(); }

private:
    std::string _filename;
};

}  // namespace CodeLinked::Settings
