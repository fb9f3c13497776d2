#pragma once
// A dictionary that fills itself on first access through a create function.
#include <functional>
#include <map>
#include <optional>
#include <utility>

namespace Services::Core {

// Keys that can be "null" (pointers, optionals) are never cached: reading one gives the default value.
template <class T, class T2>
class DictionaryCache {
public:
    using Map = std::map<T, T2>;

    explicit DictionaryCache(std::function<T2(const T&)> create) : create_(std::move(create)) {}

    T2 operator[](const T& index) {
        if (IsNull(index)) return T2{};
        auto it = cache_.find(index);
        if (it != cache_.end()) return it->second;
        T2 value = create_ ? create_(index) : T2{};
        cache_.emplace(index, value);
        return value;
    }
    // Stores or replaces an entry without calling create.
    void Set(const T& index, T2 value) { cache_[index] = std::move(value); }

    typename Map::const_iterator begin() const { return cache_.begin(); }
    typename Map::const_iterator end() const { return cache_.end(); }
    std::size_t Count() const { return cache_.size(); }

private:
    static bool IsNull(const T& key) {
        if constexpr (requires { key == nullptr; }) {
            return key == nullptr;
        } else if constexpr (requires { key.has_value(); }) {
            return !key.has_value();
        } else {
            return false;
        }
    }
    Map cache_;
    std::function<T2(const T&)> create_;
};

}  // namespace Services::Core
