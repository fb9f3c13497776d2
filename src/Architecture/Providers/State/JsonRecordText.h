#pragma once
// JSON text of a record given by its DataType, with the full JSON serializer (compact; engine vectors
// and rotations in the engine utility's form; invariant numbers). Without settings engine-object
// members are left out; settings bring their own contract resolver and converters.
#include <memory>
#include <string>
#include <string_view>

#include "Architecture/Providers/State/DataType.h"
#include "engine/serialization/JsonSerializerSettings.h"

namespace Architecture::State::Providers {

// Empty text when the value cannot be written (the serializer logs why).
std::string RecordToJson(const DataType& type, const void* value,
                         const Engine::JsonSerializerSettings* settings = nullptr);
// A new value read from the text; none for a JSON null. A text that does not fit throws
// std::runtime_error with the serializer's message.
std::shared_ptr<void> RecordFromJson(std::string_view text, const DataType& type,
                                     const Engine::JsonSerializerSettings* settings = nullptr);

}  // namespace Architecture::State::Providers
