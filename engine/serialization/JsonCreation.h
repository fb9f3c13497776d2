#pragma once
// How the full JSON serializer makes records that are not read into a default value (class
// attributes, given at the record's registration):
//
//   ENGINE_TYPE(Visit, "Game.Visit")
//       .Attribute(Engine::JsonConstructor<Visit, std::int64_t, std::string>(
//           {"id", "place"}, [](std::int64_t id, std::string place) { return Visit(id, std::move(place)); }))
//       .ReadOnlyProperty("Id", &Visit::Id)
//       .Field("Note", &Visit::Note);
//   ENGINE_INTERFACE(IVisit, "Game.IVisit").Attribute(Engine::JsonConcreteTypeAttribute{"Game.Visit"});
//
// - JsonConstructor: the record is built by a constructor whose parameters take the JSON members of
//   the same names (an exact match first, else one that differs only in case; a missing member gives
//   the parameter's default value). The members no parameter took are then read into the new record
//   as usual, so a member matching a writable field wins over what the constructor made of it.
// - JsonConcreteTypeAttribute: an interface or abstract class read through a std::shared_ptr is made
//   as the registered class of that full name. Writing always writes the object's own class.
#include <array>
#include <cstddef>
#include <functional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/serialization/ParseResult.h"
#include "engine/types/ValueType.h"

namespace Engine {

struct JsonConstructorAttribute {
    // The parameters' names and value types, in order.
    std::vector<std::string> Names;
    std::vector<const ValueType*> Types;
    // Fills each parameter through read(index, slot) (slot: a default value of its type) and assigns
    // the constructed record to `target`; the first failed read ends it with that failure.
    std::function<ParseStatus(void* target, const std::function<ParseStatus(std::size_t, void*)>& read)> Construct;
};

struct JsonConcreteTypeAttribute {
    std::string FullName;
};

namespace detail {
template <class T, class Tuple, class F, std::size_t... I>
ParseStatus ConstructFromJson(void* target, const std::function<ParseStatus(std::size_t, void*)>& read, F& make,
                              std::index_sequence<I...>) {
    Tuple args{};
    ParseStatus st;
    // Stops at the first failure (the fold short-circuits).
    const bool readAll = ((st = read(I, &std::get<I>(args)), static_cast<bool>(st)) && ...);
    if (!readAll) return st;
    *static_cast<T*>(target) = std::apply(make, std::move(args));
    return st;
}
}  // namespace detail

// `make` takes the parameters by value (or const reference) and answers a T.
template <class T, class... P, class F>
JsonConstructorAttribute JsonConstructor(std::array<const char*, sizeof...(P)> names, F make) {
    JsonConstructorAttribute a;
    for (const char* n : names) a.Names.emplace_back(n);
    a.Types = {&ValueTypeOf<P>()...};
    a.Construct = [make](void* target, const std::function<ParseStatus(std::size_t, void*)>& read) mutable {
        return detail::ConstructFromJson<T, std::tuple<P...>>(target, read, make, std::index_sequence_for<P...>{});
    };
    return a;
}

}  // namespace Engine
