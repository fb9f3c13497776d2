#pragma once
// A row of item tiles: one tile per item up to maxCount; when more items are left, the maxCount-th
// place is a last tile reading "+" and the number of items from there on left out (5 items with
// maxCount 3: two item tiles and "+2").
#include <cstdint>
#include <vector>

#include "Game/Offers/UI/OfferItem.h"
#include "Game/Offers/UI/OfferItemInfo.h"

namespace Scripts::Offers::UI {

class OfferPanelItems : public Engine::Component {
public:
    Engine::Ref<OfferItem> itemPrefab;
    Engine::Ref<OfferItem> lastItenPrefab;

    void Initialization(std::vector<OfferItemInfo> list, std::int32_t maxCount);
    void Paint();
    const std::vector<Engine::Ref<OfferItem>>& Tiles() const { return _tiles; }

private:
    OfferItem* Spawn(const Engine::Ref<OfferItem>& prefab);

    std::vector<OfferItemInfo> _list;
    std::int32_t _maxCount = 0;
    std::int32_t _count = 0;
    std::vector<Engine::Ref<OfferItem>> _tiles;
};

}  // namespace Scripts::Offers::UI

ENGINE_TYPE_AS(OffersOfferPanelItems, Scripts::Offers::UI::OfferPanelItems, "OfferPanelItems");
