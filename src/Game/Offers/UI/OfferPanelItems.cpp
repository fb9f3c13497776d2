/*
 * Spawns a row of tiles from a stored list. Initialization must run before Paint, since it sets
 * the list and both counts that Paint walks; Paint only adds tiles, so a second call appends
 * another row after the first.
 */
#include "Game/Offers/UI/OfferPanelItems.h"

#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Debug.h"

namespace Scripts::Offers::UI {

void OfferPanelItems::Initialization(std::vector<OfferItemInfo> list, std::int32_t maxCount) {
    _list = std::move(list);
    _maxCount = maxCount;
    _count = static_cast<std::int32_t>(_list.size());
}

OfferItem* OfferPanelItems::Spawn(const Engine::Ref<OfferItem>& prefab) {
    auto* source = prefab.Get();
    if (!source) {
        Engine::Debug::LogError("[OfferPanelItems] No tile template", this);
        return nullptr;
    }
    Engine::SceneObject* copy = Engine::Runtime::Current().Instantiate(*source->Owner(), &Owner()->GetTransform());
    if (!copy) return nullptr;
    copy->SetActive(true);
    auto* tile = copy->GetComponent<OfferItem>();
    if (tile) _tiles.emplace_back(tile);
    return tile;
}

void OfferPanelItems::Paint() {
    for (std::int32_t number = 1; number <= _count; ++number) {
        // Both conditions are needed: with 3 items and a maxCount of 3, the third place still
        // shows a real item. A maxCount of 0 is never reached, so the whole list is painted.
        if (number == _maxCount && number < _count) {
            if (auto* last = Spawn(lastItenPrefab)) last->Paint(_count - _maxCount);
            return;
        }
        const OfferItemInfo& info = _list[static_cast<std::size_t>(number - 1)];
        if (auto* tile = Spawn(itemPrefab)) tile->Paint(info.Sprite, info.Quantity);
    }
}

}  // namespace Scripts::Offers::UI
