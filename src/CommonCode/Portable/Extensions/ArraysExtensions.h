#pragma once
// Collection tests: index lookups and empty checks.
#include <concepts>
#include <iterator>
#include <memory>

namespace Extensions {

class ArraysExtensions {
public:
    // First index whose element satisfies the predicate; -1 when none does.
    template <class C, class P>
    requires std::predicate<P&, const typename C::value_type&>
    static int IndexOf(const C& collection, P predicate) {
        int i = 0;
        for (const auto& e : collection) {
            if (predicate(e)) return i;
            ++i;
        }
        return -1;
    }
    // First index whose element is `obj` (for pointer and handle elements: the same object); -1 when none.
    template <class C, class V>
    requires(!std::predicate<V&, const typename C::value_type&>) static int IndexOf(const C& collection, const V& obj) {
        int i = 0;
        for (const auto& e : collection) {
            if (e == obj) return i;
            ++i;
        }
        return -1;
    }

    // True for a missing collection or one without elements (texts included).
    template <class C>
    static bool IsNullOrEmpty(const C* collection) {
        return collection == nullptr || std::begin(*collection) == std::end(*collection);
    }
    template <class C>
    static bool IsNullOrEmpty(const std::shared_ptr<C>& collection) {
        return IsNullOrEmpty(collection.get());
    }
    template <class C>
    requires requires(const C& c) { std::begin(c); }
    static bool IsNullOrEmpty(const C& collection) { return std::begin(collection) == std::end(collection); }
};

}  // namespace Extensions
