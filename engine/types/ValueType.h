#pragma once
// What the serializers and mappers know of a C++ value type: its kind and, for containers, how to
// walk and fill it. One descriptor per type, built on first use by ValueTypeOf<V>().
//
// Kinds: bool, int32, int64, float, double, text (std::string), enums, Engine::DateTime, the engine
// vectors and quaternion, registered records (held by value), lists (std::vector), optional values
// (std::optional<V>, and std::shared_ptr<V> for records that may be none) and engine objects
// (Ref<T>, a pointer to an Object subclass, or a shared pointer to an Object subclass, a Material or
// an AudioClip; the serializers leave those out unless JSON settings say otherwise), maps
// (std::map with text, int32 or int64 keys), sets (std::set of int32 or int64) and untyped values
// (AnyValue). Maps, sets and untyped values are read and written by the JSON serializer only.
// Abstract records (an interface as the element of a std::shared_ptr) are read and written by the JSON
// serializer only: as the record of the object's own class, made through the concrete type the
// interface names (JsonConcreteTypeAttribute, engine/serialization/JsonCreation.h).
#include <cstdint>
#include <memory>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/text/DateTime.h"
#include "engine/types/AnyValue.h"

namespace Engine {

class Material;
struct AudioClip;

enum class ValueKind {
    Bool,
    Int32,
    Int64,
    Float,
    Double,
    Text,
    Enum,
    DateTime,
    Vector2,
    Vector3,
    Quaternion,
    Record,
    List,
    Optional,
    EngineObject,
    Map,
    Set,
    Any,
};

const char* ValueKindName(ValueKind kind);

// Date forms used by the serializers; bound only where a DateTime value is declared, so code that
// never declares one does not pull in the date library.
enum class DateForm {
    Iso,  // yyyy-MM-ddTHH:mm:ss[.fffffff] plus "Z" for UTC values
    Xml,  // yyyy-MM-ddTHH:mm:ss[.fffffff], no zone designator
};

struct ValueType {
    ValueKind kind;
    std::type_index type;
    const ValueType* element = nullptr;  // List, Optional and Set; a Map's value
    const ValueType* key = nullptr;      // Map
    bool isSharedPtr = false;            // Optional held as std::shared_ptr

    // Lists.
    std::size_t (*size)(const void*) = nullptr;
    const void* (*at)(const void*, std::size_t) = nullptr;
    void (*clear)(void*) = nullptr;
    void* (*append)(void*) = nullptr;  // appends a default element and returns it
    // Maps and sets (clear and size as for lists): each entry in key order, and the value slot of a
    // key (added with a default value when new) or the insertion of an element.
    void (*each)(const void*, void* context,
                 void (*visit)(void* context, const void* key, const void* value)) = nullptr;
    void* (*slot)(void*, const void* key) = nullptr;
    void (*insert)(void*, const void* element) = nullptr;
    // Optional values.
    bool (*has)(const void*) = nullptr;
    const void* (*get)(const void*) = nullptr;
    void (*reset)(void*) = nullptr;
    void* (*emplace)(void*) = nullptr;  // makes a default value when none is there and returns it
    // Enums, through their underlying number.
    std::int64_t (*enumGet)(const void*) = nullptr;
    void (*enumSet)(void*, std::int64_t) = nullptr;
    // Dates.
    std::string (*dateFormat)(const void*, DateForm) = nullptr;
    bool (*dateParse)(void*, std::string_view) = nullptr;
    // Engine objects: the exact class referred to (T of Ref<T>), and the object itself as that class
    // (null when none is referred to or it no longer exists).
    const std::type_info* objectType = nullptr;
    const void* (*objectGet)(const void*) = nullptr;
    // Abstract records (interfaces and abstract classes, reached through std::shared_ptr): the class
    // of the object itself and the object as that class.
    const std::type_info* (*dynamicType)(const void*) = nullptr;
    const void* (*mostDerived)(const void*) = nullptr;
    // std::shared_ptr values: holds `element` (an object of the element type) owned by `owner`.
    void (*adopt)(void*, std::shared_ptr<void> owner, void* element) = nullptr;
};

namespace detail {
template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {
    using Element = T;
};
template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {
    using Element = T;
};
template <class T>
struct IsSharedPtr : std::false_type {};
template <class T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {
    using Element = T;
};
template <class T>
struct IsMap : std::false_type {};
template <class K, class V, class C, class A>
struct IsMap<std::map<K, V, C, A>> : std::true_type {
    using Key = K;
    using Value = V;
};
template <class T>
struct IsSet : std::false_type {};
template <class K, class C, class A>
struct IsSet<std::set<K, C, A>> : std::true_type {
    using Key = K;
};
template <class T>
struct IsRef : std::false_type {};
template <class T>
struct IsRef<Ref<T>> : std::true_type {};

template <class V>
constexpr bool IsEngineObjectValue = IsRef<V>::value ||
                                     (std::is_pointer_v<V> &&
                                      std::is_base_of_v<Object, std::remove_cv_t<std::remove_pointer_t<V>>>);
// Engine assets that are not objects of a scene: held by shared pointer, described like engine objects.
template <class T>
constexpr bool IsEngineAsset =
    std::is_same_v<std::remove_cv_t<T>, Material> || std::is_same_v<std::remove_cv_t<T>, AudioClip>;

template <class T>
struct RefTarget {};
template <class T>
struct RefTarget<Ref<T>> {
    using Type = T;
};

// The referred class and reader of an engine object value V (Ref<T>, T*, std::shared_ptr<T>).
template <class V>
void DescribeEngineObject(ValueType& t) {
    t.kind = ValueKind::EngineObject;
    if constexpr (IsRef<V>::value) {
        t.objectType = &typeid(typename RefTarget<V>::Type);
        t.objectGet = [](const void* p) -> const void* { return static_cast<const V*>(p)->Get(); };
    } else if constexpr (std::is_pointer_v<V>) {
        t.objectType = &typeid(std::remove_cv_t<std::remove_pointer_t<V>>);
        t.objectGet = [](const void* p) -> const void* {
            auto* o = *static_cast<const V*>(p);
            return Exists(o) ? o : nullptr;
        };
    } else {
        using E = typename IsSharedPtr<V>::Element;
        t.objectType = &typeid(std::remove_cv_t<E>);
        t.objectGet = [](const void* p) -> const void* {
            const E* o = static_cast<const V*>(p)->get();
            if constexpr (!IsEngineAsset<E>)
                if (o && !o->Alive()) return nullptr;
            return o;
        };
    }
}

std::string FormatDate(const DateTime& d, DateForm form);
std::optional<DateTime> ParseDate(std::string_view text);
}  // namespace detail

template <class V>
const ValueType& ValueTypeOf();

namespace detail {
template <class V>
ValueType MakeValueType() {
    ValueType t{ValueKind::Record, std::type_index(typeid(V))};
    if constexpr (std::is_same_v<V, bool>) {
        t.kind = ValueKind::Bool;
    } else if constexpr (std::is_enum_v<V>) {
        t.kind = ValueKind::Enum;
        t.enumGet = [](const void* p) { return static_cast<std::int64_t>(*static_cast<const V*>(p)); };
        t.enumSet = [](void* p, std::int64_t n) { *static_cast<V*>(p) = static_cast<V>(n); };
    } else if constexpr (std::is_integral_v<V> && sizeof(V) <= 4 && std::is_signed_v<V>) {
        static_assert(sizeof(V) == 4, "use std::int32_t or std::int64_t fields");
        t.kind = ValueKind::Int32;
    } else if constexpr (std::is_integral_v<V> && sizeof(V) == 8 && std::is_signed_v<V>) {
        t.kind = ValueKind::Int64;
    } else if constexpr (std::is_same_v<V, float>) {
        t.kind = ValueKind::Float;
    } else if constexpr (std::is_same_v<V, double>) {
        t.kind = ValueKind::Double;
    } else if constexpr (std::is_same_v<V, std::string>) {
        t.kind = ValueKind::Text;
    } else if constexpr (std::is_same_v<V, DateTime>) {
        t.kind = ValueKind::DateTime;
        t.dateFormat = [](const void* p, DateForm f) { return FormatDate(*static_cast<const DateTime*>(p), f); };
        t.dateParse = [](void* p, std::string_view s) {
            auto d = ParseDate(s);
            if (d) *static_cast<DateTime*>(p) = *d;
            return d.has_value();
        };
    } else if constexpr (std::is_same_v<V, Vector2>) {
        t.kind = ValueKind::Vector2;
    } else if constexpr (std::is_same_v<V, Vector3>) {
        t.kind = ValueKind::Vector3;
    } else if constexpr (std::is_same_v<V, Quaternion>) {
        t.kind = ValueKind::Quaternion;
    } else if constexpr (IsEngineObjectValue<V>) {
        DescribeEngineObject<V>(t);
    } else if constexpr (IsVector<V>::value) {
        using E = typename IsVector<V>::Element;
        static_assert(!std::is_same_v<E, bool>, "std::vector<bool> has no addressable elements");
        t.kind = ValueKind::List;
        t.element = &ValueTypeOf<E>();
        t.size = [](const void* p) { return static_cast<const V*>(p)->size(); };
        t.at = [](const void* p, std::size_t i) -> const void* { return &(*static_cast<const V*>(p))[i]; };
        t.clear = [](void* p) { static_cast<V*>(p)->clear(); };
        t.append = [](void* p) -> void* { return &static_cast<V*>(p)->emplace_back(); };
    } else if constexpr (std::is_same_v<V, AnyValue>) {
        t.kind = ValueKind::Any;
    } else if constexpr (IsMap<V>::value) {
        using K = typename IsMap<V>::Key;
        static_assert(
            std::is_same_v<K, std::string> || std::is_same_v<K, std::int32_t> || std::is_same_v<K, std::int64_t>,
            "map keys are texts, int32 or int64");
        t.kind = ValueKind::Map;
        t.key = &ValueTypeOf<K>();
        t.element = &ValueTypeOf<typename IsMap<V>::Value>();
        t.size = [](const void* p) { return static_cast<const V*>(p)->size(); };
        t.clear = [](void* p) { static_cast<V*>(p)->clear(); };
        t.each = [](const void* p, void* c, void (*visit)(void*, const void*, const void*)) {
            for (const auto& [k, v] : *static_cast<const V*>(p)) visit(c, &k, &v);
        };
        t.slot = [](void* p, const void* k) -> void* { return &(*static_cast<V*>(p))[*static_cast<const K*>(k)]; };
    } else if constexpr (IsSet<V>::value) {
        using K = typename IsSet<V>::Key;
        static_assert(std::is_same_v<K, std::int32_t> || std::is_same_v<K, std::int64_t>, "sets hold int32 or int64");
        t.kind = ValueKind::Set;
        t.element = &ValueTypeOf<K>();
        t.size = [](const void* p) { return static_cast<const V*>(p)->size(); };
        t.clear = [](void* p) { static_cast<V*>(p)->clear(); };
        t.each = [](const void* p, void* c, void (*visit)(void*, const void*, const void*)) {
            for (const auto& k : *static_cast<const V*>(p)) visit(c, &k, nullptr);
        };
        t.insert = [](void* p, const void* k) { static_cast<V*>(p)->insert(*static_cast<const K*>(k)); };
    } else if constexpr (IsOptional<V>::value) {
        using E = typename IsOptional<V>::Element;
        t.kind = ValueKind::Optional;
        t.element = &ValueTypeOf<E>();
        t.has = [](const void* p) { return static_cast<const V*>(p)->has_value(); };
        t.get = [](const void* p) -> const void* { return &**static_cast<const V*>(p); };
        t.reset = [](void* p) { static_cast<V*>(p)->reset(); };
        t.emplace = [](void* p) -> void* {
            auto& o = *static_cast<V*>(p);
            if (!o) o.emplace();
            return &*o;
        };
    } else if constexpr (IsSharedPtr<V>::value) {
        using E = typename IsSharedPtr<V>::Element;
        // (the disjunction never asks an asset class, possibly incomplete here, for its bases)
        if constexpr (std::disjunction_v<std::bool_constant<IsEngineAsset<E>>, std::is_base_of<Object, E>>) {
            DescribeEngineObject<V>(t);
        } else {
            t.kind = ValueKind::Optional;
            t.isSharedPtr = true;
            t.element = &ValueTypeOf<E>();
            t.has = [](const void* p) { return static_cast<bool>(*static_cast<const V*>(p)); };
            t.get = [](const void* p) -> const void* { return static_cast<const V*>(p)->get(); };
            t.reset = [](void* p) { static_cast<V*>(p)->reset(); };
            t.adopt = [](void* p, std::shared_ptr<void> owner, void* element) {
                *static_cast<V*>(p) = std::shared_ptr<E>(std::move(owner), static_cast<E*>(element));
            };
            t.emplace = [](void* p) -> void* {
                auto& o = *static_cast<V*>(p);
                if (!o) {
                    if constexpr (std::is_default_constructible_v<E> && !std::is_abstract_v<E>)
                        o = std::make_shared<E>();
                    else
                        return nullptr;
                }
                return o.get();
            };
        }
    } else if constexpr (std::is_abstract_v<V>) {
        // Only reached through std::shared_ptr: read and written as the record of the object's class.
        t.kind = ValueKind::Record;
        t.dynamicType = [](const void* p) -> const std::type_info* { return &typeid(*static_cast<const V*>(p)); };
        t.mostDerived = [](const void* p) -> const void* {
            return dynamic_cast<const void*>(static_cast<const V*>(p));
        };
    } else {
        static_assert(std::is_class_v<V> && std::is_default_constructible_v<V>,
                      "records must be classes with a parameterless constructor");
        t.kind = ValueKind::Record;
    }
    return t;
}
}  // namespace detail

template <class V>
const ValueType& ValueTypeOf() {
    static const ValueType t = detail::MakeValueType<V>();
    return t;
}

}  // namespace Engine
