/*
 * Moves service records between memory and the preference store as JSON text. Both directions use
 * the type's full name as the key and describe the record to the JSON serializer through the same
 * value type, so what Serialize writes is what Deserialize looks up.
 */
#include "Services/Core/PrefsServicesDataSerializer.h"

#include "engine/log/Debug.h"
#include "engine/prefs/Prefs.h"
#include "engine/serialization/JsonSerializer.h"

namespace Services::Core {

namespace {
Engine::ValueType RecordValueType(const Engine::TypeInfo& type) { return Engine::ValueType{Engine::ValueKind::Record, type.Type()}; }

// Blanks around the word are ignored: a space, null and a newline give first 1 and last 4, so four
// characters are compared. Empty or blank text has no first character and gives false.
bool IsNullText(const std::string& text) {
    auto first = text.find_first_not_of(" \t\r\n");
    auto last = text.find_last_not_of(" \t\r\n");
    return first != std::string::npos && text.compare(first, last - first + 1, "null") == 0;
}
}  // namespace

std::shared_ptr<void> PrefsServicesDataSerializer::Deserialize(const Engine::TypeInfo& type) {
    const std::string text = Engine::Prefs::GetString(type.FullName(), "");
    if (IsNullText(text)) return nullptr;
    std::shared_ptr<void> record = type.Create();
    if (!record || text.empty()) return record;
    const Engine::ValueType valueType = RecordValueType(type);
    auto status = Engine::JsonSerializer::Populate(text, valueType, record.get());
    if (!status) {
        Engine::Debug::LogError("[ServicesManager] Stored record " + type.FullName() + " is unreadable (" + status.Error() +
                                "); using a default one");
        // Populate may have filled some fields before it failed, so its record is dropped for a
        // fresh one.
        record = type.Create();
    }
    return record;
}

void PrefsServicesDataSerializer::Serialize(const void* data, const Engine::TypeInfo& type) {
    if (!data) {
        Engine::Prefs::SetString(type.FullName(), "null");
        return;
    }
    const Engine::ValueType valueType = RecordValueType(type);
    std::string text = Engine::JsonSerializer::Serialize(valueType, data);
    if (text.empty()) return;  // the serializer logged why; the stored text is kept
    Engine::Prefs::SetString(type.FullName(), text);
}

}  // namespace Services::Core
