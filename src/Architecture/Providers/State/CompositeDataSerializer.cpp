#include "Architecture/Providers/State/CompositeDataSerializer.h"

#include <stdexcept>

#include "Architecture/Common/TypeNames.h"

namespace Architecture::State::Providers {

CompositeDataSerializer::CompositeDataSerializer(std::vector<std::shared_ptr<IDataSerializer>> serializers)
    : _serializers(std::move(serializers)) {
    std::erase(_serializers, nullptr);
}

bool CompositeDataSerializer::CanProvide(const DataType& type) const {
    for (auto& s : _serializers)
        if (s->CanProvide(type)) return true;
    return false;
}

IDataSerializer& CompositeDataSerializer::SerializerFor(const DataType& type) const {
    for (auto& s : _serializers)
        if (s->CanProvide(type)) return *s;
    throw std::invalid_argument("No serializer provides " + Architecture::FullTypeName(type.Type()));
}

std::shared_ptr<void> CompositeDataSerializer::Deserialize(const DataType& type) {
    return SerializerFor(type).Deserialize(type);
}

void CompositeDataSerializer::Serialize(const std::shared_ptr<void>& data, const DataType& type) {
    SerializerFor(type).Serialize(data, type);
}

std::shared_ptr<void> CompositeDataSerializer::DeserializeGeneric(const DataType& type) {
    return SerializerFor(type).DeserializeGeneric(type);
}

void CompositeDataSerializer::SerializeGeneric(const std::shared_ptr<void>& data, const DataType& type) {
    SerializerFor(type).SerializeGeneric(data, type);
}

}  // namespace Architecture::State::Providers
