#pragma once
// The shop's small widgets of the game screens: a coin wallet (HUD and shop canvas) and the sale
// banner of the shop canvas.
#include <string>

namespace Engine {
class SceneObject;
}

namespace Content::Scenes::ShopSceneContent {

// A "HARD" wallet widget with the "Coins" stage icons under `parent`.
void AddWallet(Engine::SceneObject& parent);
// The sale manager with its banner under `parent`.
void AddSaleBanner(Engine::SceneObject& parent);
// "  economy: coins C, slots S, ads off yes|no; shop: N purchases (ID xK, ...); store grants G, waiting
// W\n" (history rows in id order; G the slot's recorded store transactions, W the deliveries waiting
// for a game scene's shop); empty while no slot database is open.
std::string Summary();

}  // namespace Content::Scenes::ShopSceneContent
