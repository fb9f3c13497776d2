/*
 * Moves the settings record between memory and one preference string, with JSON as the stored form
 * and the key fixed at construction.
 */
#include "CodeLinked/Settings/SettingsSerializer.h"

#include "engine/prefs/Prefs.h"
#include "engine/serialization/JsonSerializer.h"

namespace CodeLinked::Settings {

std::string SettingsSerializer::SerializedData() const { return Engine::Prefs::GetString(_key, "{}"); }
void SettingsSerializer::SetSerializedData(const std::string& text) { Engine::Prefs::SetString(_key, text); }
bool SettingsSerializer::IsExists() const { return Engine::Prefs::HasKey(_key); }

Engine::ParseResult<std::shared_ptr<SettingsData>> SettingsSerializer::Load() const {
    using Result = Engine::ParseResult<std::shared_ptr<SettingsData>>;
    // Without this test the "{}" fallback would reach the parser, and a missing key could not be
    // told from a stored record.
    if (!IsExists()) return Result::Success(nullptr);
    auto read = Engine::JsonSerializer::Deserialize<std::shared_ptr<SettingsData>>(SerializedData());
    if (!read) return Result::Failure("\"" + _key + "\": " + read.Error());
    return read;
}

void SettingsSerializer::Save(const SettingsData& data) { SetSerializedData(Engine::JsonSerializer::Serialize(data)); }

}  // namespace CodeLinked::Settings
