#pragma once
// The type registry: what the game knows of its classes at run time, filled by one registration
// line beside each class.
//
//   ENGINE_TYPE(PlayerSpawnData, "Game.PlayerSpawn.PlayerSpawnData")
//       .Base<ModelData>()
//       .Implements<IData>()
//       .Attribute(AssetPathAttribute{"Singletons/Spawn"})
//       .Field("PlayerPosition", &PlayerSpawnData::PlayerPosition)
//       .Property("Id", &PlayerSpawnData::Id, &PlayerSpawnData::SetId);
//   ENGINE_INTERFACE(IData, "Game.IData");
//   ENGINE_ENUM(Danger, "Game.Danger", Safe, Low, Medium, Hard);
//
// The full name is given explicitly ("Outer+Inner" for nested classes) because the full names of
// persisted records are stored keys. The simple name is the part after the last '.' or '+'.
// Registration runs during static initialisation; bases are resolved when queried, so the order of
// registrations across files does not matter. Queries are safe from any thread once the program runs.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/types/AttributeBag.h"
#include "engine/types/FieldInfo.h"
#include "engine/types/ValueType.h"

namespace Engine {

enum class TypeCategory { Class, Interface, Enum };
// Order of a record's fields across its class chain.
enum class FieldOrder {
    BaseFirst,  // base class fields, then the class's own (the engine JSON utility, XML)
    OwnFirst,   // the class's own fields, then those of its base (the full JSON serializer, SQL)
};

struct EnumMember {
    std::string name;
    std::int64_t value;
};

class TypeInfo {
public:
    TypeInfo(std::type_index type, std::string fullName, TypeCategory category);
    TypeInfo(const TypeInfo&) = delete;
    TypeInfo& operator=(const TypeInfo&) = delete;

    std::type_index Type() const { return type_; }
    const std::string& FullName() const { return fullName_; }
    const std::string& Name() const { return name_; }
    TypeCategory Category() const { return category_; }
    bool IsInterface() const { return category_ == TypeCategory::Interface; }
    bool IsEnum() const { return category_ == TypeCategory::Enum; }
    bool IsAbstract() const { return abstract_ || IsInterface(); }
    // A concrete class that is not an interface, an enum or abstract.
    bool IsConcreteClass() const { return category_ == TypeCategory::Class && !abstract_; }
    int RegistrationIndex() const { return index_; }

    // The registered base class (null when none or not registered) and the interfaces named directly.
    const TypeInfo* BaseType() const;
    std::vector<const TypeInfo*> Interfaces() const;
    // Every registered interface reached through bases and interfaces, nearest first, no repeats.
    std::vector<const TypeInfo*> AllInterfaces() const;

    // This type is `other` or derives from it through base classes or interfaces, transitively.
    bool IsA(std::type_index other) const;
    bool IsA(const TypeInfo& other) const { return IsA(other.type_); }
    template <class T>
    bool IsA() const {
        return IsA(std::type_index(typeid(T)));
    }
    template <class T>
    bool IsExactly() const {
        return type_ == typeid(T);
    }

    // A pointer to this type converted to a pointer to the ancestor `to` (null when not an ancestor).
    void* Upcast(void* object, std::type_index to) const;
    const void* Upcast(const void* object, std::type_index to) const { return Upcast(const_cast<void*>(object), to); }

    // Parameterless construction of a plain class (components are added to scene objects instead).
    bool CanCreate() const { return static_cast<bool>(factory_); }
    std::shared_ptr<void> Create() const { return factory_ ? factory_() : nullptr; }
    // The engine's component descriptor when this is a component class.
    const ComponentTypeInfo* Component() const { return component_ ? &component_() : nullptr; }
    // The class's `ExecutionOrder` constant, or the order given at registration.
    std::optional<int> ExecutionOrder() const { return executionOrder_; }

    // Class attributes. Own: only those given at this class's registration; inherited: the nearest
    // along the base classes.
    const AttributeBag& Attributes() const { return attributes_; }
    template <class A>
    const A* GetAttribute(bool inherit = false) const {
        for (const TypeInfo* t = this; t; t = inherit ? t->BaseType() : nullptr)
            if (auto* a = t->attributes_.Find<A>()) return a;
        return nullptr;
    }
    template <class A>
    bool HasAttribute(bool inherit = false) const {
        return GetAttribute<A>(inherit) != nullptr;
    }

    // Fields in declaration order: this class's own, or all along the base classes.
    const std::vector<std::unique_ptr<FieldInfo>>& OwnFields() const { return fields_; }
    std::vector<const FieldInfo*> Fields(FieldOrder order = FieldOrder::BaseFirst) const;
    // By name, own fields first, then the base classes'. Pass Upcast(object, field->Owner()) to it.
    const FieldInfo* FindField(std::string_view name) const;
    // Sets a field by name from invariant text (the design-record builder's entry point).
    bool SetFieldText(void* object, std::string_view name, std::string_view text, std::string* error = nullptr) const;

    // Enums: members in registration order; the name of a value is its first member's.
    const std::vector<EnumMember>& EnumMembers() const { return enumMembers_; }
    std::optional<std::string> EnumName(std::int64_t value) const;
    std::optional<std::int64_t> EnumParse(std::string_view name, bool ignoreCase = false) const;

    // Registration internals (used by the builders).
    struct BaseLink {
        std::type_index type;
        void* (*upcast)(void*);
        bool isInterface;
    };
    std::vector<BaseLink> bases_;
    std::function<std::shared_ptr<void>()> factory_;
    const ComponentTypeInfo& (*component_)() = nullptr;
    std::optional<int> executionOrder_;
    AttributeBag attributes_;
    std::vector<std::unique_ptr<FieldInfo>> fields_;
    std::vector<EnumMember> enumMembers_;
    bool abstract_ = false;
    std::string name_;
    int index_ = -1;

private:
    std::type_index type_;
    std::string fullName_;
    TypeCategory category_;
};

template <class T>
class TypeBuilder;
template <class E>
class EnumBuilder;

// Held by the registration line; converts from a builder at the end of its chain.
struct TypeRegistration {
    const TypeInfo* info;
    template <class T>
    TypeRegistration(const TypeBuilder<T>& b) : info(&b.Info()) {}
    template <class E>
    TypeRegistration(const EnumBuilder<E>& b) : info(&b.Info()) {}
};

class TypeRegistry {
public:
    template <class T>
    static TypeBuilder<T> Define(std::string fullName);
    template <class I>
    static TypeBuilder<I> DefineInterface(std::string fullName);
    template <class E>
    static EnumBuilder<E> DefineEnum(std::string fullName);
    // Member names as one comma-separated text with the values in the same order (ENGINE_ENUM).
    template <class E>
    static EnumBuilder<E> DefineEnum(std::string fullName, std::string_view names, const std::vector<E>& values);

    static const TypeInfo* Find(std::type_index type);
    template <class T>
    static const TypeInfo* Find() {
        return Find(std::type_index(typeid(T)));
    }
    // The registered type of an object's dynamic type (polymorphic classes), else of T.
    template <class T>
    static const TypeInfo* TypeOf(const T& object) {
        return Find(std::type_index(typeid(object)));
    }
    static const TypeInfo* FindByFullName(std::string_view fullName);
    // By simple name; the first registered when several types share it.
    static const TypeInfo* FindByName(std::string_view name);
    // Full name first, then simple name.
    static const TypeInfo* FindByAnyName(std::string_view name);

    static bool IsA(std::type_index type, std::type_index base);
    template <class T, class Base>
    static bool IsA() {
        return IsA(typeid(T), typeid(Base));
    }

    // Every registered concrete class that is `base` or derives from it, in registration order.
    static std::vector<const TypeInfo*> ConcreteTypesAssignableTo(std::type_index base);
    template <class T>
    static std::vector<const TypeInfo*> ConcreteTypesAssignableTo() {
        return ConcreteTypesAssignableTo(typeid(T));
    }
    // One new instance of each of those that can be created, in the same order.
    template <class T>
    static std::vector<std::shared_ptr<T>> CreateAllAssignableTo() {
        std::vector<std::shared_ptr<T>> out;
        for (auto* t : ConcreteTypesAssignableTo<T>())
            if (auto p = CreateAs<T>(*t)) out.push_back(std::move(p));
        return out;
    }

    // Create by full or simple name. Null when the name is unknown or the type cannot be created.
    static std::shared_ptr<void> Create(std::string_view name);
    // Also null when the created type is not a T.
    template <class T>
    static std::shared_ptr<T> Create(std::string_view name) {
        const TypeInfo* t = FindByAnyName(name);
        return t ? CreateAs<T>(*t) : nullptr;
    }
    template <class T>
    static std::shared_ptr<T> CreateAs(const TypeInfo& type) {
        if (!type.CanCreate() || !type.IsA<T>()) return nullptr;
        std::shared_ptr<void> p = type.Create();
        if (!p) return nullptr;
        return std::shared_ptr<T>(p, static_cast<T*>(type.Upcast(p.get(), typeid(T))));
    }

    // Enum text forms: the member name (the number when no member has the value), parse by name.
    template <class E>
    static std::string EnumName(E value) {
        auto n = static_cast<std::int64_t>(value);
        if (const TypeInfo* t = Find<E>())
            if (auto s = t->EnumName(n)) return *s;
        return std::to_string(n);
    }
    template <class E>
    static std::optional<E> EnumParse(std::string_view name, bool ignoreCase = false) {
        const TypeInfo* t = Find<E>();
        if (!t) return std::nullopt;
        auto v = t->EnumParse(name, ignoreCase);
        if (!v) return std::nullopt;
        return static_cast<E>(*v);
    }

    static std::vector<const TypeInfo*> All();

    // Modules stand in for the platform's assemblies: a module is the registered types whose full
    // name begins with one root namespace ("Engine" for the engine layer, "Platform", "Game", ...;
    // the empty name for types outside any namespace). Modules() lists them in the order of their
    // first registered type, ModuleTypes() a module's types in registration order.
    static std::string ModuleOf(const TypeInfo& type);
    static std::vector<std::string> Modules();
    static std::vector<const TypeInfo*> ModuleTypes(std::string_view module);

    // Registration internals.
    static TypeInfo& Add(std::unique_ptr<TypeInfo> info);
};

namespace detail {
template <class T>
concept HasExecutionOrder = requires {
    T::ExecutionOrder;
};
std::vector<std::string> SplitEnumNames(std::string_view names);
}  // namespace detail

template <class T>
class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo& info) : info_(&info) {}

    const TypeInfo& Info() const { return *info_; }

    template <class B>
    TypeBuilder& Base() {
        static_assert(std::is_base_of_v<B, T> && !std::is_same_v<B, T>, "not a base class");
        info_->bases_.push_back({typeid(B), &Up<B>, false});
        return *this;
    }
    template <class I>
    TypeBuilder& Implements() {
        static_assert(std::is_base_of_v<I, T> && !std::is_same_v<I, T>, "not an implemented interface");
        info_->bases_.push_back({typeid(I), &Up<I>, true});
        return *this;
    }
    template <class A>
    TypeBuilder& Attribute(A attribute) {
        info_->attributes_.Add(std::move(attribute));
        return *this;
    }
    TypeBuilder& ExecutionOrder(int order) {
        info_->executionOrder_ = order;
        return *this;
    }
    // Overrides the simple name taken from the full name.
    TypeBuilder& SimpleName(std::string name) {
        info_->name_ = std::move(name);
        return *this;
    }

    // A public data member.
    template <class V>
    TypeBuilder& Field(std::string name, V T::*member) {
        return AddField(std::make_unique<MemberField<T, V>>(std::move(name), true, member));
    }
    // A non-public data member (give the registration access, e.g. as a friend or a static member).
    template <class V>
    TypeBuilder& NonPublicField(std::string name, V T::*member) {
        return AddField(std::make_unique<MemberField<T, V>>(std::move(name), false, member));
    }
    // A public property: getter(const T&) -> V (or a const member function), setter(T&, V) (or a
    // member function taking V).
    template <class G, class S>
    TypeBuilder& Property(std::string name, G getter, S setter) {
        using V = std::decay_t<std::invoke_result_t<G, const T&>>;
        return AddField(std::make_unique<PropertyField<T, V, G, S>>(std::move(name), true, getter, setter));
    }
    template <class G>
    TypeBuilder& ReadOnlyProperty(std::string name, G getter) {
        using V = std::decay_t<std::invoke_result_t<G, const T&>>;
        return AddField(
            std::make_unique<PropertyField<T, V, G, std::nullptr_t>>(std::move(name), true, getter, nullptr));
    }
    template <class G, class S>
    TypeBuilder& NonPublicProperty(std::string name, G getter, S setter) {
        using V = std::decay_t<std::invoke_result_t<G, const T&>>;
        return AddField(std::make_unique<PropertyField<T, V, G, S>>(std::move(name), false, getter, setter));
    }
    // Adds an attribute to the field added last.
    template <class A>
    TypeBuilder& With(A attribute) {
        if (!info_->fields_.empty()) info_->fields_.back()->MutableAttributes().Add(std::move(attribute));
        return *this;
    }

private:
    template <class B>
    static void* Up(void* p) {
        return static_cast<B*>(static_cast<T*>(p));
    }
    TypeBuilder& AddField(std::unique_ptr<FieldInfo> f) {
        info_->fields_.push_back(std::move(f));
        return *this;
    }
    TypeInfo* info_;
};

template <class E>
class EnumBuilder {
public:
    explicit EnumBuilder(TypeInfo& info) : info_(&info) {}
    const TypeInfo& Info() const { return *info_; }
    EnumBuilder& Member(std::string name, E value) {
        info_->enumMembers_.push_back({std::move(name), static_cast<std::int64_t>(value)});
        return *this;
    }
    template <class A>
    EnumBuilder& Attribute(A attribute) {
        info_->attributes_.Add(std::move(attribute));
        return *this;
    }

private:
    TypeInfo* info_;
};

template <class T>
TypeBuilder<T> TypeRegistry::Define(std::string fullName) {
    static_assert(std::is_class_v<T>);
    auto info = std::make_unique<TypeInfo>(typeid(T), std::move(fullName), TypeCategory::Class);
    info->abstract_ = std::is_abstract_v<T>;
    if constexpr (std::is_base_of_v<Engine::Component, T>) {
        info->component_ = &ComponentType<T>;
    } else if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>) {
        info->factory_ = [] { return std::shared_ptr<void>(std::make_shared<T>()); };
    }
    if constexpr (detail::HasExecutionOrder<T>) info->executionOrder_ = static_cast<int>(T::ExecutionOrder);
    return TypeBuilder<T>(Add(std::move(info)));
}

template <class I>
TypeBuilder<I> TypeRegistry::DefineInterface(std::string fullName) {
    static_assert(std::is_class_v<I>);
    auto info = std::make_unique<TypeInfo>(typeid(I), std::move(fullName), TypeCategory::Interface);
    info->abstract_ = true;
    return TypeBuilder<I>(Add(std::move(info)));
}

template <class E>
EnumBuilder<E> TypeRegistry::DefineEnum(std::string fullName) {
    static_assert(std::is_enum_v<E>);
    return EnumBuilder<E>(Add(std::make_unique<TypeInfo>(typeid(E), std::move(fullName), TypeCategory::Enum)));
}

template <class E>
EnumBuilder<E> TypeRegistry::DefineEnum(std::string fullName, std::string_view names, const std::vector<E>& values) {
    EnumBuilder<E> b = DefineEnum<E>(std::move(fullName));
    auto split = detail::SplitEnumNames(names);
    for (std::size_t i = 0; i < split.size() && i < values.size(); ++i) b.Member(split[i], values[i]);
    return b;
}

}  // namespace Engine

#define ENGINE_TYPES_CAT_(a, b) a##b
#define ENGINE_TYPES_CAT(a, b) ENGINE_TYPES_CAT_(a, b)

// Registration lines, at namespace scope beside the class (in its header or its source file).
// `Id` is any identifier unique in the namespace; the plain forms use the class name.
#define ENGINE_TYPE_AS(Id, Type, FullName)                                                                   \
    [[maybe_unused]] inline const ::Engine::TypeRegistration ENGINE_TYPES_CAT(engineTypeRegistration_, Id) = \
        ::Engine::TypeRegistry::Define<Type>(FullName)
#define ENGINE_TYPE(Type, FullName) ENGINE_TYPE_AS(Type, Type, FullName)

#define ENGINE_INTERFACE_AS(Id, Type, FullName)                                                              \
    [[maybe_unused]] inline const ::Engine::TypeRegistration ENGINE_TYPES_CAT(engineTypeRegistration_, Id) = \
        ::Engine::TypeRegistry::DefineInterface<Type>(FullName)
#define ENGINE_INTERFACE(Type, FullName) ENGINE_INTERFACE_AS(Type, Type, FullName)

// Members are listed by name; several names may share a value (the first names the value).
#define ENGINE_ENUM_AS(Id, Type, FullName, ...)                                                              \
    [[maybe_unused]] inline const ::Engine::TypeRegistration ENGINE_TYPES_CAT(engineTypeRegistration_, Id) = \
        ::Engine::TypeRegistry::DefineEnum<Type>(FullName, #__VA_ARGS__, [] {                                \
            using enum Type;                                                                                 \
            return std::vector<Type>{__VA_ARGS__};                                                           \
        }())
#define ENGINE_ENUM(Type, FullName, ...) ENGINE_ENUM_AS(Type, Type, FullName, __VA_ARGS__)
