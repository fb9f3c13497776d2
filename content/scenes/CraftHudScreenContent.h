#pragma once
// The crafting panel of the player canvas and the player's HUD, laid out at 1920x1080 and drawn at the
// screen's height over 1080.
//
// - BuildCraftPanel(menu): under "CraftingMenu", the recipe list at the left ("Recipes": 96-high slots,
//   name and icon, the selected one framed in yellow) and the craft area at the right ("Craft": the
//   check panel "Check" with "n/m" ingredient slots, the time, "-", "+", "Craft" and the refusal text;
//   the progress panel "CraftProgress" with the time, the acceleration cost, the fill, "Cancel" and
//   "Finish now"; the take panel "Take"; the result preview "Result"; "Find"; the hidden premium
//   button).
// - BuildDamageImage(overlay): the red damage flash under the overlay, hidden while idle.
// - BuildHud(scene), after the input and interaction parts built the controls: the crosshair 48x48 at
//   the centre, the compass strip at the top, the four survival bars over the player's metrics
//   (health green, hunger orange, thirst blue, energy yellow, "{0}%", low under 20 %), the stamina
//   bar, the level bar "{0} LVL", the level-up button and list, the weapon view, the aim spinner, the
//   attack panel's "Crouch" and "Auto", the food and water quick buttons, the boat durability bar and
//   the placement accept/cancel panel.
#include <string>

#include "GameSceneContext.h"

namespace Engine {
class SceneObject;
}
namespace Game::UI {
class OverlayManager;
}

namespace Content::Scenes {

class CraftHudScreenContent {
public:
    static void BuildCraftPanel(Engine::SceneObject& craftingMenu);
    static void BuildDamageImage(Engine::SceneObject& overlay, Game::UI::OverlayManager& manager);
    static void BuildHud(const GameSceneContext& scene);
    // "  craft screen: STATE, ITEM (CANCRAFT), N ingredients, time hh:mm:ss" and "  hud: crosshair
    // STATE, compass x X.X, stamina shown|hidden, health P%, L LVL F.FF, weapon NAME P%|none"; empty
    // before the screens exist.
    static std::string Summary();
};

}  // namespace Content::Scenes
