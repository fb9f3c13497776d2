#include "NewGameCutsceneSceneBuilder.h"

#include "CommonCode/Packages/SceneLoader/Scenes.h"
#include "Game/Cutscene/NewGameCutscene.h"
#include "engine/core/SceneObject.h"

namespace Content::Scenes {

int NewGameCutsceneSceneBuilder::Register(Engine::SceneManager& scenes) {
    return scenes.AddScene(Packages::SceneLoader::Scenes::CUTSCENE, [](Engine::Scene& scene) { Build(scene); });
}

void NewGameCutsceneSceneBuilder::Build(Engine::Scene& /*scene*/) {
    Engine::SceneObject* character = Engine::SceneObject::Create("IntroCharacter");
    character->GetTransform().SetPosition(CharacterPosition);
    character->GetTransform().SetEulerAngles(CharacterRotation);
    auto* cutscene =
        Engine::SceneObject::Create("Cutscene")->AddComponent<Game::Cutscene::Cutscene::Custom::NewGameCutscene>();
    cutscene->character = character;
}

}  // namespace Content::Scenes
