#include "Architecture/Providers/State/JsonRecordText.h"

#include <stdexcept>

#include "engine/serialization/JsonSerializer.h"

namespace Architecture::State::Providers {

std::string RecordToJson(const DataType& type, const void* value, const Engine::JsonSerializerSettings* settings) {
    if (!value) return "null";
    return Engine::JsonSerializer::Serialize(type.Value(), value, settings);
}

std::shared_ptr<void> RecordFromJson(std::string_view text, const DataType& type,
                                     const Engine::JsonSerializerSettings* settings) {
    auto first = text.find_first_not_of(" \t\r\n");
    auto last = text.find_last_not_of(" \t\r\n");
    if (first != std::string_view::npos && text.substr(first, last - first + 1) == "null") return nullptr;
    std::shared_ptr<void> value = type.Create();
    auto status = Engine::JsonSerializer::Populate(text, type.Value(), value.get(), settings);
    if (!status) throw std::runtime_error(status.Error());
    return value;
}

}  // namespace Architecture::State::Providers
