#pragma once
// A definition source: a read-only map from key to definition.
#include <map>
#include <memory>

namespace Game::Import::Quests::Data {

template <class TKey, class TValue>
class IConfig {
public:
    virtual ~IConfig() = default;
    virtual const std::map<TKey, std::shared_ptr<TValue>>& Entities() const = 0;
};

}  // namespace Game::Import::Quests::Data
