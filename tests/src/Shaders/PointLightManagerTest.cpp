// Point lights of fires handed to the shaders: registration, the four slots, the keyword.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Shaders/GameFire.h"
#include "Shaders/PointLightManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Shader.h"
#include "support/EngineFixture.h"

using namespace Shaders;
using Engine::Shader;

namespace {

// The manager is created before any light or fire, so a fire finds it when it is enabled. The
// runtime owns the scene objects, so the pointers held here are only borrowed.
class PointLightManagerTest : public Testing::EngineFixture {
protected:
    PointLightManagerTest() { manager = Engine::SceneObject::Create("PointLights")->AddComponent<PointLightManager>(); }

    // A point light at x = index with intensity index + 1.
    Engine::Light* AddLight(int index) {
        Engine::SceneObject* object = Engine::SceneObject::Create("Light" + std::to_string(index));
        // Only x varies, so x tells which light sits in a slot: index 3 stands at (3, 1, 2) with
        // intensity 4.
        object->GetTransform().SetPosition({static_cast<float>(index), 1, 2});
        auto* light = object->AddComponent<Engine::Light>();
        light->intensity = static_cast<float>(index + 1);
        // These fractions are exact in binary, so the colours can be compared for equality.
        light->color = Engine::Color(0.5f, 0.25f, 0.125f, 1);
        return light;
    }
    // A fire on the object of `light`, registered as it is enabled.
    GameFire* AddFire(Engine::Light* light) {
        Engine::SceneObject* object = light->Owner();
        // While the object is inactive the new fire isn't enabled, which leaves time for Reset().
        // Adding it to an active object would enable it, and so register it, too early.
        object->SetActive(false);
        auto* fire = object->AddComponent<GameFire>();
        fire->Reset();
        object->SetActive(true);
        return fire;
    }
    // Counts log lines. A line is written even when the keyword already has that state, so a
    // needless second call shows up here.
    int KeywordSwitches(bool on) const {
        return log.Count(std::string("SetKeyword ") + PointLightManager::Keyword + (on ? " True" : " False"));
    }

    PointLightManager* manager;
};

TEST_F(PointLightManagerTest, TheSameFireTwiceIsOneEntryAndOneKeywordSwitch) {
    GameFire* fire = AddFire(AddLight(0));
    // AddFire has already registered this fire by enabling it, so this is the second registration.
    manager->Register(fire);
    EXPECT_EQ(manager->ActiveFires().size(), 1u);
    EXPECT_TRUE(manager->IsActive());
    EXPECT_TRUE(Shader::IsKeywordEnabled(PointLightManager::Keyword));
    EXPECT_EQ(KeywordSwitches(true), 1);
}

TEST_F(PointLightManagerTest, TwoLightsLeaveSlotsTwoAndThreeZero) {
    // Created first and placed at x = 7, so it would take slot 0 if spots were listed.
    Engine::Light* spot = AddLight(7);
    spot->type = Engine::LightType::Spot;  // not a point light: never listed
    Engine::Light* first = AddLight(0);
    AddLight(1);
    AddFire(first);
    Frame();
    // Each coordinate has its own array and slot i belongs to the i-th light. The second light has
    // no fire of its own and is still sent: fires decide whether lights are sent, not which.
    EXPECT_EQ(Shader::GetGlobalFloatArray("custom_4LightPosX0"), (std::vector<float>{0, 1, 0, 0}));
    EXPECT_EQ(Shader::GetGlobalFloatArray("custom_4LightPosY0"), (std::vector<float>{1, 1, 0, 0}));
    EXPECT_EQ(Shader::GetGlobalFloatArray("custom_4LightPosZ0"), (std::vector<float>{2, 2, 0, 0}));
    EXPECT_EQ(Shader::GetGlobalFloatArray("custom_4LightAtten0"), (std::vector<float>{1, 2, 0, 0}));
    const auto colours = Shader::GetGlobalVectorArray("custom_VertexLightColor");
    ASSERT_EQ(colours.size(), 4u);
    EXPECT_EQ(colours[1], (Engine::ShaderVector{0.5f, 0.25f, 0.125f, 1}));
    EXPECT_EQ(colours[2], (Engine::ShaderVector{0, 0, 0, 0}));
    EXPECT_EQ(colours[3], (Engine::ShaderVector{0, 0, 0, 0}));
}

TEST_F(PointLightManagerTest, OnlyTheFirstFourOfSixLightsReachTheShaders) {
    for (int i = 0; i < 6; ++i) AddLight(i);
    // The only fire burns on the seventh light, which gets no slot. The slots go by order of
    // creation, and having a fire gives no priority.
    AddFire(AddLight(6));
    Frame();
    EXPECT_EQ(manager->AllLights().size(), 7u);
    EXPECT_EQ(Shader::GetGlobalFloatArray("custom_4LightPosX0"), (std::vector<float>{0, 1, 2, 3}));
    EXPECT_EQ(Shader::GetGlobalFloatArray("custom_4LightAtten0"), (std::vector<float>{1, 2, 3, 4}));
}

TEST_F(PointLightManagerTest, UnregisteringTheLastFireSwitchesOffAndStopsTheUpdates) {
    Engine::Light* light = AddLight(3);
    GameFire* fire = AddFire(light);
    Frame();
    // Disabling the last fire unregisters it, and the keyword goes off at once, without waiting
    // for a frame.
    fire->SetEnabled(false);
    EXPECT_FALSE(manager->IsActive());
    EXPECT_FALSE(Shader::IsKeywordEnabled(PointLightManager::Keyword));
    EXPECT_EQ(KeywordSwitches(false), 1);
    // Moved after the switch-off, so a refresh that still ran would put 9 in slot 0.
    light->GetTransform().SetPosition({9, 9, 9});
    Frame();
    EXPECT_EQ(Shader::GetGlobalFloatArray("custom_4LightPosX0"), (std::vector<float>{3, 0, 0, 0}));  // as last set
}

TEST_F(PointLightManagerTest, ALightDestroyedBeforeTheNextRefreshReadsAsAbsent) {
    Engine::Light* first = AddLight(0);
    Engine::Light* doomed = AddLight(1);
    AddLight(2);
    AddFire(first);
    // Enabling the fire makes the manager active while the second light still exists; that light
    // is destroyed before the next frame reads it.
    runtime->DestroyImmediate(doomed->Owner());
    Frame();
    // The slots don't close up: the third light stays in slot 2, which keeps its x of 2. Slot 0 is
    // zero only because the first light stands at x = 0, so the colour check below is what shows
    // that slot 1 is absent.
    EXPECT_EQ(Shader::GetGlobalFloatArray("custom_4LightPosX0"), (std::vector<float>{0, 0, 2, 0}));
    EXPECT_EQ(Shader::GetGlobalVectorArray("custom_VertexLightColor")[1], (Engine::ShaderVector{0, 0, 0, 0}));
}

TEST_F(PointLightManagerTest, AFireWithoutAManagerWarnsAndLightsNothing) {
    runtime->DestroyImmediate(manager->Owner());
    Engine::Light* light = AddLight(0);
    // Starts as a spot so that any change the fire made to its light would be visible.
    light->type = Engine::LightType::Spot;
    AddFire(light);
    Frame();
    EXPECT_TRUE(log.Has(Engine::LogLevel::Warning, "[GameFire] No PointLightManager in the scene: \"Light0\""));
    EXPECT_EQ(light->type, Engine::LightType::Spot);
    EXPECT_FALSE(Shader::IsKeywordEnabled(PointLightManager::Keyword));
}

}  // namespace
