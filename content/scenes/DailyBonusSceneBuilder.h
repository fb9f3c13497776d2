#pragma once
// The daily bonus: its model and controller for the first scene, and the additive reward scene
// "DailyBonus" ("DailyBonus/Canvas/Panel": the day views "Day1".."Day7", "Take", "Close").
#include <string>

namespace Engine {
class Scene;
class SceneManager;
}  // namespace Engine

namespace Content::Scenes {

class DailyBonusSceneBuilder {
public:
    static int Register(Engine::SceneManager& scenes);
    static void Build(Engine::Scene& scene);
    // The model and the controller on one object with their start list, kept with the first scene.
    static void PlaceController();
    // "  daily bonus: T taken (last pack P), none waiting|day D waiting, next from yyyy-MM-dd HH:mm,
    // reminder in S s|no reminder\n"; empty without the controller or a slot.
    static std::string Summary();
};

}  // namespace Content::Scenes
