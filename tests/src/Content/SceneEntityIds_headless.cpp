// Every scene entity of the sample content that can be stored carries an id set by its builder,
// non-zero and unique across the game's scenes: an entity left to its instance id would be numbered
// by creation order, so its stored rows could meet another object in the next run.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "CommonCode/Patterns/ECS/GameEntity.h"
#include "Game/Core/ECS/Components/GameIdComponent.h"
#include "Game/Core/ECS/Systems/SerializationSystem.h"
#include "Game/Core/SaveSystems/SaveController.h"
#include "SceneFlowContent.h"
#include "engine/core/SceneObject.h"
#include "engine/io/Paths.h"
#include "engine/resources/Resources.h"
#include "engine/scenes/SceneManager.h"
#include "support/EngineFixture.h"

namespace {

using Game::Core::Development::Components::GameIdComponent;
using Game::Core::Development::Systems::SerializationSystem;
using Patterns::ECS::GameEntity;

// Can be stored: holds an id component or a component of a stored class.
bool Storable(GameEntity& entity) {
    if (entity.Get<GameIdComponent>()) return true;
    for (std::type_index type : SerializationSystem::StoredTypes())
        if (entity.Get(type)) return true;
    return false;
}

class SceneEntityIds : public Testing::EngineFixture {
protected:
    SceneEntityIds() { Engine::Paths::SetPersistentFolder(temp.Str()); }
    ~SceneEntityIds() override {
        runtime.reset();
        Patterns::SaveSystems::SaveController::ResetForTests();
        Engine::Paths::Reset();
    }
};

TEST_F(SceneEntityIds, EveryStorableSceneEntityHasItsOwnBuilderSetId) {
    std::vector<std::string> names;
    {
        Engine::Resources resources;
        Engine::SceneManager scenes(*runtime);
        Content::Scenes::SceneFlowContent::Register(scenes, resources);
        for (int i = 0; i < scenes.BuildSceneCount(); ++i) names.push_back(scenes.BuildSceneName(i));
    }
    ASSERT_FALSE(names.empty());

    std::map<std::int32_t, std::string> owners;  // id -> "scene/object"
    for (const std::string& name : names) {
        runtime.reset();
        runtime = std::make_unique<Engine::Runtime>();
        Engine::Resources resources;
        Engine::SceneManager scenes(*runtime);
        Content::Scenes::SceneFlowContent::Register(scenes, resources);
        // Seen before any system gives the entity an id: what the builder set.
        auto life = std::make_shared<int>(0);
        GameEntity::OnCreated().Add(life, [&](GameEntity* entity) {
            if (!Storable(*entity)) return;
            const std::string where = name + "/" + entity->Owner()->Name();
            auto* id = entity->Get<GameIdComponent>();
            ASSERT_NE(id, nullptr) << where << " is stored but has no id";
            EXPECT_NE(id->HandlerId(), 0) << where << " has no builder-set id";
            auto [it, fresh] = owners.emplace(id->HandlerId(), where);
            EXPECT_TRUE(fresh || id->HandlerId() == 0)
                << where << " shares id " << id->HandlerId() << " with " << it->second;
        });
        ASSERT_TRUE(scenes.LoadScene(name, Engine::LoadSceneMode::Additive)) << name;
        Frame();
        ASSERT_TRUE(scenes.IsLoaded(name)) << name;
    }
}

}  // namespace
