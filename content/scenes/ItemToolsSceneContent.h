#pragma once
// The game scene's item helpers: the lootbox controller (with its model, on a start list) and the
// roulette panel in the shop canvas's panel parent; the quick-slot bar ("QuickSlots", the row used in
// play on the HUD, the removing row on the inventory menu); the drop scanner (it takes the pipeline's
// scan and outline features); the crafting menu's craft panel with its find button; the crafting and
// inventory badges on the HUD. Summary(): the line "quick slots: ..." of the session summary.
#include <string>
#include "GameSceneContext.h"

namespace Engine {
class SceneObject;
}

namespace Content::Scenes {

class ItemToolsSceneContent {
public:
    static void BuildGameScene(const GameSceneContext& scene);
    static std::string Summary();
};

}  // namespace Content::Scenes
