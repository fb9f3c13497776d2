#pragma once
// What a carousel reports after each change: the selected index (-1 while it has no elements) and the
// number of elements.
#include "engine/types/TypeRegistry.h"

namespace Game::UI {

struct ScrollData {
    ScrollData() = default;
    ScrollData(int selected, int count) : Selected(selected), Count(count) {}
    int Selected = -1;
    int Count = 0;
    bool operator==(const ScrollData&) const = default;
};

ENGINE_TYPE(ScrollData, "Game.UI.ScrollData")
    .Field("Selected", &ScrollData::Selected)
    .Field("Count", &ScrollData::Count);

}  // namespace Game::UI
