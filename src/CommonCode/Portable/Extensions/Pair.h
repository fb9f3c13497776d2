#pragma once
// A key with a value, both fixed at construction.
#include <utility>

namespace Extensions {

template <class TKey, class TValue>
class Pair {
public:
    Pair() = default;
    Pair(TKey key, TValue value) : _key(std::move(key)), _value(std::move(value)) {}
    virtual ~Pair() = default;

    const TKey& Key() const { return _key; }
    const TValue& Value() const { return _value; }

protected:
    TKey _key{};
    TValue _value{};
};

}  // namespace Extensions
