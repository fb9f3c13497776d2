#pragma once
// The lootbox roulette panel and the HUD's item log, laid out at 1920x1080 and drawn at the screen's
// height over 1080.
//
// - BuildRoulette(panels): "OpenPack" under the shop canvas's panel parent: the card at the left
//   ("Card": the box name with its blanks, its icon, "Open", "Inbox", "Inventory"), the count text
//   "Count" under it, and the 1200x200 strip "Strip" under a RectMask2D: the moving row "Root" of
//   200x200 slots showing the result icons and the marker "TargetDot" at its centre.
// - BuildItemLog(hud): the log controller (its own start list) and "ItemLog" at the left of the HUD:
//   a vertical list of lines (a 40x40 icon and the text), newest at the bottom.
// - Summary(): "  roulette: NAME xN left, STATE, won ITEM xN" ("roulette: not opened" before a box was
//   shown) and "  item log: N lines (TEXT, ...)" (the lines on screen, top first); empty without the
//   screens.
#include <string>

namespace Engine {
class SceneObject;
}

namespace Content::Scenes {

class LootboxLogContent {
public:
    static void BuildRoulette(Engine::SceneObject& panels);
    static void BuildItemLog(Engine::SceneObject& hud);
    static std::string Summary();
};

}  // namespace Content::Scenes
