#pragma once
// Base of the state serializers: the provider test of AbstractDataProvider<T> plus the storage key
// rule. Serializers of any record derive from AbstractDataSerializer<void>.
#include <string>

#include "Architecture/Providers/State/AbstractDataProvider.h"
#include "Architecture/Providers/State/IDataSerializer.h"
#include "Architecture/Providers/State/SerializationKeyAttribute.h"

namespace Architecture::State::Providers {

// The storage key of a record type: the Key of a SerializationKeyAttribute registered on the type
// itself (not on a base class), else the type's full name ("Namespace.Name", "Outer+Inner").
std::string SerializationKeyOf(const DataType& type);

template <class T>
class AbstractDataSerializer : public IDataSerializer {
public:
    bool CanProvide(const DataType& type) const override { return provider_.CanProvide(type); }
    std::type_index Type() const { return provider_.Type(); }

protected:
    virtual std::string GetSerializationKey(const DataType& type) const { return SerializationKeyOf(type); }

private:
    struct Provider final : AbstractDataProvider<T> {};
    Provider provider_;
};

}  // namespace Architecture::State::Providers
