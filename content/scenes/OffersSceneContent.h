#pragma once
// The offers engine of the game scene: "Offers" with the offers model (its icon sprites
// "OfferIcon101".."OfferIcon105"), the offers controller (it binds itself to the purchase service),
// the active-offers counter and the condition-event sources, driven by one start list.
#include <string>

#include "GameSceneContext.h"

namespace Content::Scenes {

class OffersSceneContent {
public:
    static void BuildGameScene(const GameSceneContext& scene);
    // "  offers: 5 loaded, 4 conditions, 1 group; ready 101; showing none; bought none\n": ready = the
    // offers activated at the last evaluation, showing = offers with a window (id@end), bought = purchase
    // counts (id x n). Empty without the model.
    static std::string Summary();
};

}  // namespace Content::Scenes
