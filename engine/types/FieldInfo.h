#pragma once
// One member of a registered record: a data member (field) or a getter/setter pair (property).
//
// Generic access goes through Read/Write with a pointer to the value (serializers walk it with its
// ValueType); typed access (the SQLite mapper) through Typed<V>(), which answers a TypedField<V>
// whose Get/Set call the member pointer or the accessors directly.
// `object` is always a pointer to the class that declared the field (see TypeInfo::Upcast).
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>

#include "engine/types/AttributeBag.h"
#include "engine/types/ValueType.h"

namespace Engine {

enum class MemberKind { Field, Property };

template <class V>
class TypedField;

class FieldInfo {
public:
    FieldInfo(std::string name, MemberKind member, bool isPublic, std::type_index owner, const ValueType& valueType)
        : name_(std::move(name)), member_(member), public_(isPublic), owner_(owner), valueType_(&valueType) {}
    virtual ~FieldInfo() = default;
    FieldInfo(const FieldInfo&) = delete;
    FieldInfo& operator=(const FieldInfo&) = delete;

    const std::string& Name() const { return name_; }
    MemberKind Member() const { return member_; }
    bool IsField() const { return member_ == MemberKind::Field; }
    bool IsProperty() const { return member_ == MemberKind::Property; }
    bool IsPublic() const { return public_; }
    std::type_index Owner() const { return owner_; }
    const ValueType& Type() const { return *valueType_; }
    ValueKind Kind() const { return valueType_->kind; }
    virtual bool CanRead() const = 0;
    virtual bool CanWrite() const = 0;

    const AttributeBag& Attributes() const { return attributes_; }
    AttributeBag& MutableAttributes() { return attributes_; }

    // Calls `visit` with a pointer to the value (a temporary copy for a property).
    virtual void Read(const void* object, const std::function<void(const void*)>& visit) const = 0;
    // Lets `fill` change the value in place (for a property: a copy of the current value, then the
    // setter). False when the member cannot be written.
    virtual bool Write(void* object, const std::function<void(void*)>& fill) const = 0;
    // The member's address for a field, null for a property.
    virtual void* Address(void* object) const = 0;
    // Sets the member of `target` to its value in `source` (both point to the declaring class); a
    // property goes through its getter and setter, with the setter's side effects. False when the
    // member cannot be written.
    virtual bool CopyValue(const void* source, void* target) const = 0;
    const void* Address(const void* object) const { return Address(const_cast<void*>(object)); }

    // Invariant text of a scalar value (bool "True"/"False", shortest float text, enum member name);
    // none for containers and records.
    std::optional<std::string> GetText(const void* object) const;
    // Sets a scalar from invariant text (enums by member name; empty text clears an optional).
    // False with a message in `error` when the text does not fit or the member cannot be written.
    bool SetText(void* object, std::string_view text, std::string* error = nullptr) const;

    template <class V>
    const TypedField<V>* Typed() const {
        return valueType_->type == typeid(V) ? static_cast<const TypedField<V>*>(this) : nullptr;
    }

private:
    std::string name_;
    MemberKind member_;
    bool public_;
    std::type_index owner_;
    const ValueType* valueType_;
    AttributeBag attributes_;
};

template <class V>
class TypedField : public FieldInfo {
public:
    using FieldInfo::FieldInfo;
    virtual V Get(const void* object) const = 0;
    virtual void Set(void* object, V value) const = 0;
};

template <class T, class V>
class MemberField final : public TypedField<V> {
public:
    MemberField(std::string name, bool isPublic, V T::*member)
        : TypedField<V>(std::move(name), MemberKind::Field, isPublic, typeid(T), ValueTypeOf<V>()), member_(member) {}
    bool CanRead() const override { return true; }
    bool CanWrite() const override { return true; }
    void Read(const void* object, const std::function<void(const void*)>& visit) const override {
        visit(&(static_cast<const T*>(object)->*member_));
    }
    bool Write(void* object, const std::function<void(void*)>& fill) const override {
        fill(&(static_cast<T*>(object)->*member_));
        return true;
    }
    void* Address(void* object) const override { return &(static_cast<T*>(object)->*member_); }
    bool CopyValue(const void* source, void* target) const override {
        static_cast<T*>(target)->*member_ = static_cast<const T*>(source)->*member_;
        return true;
    }
    V Get(const void* object) const override { return static_cast<const T*>(object)->*member_; }
    void Set(void* object, V value) const override { static_cast<T*>(object)->*member_ = std::move(value); }
    V T::*Pointer() const { return member_; }

private:
    V T::*member_;
};

// Getter: a callable taking const T& (a const member function works). Setter: a callable taking
// (T&, V) or null (std::nullptr_t) for a read-only property.
template <class T, class V, class G, class S>
class PropertyField final : public TypedField<V> {
public:
    PropertyField(std::string name, bool isPublic, G getter, S setter)
        : TypedField<V>(std::move(name), MemberKind::Property, isPublic, typeid(T), ValueTypeOf<V>()),
          getter_(std::move(getter)),
          setter_(std::move(setter)) {}
    bool CanRead() const override { return true; }
    bool CanWrite() const override { return !std::is_same_v<S, std::nullptr_t>; }
    void Read(const void* object, const std::function<void(const void*)>& visit) const override {
        V value = Get(object);
        visit(&value);
    }
    bool Write(void* object, const std::function<void(void*)>& fill) const override {
        if constexpr (std::is_same_v<S, std::nullptr_t>) {
            return false;
        } else {
            V value = Get(object);
            fill(&value);
            Set(object, std::move(value));
            return true;
        }
    }
    void* Address(void*) const override { return nullptr; }
    bool CopyValue(const void* source, void* target) const override {
        if constexpr (std::is_same_v<S, std::nullptr_t>) {
            return false;
        } else {
            Set(target, Get(source));
            return true;
        }
    }
    V Get(const void* object) const override { return std::invoke(getter_, *static_cast<const T*>(object)); }
    void Set(void* object, V value) const override {
        if constexpr (!std::is_same_v<S, std::nullptr_t>)
            std::invoke(setter_, *static_cast<T*>(object), std::move(value));
    }

private:
    G getter_;
    S setter_;
};

}  // namespace Engine
