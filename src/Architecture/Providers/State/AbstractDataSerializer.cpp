#include "Architecture/Providers/State/AbstractDataSerializer.h"

namespace Architecture::State::Providers {

std::string SerializationKeyOf(const DataType& type) {
    if (const Engine::TypeInfo* info = type.Info())
        if (const auto* key = info->GetAttribute<SerializationKeyAttribute>(false)) return key->Key;
    return type.FullName();
}

}  // namespace Architecture::State::Providers
