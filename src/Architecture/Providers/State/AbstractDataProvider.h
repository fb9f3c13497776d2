#pragma once
// A provider of records that are a T (T itself, a class derived from it or implementing it).
// AbstractDataProvider<void> stands for "any object" and accepts every type.
#include <typeindex>
#include <type_traits>

#include "Architecture/Providers/State/IDataProvider.h"
#include "engine/types/TypeRegistry.h"

namespace Architecture::State::Providers {

template <class T>
class AbstractDataProvider : public IDataProvider {
public:
    AbstractDataProvider() : type_(typeid(T)) {}
    std::type_index Type() const { return type_; }
    bool CanProvide(const DataType& type) const override {
        if constexpr (std::is_void_v<T>) {
            return true;
        } else {
            return type.Type() == type_ || Engine::TypeRegistry::IsA(type.Type(), type_);
        }
    }

private:
    std::type_index type_;
};

}  // namespace Architecture::State::Providers
