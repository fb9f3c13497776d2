#pragma once
// The shop canvas's screens: the tab bar "ShopCanvas/ShopPanels/Tabs" (icons from the sprite
// collection "ShopTabs"), the item list "ShopCanvas/ShopPanels/ShopMenu" (rows "Row1".. of two slots
// named by the items' ShopName), its confirmation panel "ShopMenu/Confirmation" (views "Single" and
// "Box", buttons "Open" and "Close") and the close button "ShopCanvas/X". Laid out at 1920x1080.
#include <string>

namespace Content::Scenes {

struct GameSceneContext;

class ShopScreensContent {
public:
    static void BuildGameScene(const GameSceneContext& scene);
    // "  shop screen: tab T, R rows, S slots, confirmation NAME|none\n" ("  shop screen: not opened\n"
    // before the list was drawn); empty without a game scene's list.
    static std::string Summary();
};

}  // namespace Content::Scenes
