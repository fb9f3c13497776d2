#pragma once
// The rate-us prompt: its controller for the first scene, and the additive scene "RateUsWindow"
// ("RateUsWindow/Canvas/Rate us": the buttons "Yes", "No", "Later").
#include <string>

namespace Engine {
class Scene;
class SceneManager;
}  // namespace Engine

namespace Content::Scenes {

class RateUsSceneBuilder {
public:
    static int Register(Engine::SceneManager& scenes);
    static void Build(Engine::Scene& scene);
    // The controller, kept with the first scene.
    static void PlaceController();
    // "  rate us: <answer>, next after N min|delay running\n" (Yes and No: the answer alone); empty
    // without the controller.
    static std::string Summary();
};

}  // namespace Content::Scenes
