#pragma once
// Small container helpers of the shop (no caller yet).
#include <memory>
#include <utility>

class CollectionExtensions {
public:
    // The list cleared, or a new one when there is none.
    template <class List>
    static std::shared_ptr<List> ClearOrCreate(std::shared_ptr<List> list) {
        if (!list) return std::make_shared<List>();
        list->clear();
        return list;
    }
    // The value under the key; a new one is stored and returned when absent.
    template <class Map>
    static typename Map::mapped_type& GetOrCreate(Map& dictionary, const typename Map::key_type& key) {
        auto found = dictionary.find(key);
        if (found != dictionary.end()) return found->second;
        return dictionary.emplace(key, typename Map::mapped_type{}).first->second;
    }
};
