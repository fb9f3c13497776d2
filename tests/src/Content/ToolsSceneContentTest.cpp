// The scene tools as the game scene places them: they run together on one scene.
#include <gtest/gtest.h>

#include "CommonCode/Tools/Meshes/VolumetricLight.h"
#include "ToolsSceneContent.h"
#include "engine/camera/Camera.h"
#include "engine/camera/Screen.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/io/App.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Light.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderPipeline.h"
#include "support/EngineFixture.h"

namespace {

class ToolsSceneContentTest : public Testing::EngineFixture {
protected:
    ToolsSceneContentTest() { Engine::App::SetRunningAsGame(true); }
    ~ToolsSceneContentTest() override {
        Engine::App::Reset();
        Engine::Screen::ResetDefaults();
        Engine::RenderSettings::Reset();
    }
};

TEST_F(ToolsSceneContentTest, ToolsWorkTogetherInTheGameScene) {
    Engine::SceneObject* canvas = Engine::SceneObject::Create("GameCanvas");
    {
        Engine::Runtime::Batch batch(*runtime);  // as a scene load builds it
        Content::Scenes::ToolsSceneContent::BuildGameScene({.canvas = canvas});
    }
    EXPECT_EQ(log.Failures(), 0) << log.Dump();

    // The store camera's border became an edge collider; its pictures render without fog.
    Engine::SceneObject* edges = runtime->FindObject("ScreenEdges");
    ASSERT_NE(edges, nullptr);
    EXPECT_EQ(edges->GetComponent<Engine::EdgeCollider2D>()->Points().size(), 5u);
    Engine::RenderSettings::fog = true;
    auto* camera = runtime->FindObject("Screenshots")->GetComponent<Engine::Camera>();
    Engine::RenderPipeline::RenderCamera({camera, "Screenshots"});
    EXPECT_TRUE(Engine::RenderSettings::fog);  // restored after the render

    // The lantern's cone has its rim of 16 corners.
    auto* lantern = runtime->FindObject("Lantern");
    EXPECT_EQ(lantern->GetComponent<Engine::MeshFilter>()->SharedMesh()->vertices.size(), 17u);

    Frames(240);
    // The signpost stands on the meadow and the goat walked over to it.
    const Engine::Vector3 sign = runtime->FindObject("Signpost")->GetTransform().Position();
    EXPECT_NEAR(sign.y, 0.0f, 1e-3f);
    const Engine::Vector3 goat = runtime->FindObject("Goat")->GetTransform().Position();
    EXPECT_LT(Engine::Vector3::Distance({goat.x, 0, goat.z}, {sign.x, 0, sign.z}), 1.0f);
    EXPECT_EQ(log.Failures(), 0) << log.Dump();
}

}  // namespace
