#pragma once
// What the parts of "GameScene" share while the scene is being built: every scene-content builder of
// the game scene takes this one record (GameSceneBuilder lists the parts and their order). A new
// part reads what it needs here; a new shared object becomes a field here, not a new parameter.
//
// The record lives only inside GameSceneBuilder::Build (or a test's stand-in for it): the objects it
// names belong to the scene being built, so nothing keeps the record or its pointers afterwards.
// Fields are empty until the part that makes them has run (see GameSceneBuilder::Parts()).

namespace Engine {
class SceneObject;
}
namespace Packages::SceneLoader {
class SceneLoadComponent;
}
namespace Patterns::ECS {
class SystemsManager;
}

namespace Content::Scenes {

struct GameSceneContext {
    // "SceneLoad": the scene's load start (back to the menu); parts hang their first-frame work on it.
    Packages::SceneLoader::SceneLoadComponent* load = nullptr;
    // "GameSystems": the slot's databases, the save, the entity registry and the game's systems.
    Engine::SceneObject* systems = nullptr;
    // The runner of the entity systems on `systems`.
    Patterns::ECS::SystemsManager* runner = nullptr;
    // "GameCanvas": the screen root every screen of the scene goes under.
    Engine::SceneObject* canvas = nullptr;
    // A fixture's own player body; empty in the game, where PlayerTemplate() gives the registry's.
    Engine::SceneObject* player = nullptr;

    // The player template the spawn copies: `player` when set, else the current template registry's
    // (built on the first ask, so the part that asks first decides when it is built), or none.
    Engine::SceneObject* PlayerTemplate() const;
};

}  // namespace Content::Scenes
