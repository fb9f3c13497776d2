/*
 * Checks which sky is current and how its setters treat values outside their range: a bad value is
 * reported as an error and the previous one stays.
 */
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
    // Both ends of the day are accepted, and 8.5 comes last, so it is the value that must survive
    // the two rejected hours below.
    for (float hour : {0.0f, 24.0f, 8.5f}) {
        sky->SetHour(hour);
        EXPECT_EQ(sky->Hour(), hour);
    }
    sky->SetHour(24.5f);
    sky->SetHour(-1.0f);
    EXPECT_EQ(sky->Hour(), 8.5f);
    EXPECT_TRUE(log.Has(Engine::LogLevel::Error, "[Sky] hour 24.5 is outside 0..24"));
    EXPECT_TRUE(log.Has(Engine::LogLevel::Error, "[Sky] hour -1 is outside 0..24"));
    // An inactive owner takes the sky out of use although the component still exists.
    sky->Owner()->SetActive(false);
    EXPECT_EQ(Engine::SkyTimeOfDay::Instance(), nullptr);
}
