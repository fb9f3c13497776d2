/*
 * Saves and loads the settings record as XML text in one file, whose path is worked out anew on
 * each call. Load keeps three results apart: a record, no record, and an error that names the
 * path.
 */
#include "CodeLinked/Settings/XMLSettingsSerializer.h"

#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "engine/log/Debug.h"
#include "engine/serialization/XmlSerializer.h"

namespace CodeLinked::Settings {

std::string XMLSettingsSerializer::Path() const {
    return Engine::Paths::Join(Engine::Paths::PersistentFolder(), _filename);
}

bool XMLSettingsSerializer::Save(const SettingsData& data) {
    // Logged before the write, so this line also appears for a save that then fails.
    Engine::Debug::Log("[SaveLoadSetting] Serialization..." + data.ToString());
    std::string error;
    if (Engine::Files::WriteAllText(Path(), Engine::XmlSerializer::Serialize(data), &error)) return true;
    Engine::Debug::LogError("[SaveLoadSetting] Cannot write " + Path() + ": " + error);
    return false;
}

bool XMLSettingsSerializer::IsExist() const { return Engine::Files::Exists(Path()); }

Engine::ParseResult<std::shared_ptr<SettingsData>> XMLSettingsSerializer::Load() const {
    using Result = Engine::ParseResult<std::shared_ptr<SettingsData>>;
    if (!IsExist()) return Result::Success(nullptr);
    std::string error;
    auto text = Engine::Files::ReadAllText(Path(), &error);
    if (!text) return Result::Failure(Path() + ": " + error);
    // A file of nothing but spaces, tabs or line breaks counts as no record; handed to the parser,
    // it would not hold a document to read.
    if (text->find_first_not_of(" \t\r\n") == std::string::npos) return Result::Success(nullptr);
    auto read = Engine::XmlSerializer::Deserialize<std::shared_ptr<SettingsData>>(*text);
    if (!read) return Result::Failure(Path() + ": " + read.Error());
    return read;
}

}  // namespace CodeLinked::Settings
