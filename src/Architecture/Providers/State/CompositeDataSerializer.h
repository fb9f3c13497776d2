#pragma once
// Hands each record type to the first child, in construction order, that can provide it.
// Asking for a type no child provides throws std::invalid_argument.
#include <memory>
#include <vector>

#include "Architecture/Providers/State/AbstractDataSerializer.h"

namespace Architecture::State::Providers {

class CompositeDataSerializer : public AbstractDataSerializer<void> {
public:
    explicit CompositeDataSerializer(std::vector<std::shared_ptr<IDataSerializer>> serializers);

    bool CanProvide(const DataType& type) const override;
    std::shared_ptr<void> Deserialize(const DataType& type) override;
    void Serialize(const std::shared_ptr<void>& data, const DataType& type) override;
    std::shared_ptr<void> DeserializeGeneric(const DataType& type) override;
    void SerializeGeneric(const std::shared_ptr<void>& data, const DataType& type) override;

    using IDataSerializer::Deserialize;
    using IDataSerializer::Serialize;

private:
    IDataSerializer& SerializerFor(const DataType& type) const;
    std::vector<std::shared_ptr<IDataSerializer>> _serializers;
};

}  // namespace Architecture::State::Providers
