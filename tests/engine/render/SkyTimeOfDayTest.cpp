#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/render/SkyTimeOfDay.h"
#include "support/EngineFixture.h"

class SkyTimeOfDayTest : public Testing::EngineFixture {};

TEST_F(SkyTimeOfDayTest, InstanceIsTheActiveSkyAndQualitiesStayWithinTheirRange) {
    EXPECT_EQ(Engine::SkyTimeOfDay::Instance(), nullptr);
    auto* sky = Engine::SceneObject::Create("Sky")->AddComponent<Engine::SkyTimeOfDay>();
    EXPECT_EQ(Engine::SkyTimeOfDay::Instance(), sky);
    sky->SetCloudQuality(0);
    sky->SetMeshQuality(1);
    EXPECT_EQ(sky->CloudQuality(), 0);
    EXPECT_EQ(sky->MeshQuality(), 1);
    sky->SetCloudQuality(3);
    sky->SetMeshQuality(-1);
    EXPECT_EQ(sky->CloudQuality(), 0);
    EXPECT_EQ(sky->MeshQuality(), 1);
    EXPECT_TRUE(log.Has(Engine::LogLevel::Error, "[Sky] cloud quality 3 is outside 0..2"));
    EXPECT_TRUE(log.Has(Engine::LogLevel::Error, "[Sky] mesh quality -1 is outside 0..2"));
    sky->Owner()->SetActive(false);
    EXPECT_EQ(Engine::SkyTimeOfDay::Instance(), nullptr);
}
