#pragma once
// The state serializer contract: one record per record type under a storage key.
//
// Untyped forms take a DataType and a type-erased record (a std::shared_ptr<void> to a value of that
// type). The generic forms are templates over the two "generic" virtual slots:
//   Serialize<TData>(data)  -> SerializeGeneric(data, the run-time type of data)
//   Deserialize<TState>()   -> DeserializeGeneric(TState)
// A serializer may treat the generic slots differently from the untyped ones (the database JSON
// serializer writes with default settings there); the default forwards to the untyped forms.
#include <memory>
#include <typeindex>

#include "Architecture/Providers/State/DataType.h"
#include "Architecture/Providers/State/IDataProvider.h"

namespace Architecture::State::Providers {

class IDataSerializer : public IDataProvider {
public:
    template <class TState>
    std::shared_ptr<TState> Deserialize() {
        return std::static_pointer_cast<TState>(DeserializeGeneric(DataType::Of<TState>()));
    }
    // Null when nothing is stored (a stored JSON null, for example).
    virtual std::shared_ptr<void> Deserialize(const DataType& type) = 0;
    // `runtime` is the data's own type when it is a registered class deriving from TData.
    template <class TData>
    void Serialize(const std::shared_ptr<TData>& data) {
        const DataType& type = RuntimeType(data);
        if constexpr (std::is_polymorphic_v<TData>) {
            if (data && type.Type() != std::type_index(typeid(TData))) {
                // The record seen as its own class.
                SerializeGeneric(std::shared_ptr<void>(data, dynamic_cast<void*>(data.get())), type);
                return;
            }
        }
        SerializeGeneric(data, type);
    }
    virtual void Serialize(const std::shared_ptr<void>& data, const DataType& type) = 0;

    virtual std::shared_ptr<void> DeserializeGeneric(const DataType& type) { return Deserialize(type); }
    virtual void SerializeGeneric(const std::shared_ptr<void>& data, const DataType& type) { Serialize(data, type); }

    // The dynamic type of a polymorphic record when its DataType is known (DataType::Of<Derived>()
    // was made once), else TData.
    template <class TData>
    static const DataType& RuntimeType(const std::shared_ptr<TData>& data);
};

template <class TData>
const DataType& IDataSerializer::RuntimeType(const std::shared_ptr<TData>& data) {
    if constexpr (std::is_polymorphic_v<TData>) {
        if (data && std::type_index(typeid(*data)) != std::type_index(typeid(TData)))
            if (const DataType* t = DataType::Find(typeid(*data))) return *t;
    }
    return DataType::Of<TData>();
}

}  // namespace Architecture::State::Providers
