#include "Architecture/Providers/State/JsonPrefsDataSerializer.h"

#include "Architecture/Providers/State/JsonRecordText.h"
#include "engine/log/Debug.h"
#include "engine/prefs/Prefs.h"

namespace Architecture::State::Providers {

std::shared_ptr<void> JsonPrefsDataSerializer::Deserialize(const DataType& type) {
    std::string text = Engine::Prefs::GetString(GetSerializationKey(type), "");
    if (text.empty()) text = type.IsEnumerable() ? jsonArrayValue : jsonClassValue;
    return RecordFromJson(text, type);
}

void JsonPrefsDataSerializer::Serialize(const std::shared_ptr<void>& data, const DataType& type) {
    const std::string text = RecordToJson(type, data.get());
    const std::string key = GetSerializationKey(type);
    if (text.empty() || text == jsonClassValue) Engine::Debug::LogException(text, "Exception");
    Engine::Prefs::SetString(key, text);
}

}  // namespace Architecture::State::Providers
