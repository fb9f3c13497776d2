// The wind value handed to the shaders.
#include <gtest/gtest.h>

#include "Shaders/WindShaderProperty.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Shader.h"
#include "support/EngineFixture.h"

using Shaders::WindShaderProperty;

namespace {

// Puts a wind zone and the wind property on one object, runs frames and compares the property's
// strength and turbulence with the global vector "_WindDirection". The object faces +x, so the
// strength appears in the first component, y and z stay zero, and the fourth holds the turbulence.
class WindShaderPropertyTest : public Testing::EngineFixture {
protected:
    WindShaderPropertyTest() {
        Engine::SceneObject* object = Engine::SceneObject::Create("Wind");
        object->GetTransform().SetForward({1, 0, 0});
        zone = object->AddComponent<Engine::WindZone>();
        zone->windMain = 2.0f;
        zone->windTurbulence = 0.5f;
        zone->windPulseFrequency = 0.7f;
        wind = object->AddComponent<WindShaderProperty>();
    }
    Engine::ShaderVector Global() const {
        return Engine::Shader::GetGlobalVector(Engine::Shader::PropertyToID("_WindDirection"));
    }
    Engine::WindZone* zone;
    WindShaderProperty* wind;
};

TEST_F(WindShaderPropertyTest, WithoutAPulseTheStrengthIsTheScaledMainStrength) {
    zone->windPulseMagnitude = 0.0f;
    wind->WindMultiplier = 1.5f;
    Frames(10, 0.37f);
    // 2.0 main strength times the 1.5 multiplier gives 3.0; the turbulence below equals 0.5 times
    // that 3.0.
    EXPECT_FLOAT_EQ(wind->WindStrength, 3.0f);
    EXPECT_FLOAT_EQ(wind->WindTurbulence, 1.5f);
    const Engine::ShaderVector v = Global();
    EXPECT_NEAR(v[0], 3.0f, 1e-5f);
    EXPECT_NEAR(v[1], 0.0f, 1e-5f);
    EXPECT_NEAR(v[2], 0.0f, 1e-5f);
    EXPECT_FLOAT_EQ(v[3], 1.5f);

    wind->WindMultiplier = 0.0f;
    // No frame runs after the multiplier changes, so the zero vector can only come from this call.
    wind->OnValidate();  // an editor change writes at once
    EXPECT_EQ(Global(), (Engine::ShaderVector{0, 0, 0, 0}));
}

TEST_F(WindShaderPropertyTest, APulseStaysWithinItsBounds) {
    zone->windPulseMagnitude = 4.0f;
    float lowest = 1e9f, highest = -1e9f;
    for (int i = 0; i < 400; ++i) {
        Frame(0.05f);
        lowest = std::min(lowest, wind->WindStrength);
        highest = std::max(highest, wind->WindStrength);
    }
    // The bounds come to 2.92 and 9.08. The two checks after them need values below 4.0 and above
    // 8.0, so a constant strength would fail.
    EXPECT_GE(lowest, 2.0f + 0.23f * 4.0f);
    EXPECT_LE(highest, 2.0f + 1.77f * 4.0f);
    EXPECT_LT(lowest, 2.0f + 0.5f * 4.0f);  // it does move
    EXPECT_GT(highest, 2.0f + 1.5f * 4.0f);
}

TEST_F(WindShaderPropertyTest, NoWindZoneWritesNothing) {
    runtime->DestroyImmediate(zone);
    Frames(3);
    EXPECT_EQ(wind->m_WindZone.Get(), nullptr);
    EXPECT_EQ(Global(), (Engine::ShaderVector{0, 0, 0, 0}));
}

}  // namespace
