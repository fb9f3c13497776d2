#pragma once
// The run-time type a state serializer is asked about: what the serializer contract calls "a type".
// It carries what the serializers need without run-time reflection: the C++ type, its value
// descriptor (kind, list element) and a factory of a default value.
//
//   const DataType& t = DataType::Of<Game::SettingsData>();
//   t.FullName();      // "Game.SettingsData" (the registered full name)
//   t.IsEnumerable();  // lists and texts
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/types/TypeRegistry.h"
#include "engine/types/ValueType.h"

namespace Architecture::State::Providers {

class DataType {
public:
    template <class T>
    static const DataType& Of();
    // The DataType of a type made before (by Of<T>()), else one made now for a registered class
    // that can be created; null otherwise.
    static const DataType* Find(std::type_index type);

    std::type_index Type() const { return type_; }
    const Engine::ValueType& Value() const { return *value_; }
    // The registered type, or null when the type registry does not know it.
    const Engine::TypeInfo* Info() const { return Engine::TypeRegistry::Find(type_); }
    // Values can be enumerated: a list, and a text (a text counts as a collection of characters).
    bool IsEnumerable() const {
        return value_->kind == Engine::ValueKind::List || value_->kind == Engine::ValueKind::Text;
    }
    // The registered full name ("Namespace.Name", "Outer+Inner"). A list is named after its element
    // with "[]" appended. An unregistered record throws std::logic_error (it cannot be stored).
    std::string FullName() const;
    // A new default value.
    std::shared_ptr<void> Create() const { return create_(); }
    DataType(const DataType&) = delete;
    DataType& operator=(const DataType&) = delete;
    // The element type of a list, else null.
    const DataType* Element() const { return element_; }

    friend bool operator==(const DataType& a, const DataType& b) { return a.type_ == b.type_; }

private:
    static const DataType& Remember(const DataType& type);
    DataType(std::type_index type, const Engine::ValueType* value, std::function<std::shared_ptr<void>()> create,
             const DataType* element)
        : type_(type), value_(value), create_(create), element_(element) {}
    std::type_index type_;
    const Engine::ValueType* value_;
    std::function<std::shared_ptr<void>()> create_;
    const DataType* element_;
};

namespace detail {
template <class T>
struct ListElement {
    using type = void;
};
template <class T, class A>
struct ListElement<std::vector<T, A>> {
    using type = T;
};
}  // namespace detail

template <class T>
const DataType& DataType::Of() {
    using E = typename detail::ListElement<T>::type;
    const DataType* element = nullptr;
    if constexpr (!std::is_void_v<E>) element = &Of<E>();
    static const DataType t(
        typeid(T), &Engine::ValueTypeOf<T>(), [] { return std::static_pointer_cast<void>(std::make_shared<T>()); },
        element);
    static const DataType& remembered = Remember(t);
    return remembered;
}

}  // namespace Architecture::State::Providers
