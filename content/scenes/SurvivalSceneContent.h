#pragma once
// The game scene's survival pieces: "Effects" (the effects controller with its factory, descriptions and start
// list); the entity form of levels on "GameSystems"; on the canvas the effects screen of handler 0,
// the "+N" experience popup and the energy regeneration timer (showing the energy metric of the
// player template, which every copy shares). BuildPlayer: on the player template the survival
// stats (their health is the damage receiver's metric, so hits and hunger act on one value) and the
// level manager; the player object adds its effect carrier (handler id 0) itself.
#include <string>

#include "CommonCode/Patterns/ECS/SystemsManager.h"
#include "CommonCode/Portable/UI/UISlot/SimpleUISlot.h"
#include "engine/core/SceneObject.h"
#include "GameSceneContext.h"

namespace Content::Scenes {

class SurvivalSceneContent {
public:
    static void BuildGameScene(const GameSceneContext& scene);
    static void BuildPlayer(Engine::SceneObject& player);
    // "  survival: health H of M, hunger U, thirst T, energy E, level L (experience X)\n" while the game
    // scene is loaded, else "".
    static std::string Summary();
    // The inactive slot template of the effects screen: button, name, icon, fill and description.
    static Patterns::Portable::UI::UISlot::SimpleUISlot* EffectSlotTemplate(Engine::SceneObject& parent);
};

}  // namespace Content::Scenes
