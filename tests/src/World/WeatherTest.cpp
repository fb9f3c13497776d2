// The world's look with a scripted random source and clock: the weather pick and its timing, the
// clouds, fog, rain and storm fading toward each type, the underwater fog, the ambient light and the
// sun, and the shader helpers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Game/Character/Humanoid/Swimming.h"
#include "Systems/Weather/AmbientLightController.h"
#include "Systems/Weather/DayCycle/DayProgressManager.h"
#include "Systems/Weather/DayCycle/SimpleFog.h"
#include "Systems/Weather/Extensions.h"
#include "Systems/Weather/LightDirectionController.h"
#include "Systems/Weather/ShaderProperties.h"
#include "Systems/Weather/SimpleClouds.h"
#include "Systems/Weather/SimpleParticles/RainParticles.h"
#include "Systems/Weather/SimpleParticles/StormParticles.h"
#include "Systems/Weather/SimpleWeather.h"
#include "engine/core/SceneObject.h"
#include "engine/random/Random.h"
#include "engine/render/Light.h"
#include "engine/render/Shader.h"
#include "engine/render/SkyTimeOfDay.h"
#include "support/EngineFixture.h"

namespace {

using Engine::Color;
using Engine::RenderSettings;
using Engine::Shader;
using Engine::SkyTimeOfDay;
using Weather::SimpleWeather;
using Weather::WeatherType;

// The step of a Frame() without an argument. The expected fades are worked out from it: a frame
// covers kFrame / FadeTime of the way.
constexpr float kFrame = 1.0f / 60.0f;

// A gradient with the same colour at both ends gives that colour at any time of day, so the
// expected values do not depend on the clock. Alpha has its own keys and must be set apart.
Engine::Gradient Flat(const Color& color) {
    Engine::Gradient g;
    g.colorKeys = {{color, 0.0f}, {color, 1.0f}};
    g.alphaKeys = {{color.a, 0.0f}, {color.a, 1.0f}};
    return g;
}

void ExpectColor(const Color& actual, const Color& expected, const std::string& what) {
    EXPECT_NEAR(actual.r, expected.r, 1e-5f) << what;
    EXPECT_NEAR(actual.g, expected.g, 1e-5f) << what;
    EXPECT_NEAR(actual.b, expected.b, 1e-5f) << what;
    EXPECT_NEAR(actual.a, expected.a, 1e-5f) << what;
}

// Holds a weather controller with its four effects, wired by hand. Shader globals, render
// settings, the random script and the underwater event are static and outlive a test, so the
// constructor and destructor put them back.
class WeatherFixture : public Testing::EngineFixture {
protected:
    WeatherFixture() {
        Shader::ResetGlobals();
        RenderSettings::Reset();
        Engine::Random::ClearScript();
        // Lives to the end of the constructor, so all the objects below are created and wired
        // within the batch.
        Engine::Runtime::Batch batch(*runtime);
        sky = Engine::SceneObject::Create("Sky")->AddComponent<SkyTimeOfDay>();
        sun = Engine::SceneObject::Create("Sun")->AddComponent<Engine::Light>();
        auto* object = Engine::SceneObject::Create("Weather");
        weather = object->AddComponent<SimpleWeather>();
        // Gives the default weights that Pick() and the scripted values in the tests rely on.
        weather->Reset();
        clouds = Engine::SceneObject::Create("Clouds")->AddComponent<Weather::SimpleClouds>();
        clouds->DirectionLight = sun;
        clouds->m_CloudsGradient = Flat(Color(0.8f, 0.6f, 0.4f, 1.0f));
        fog = Engine::SceneObject::Create("Fog")->AddComponent<Game::DayCycle::SimpleFog>();
        receiver = Engine::SceneObject::Create("UnderwaterFog");
        // Starts inactive so that the fog's switching it on under water can be seen; the storm
        // object below is set up the same way.
        receiver->SetActive(false);
        fog->UnderwaterFogReciver = receiver;
        fog->m_UnderwaterGradient = Flat(Color(0.0f, 0.3f, 0.5f, 1.0f));
        auto* rainObject = Engine::SceneObject::Create("Rain");
        rainSystem = rainObject->AddComponent<Engine::ParticleSystem>();
        rain = rainObject->AddComponent<Weather::SimpleParticles::RainParticles>();
        stormObject = Engine::SceneObject::Create("Storm");
        stormObject->SetActive(false);
        storm = Engine::SceneObject::Create("StormEffect")->AddComponent<Weather::SimpleParticles::StormParticles>();
        storm->Storm = stormObject;
        // A pick hands its type to the effects in this list, and SetFadeTime() hands them the fade
        // time.
        weather->WeaterEffects = {clouds, fog, rain, storm};
    }
    ~WeatherFixture() override {
        Engine::Random::ClearScript();
        // The event is static: handlers left on it would still be there in the next test, after
        // their fog is gone.
        Game::Character::Humanoid::Swimming::OnUnderwaterChange().Clear();
    }

    // The weather picks `type` at the next clock update.
    void Pick(WeatherType type) {
        // Sums the weights before the wanted type, which is where its band begins. A value 0.1
        // into the band picks it, provided the weights add up to about 1 and its own weight is
        // above 0.1.
        float low = 0.0f;
        for (const auto& pair : weather->PercentsPair) {
            if (pair.Type == type) break;
            low += pair.Percents;
        }
        Engine::Random::Script({low + 0.1f});
        // Half a second past the interval, because a pick needs strictly more than
        // RandomizeSeconds. The update itself adds no time, and no frame runs here, so the effects
        // have not begun to fade when Pick() returns.
        weather->CurrentSeconds = weather->RandomizeSeconds + 0.5f;
        weather->UpdateComponent(0.5f, 0.0f);
        // A failed ASSERT leaves only this helper; the calling test runs on.
        ASSERT_EQ(weather->CurrentType(), type);
    }

    SkyTimeOfDay* sky = nullptr;
    Engine::Light* sun = nullptr;
    SimpleWeather* weather = nullptr;
    Weather::SimpleClouds* clouds = nullptr;
    Game::DayCycle::SimpleFog* fog = nullptr;
    Engine::SceneObject* receiver = nullptr;
    Engine::ParticleSystem* rainSystem = nullptr;
    Weather::SimpleParticles::RainParticles* rain = nullptr;
    Engine::SceneObject* stormObject = nullptr;
    Weather::SimpleParticles::StormParticles* storm = nullptr;
};

// The random value is scaled by the sum of the weights, and the first running total above it wins.
// With 0.41 and a sum of 1, the total 0.4 is not enough but 0.65 is, so Cloudy. With five weights
// of 1 and r = 1, the value is 5 and no total exceeds it, so the pick falls back to Clear.
TEST_F(WeatherFixture, ThePickWalksTheWeightsAndFallsBackToClear) {
    struct Case {
        std::vector<float> weights;  // Clear, Cloudy, LightRain, HeavyRain, Foggy
        float r;
        WeatherType expected;
    };
    const Case cases[] = {
        {{0, 0, 0, 0, 0}, 0.0f, WeatherType::Clear},
        {{0, 0, 0, 0, 0}, 0.7f, WeatherType::Clear},
        {{0, 0, 0, 0, 0}, 1.0f, WeatherType::Clear},
        {{0.4f, 0.25f, 0.15f, 0.1f, 0.1f}, 0.39f, WeatherType::Clear},
        {{0.4f, 0.25f, 0.15f, 0.1f, 0.1f}, 0.41f, WeatherType::Cloudy},
        {{0.4f, 0.25f, 0.15f, 0.1f, 0.1f}, 0.95f, WeatherType::Foggy},
        {{0, 0, 2, 0, 0}, 0.0f, WeatherType::LightRain},  // the first running total above 0
        {{1, 1, 1, 1, 1}, 1.0f, WeatherType::Clear},      // nothing exceeds the whole sum
    };
    for (const Case& c : cases) {
        weather->PercentsPair.clear();
        // The index becomes the type, so the weights in the table must stand in the order of the
        // enum.
        for (std::size_t i = 0; i < c.weights.size(); ++i)
            weather->PercentsPair.push_back({static_cast<WeatherType>(i), c.weights[i]});
        Engine::Random::Script({c.r});
        EXPECT_EQ(weather->RandomizeWeather(), c.expected) << "r " << c.r << " first weight " << c.weights[0];
    }
}

TEST_F(WeatherFixture, APickComesOnlyOnceTheSecondsPassTheInterval) {
    Frame();
    // The seconds begin at the full interval, so the first advance of the clock, however small,
    // brings a pick.
    EXPECT_EQ(weather->CurrentSeconds, 300.0f);
    Engine::Random::Script({0.9f});        // Foggy with the reset weights
    weather->UpdateComponent(0.5f, 0.0f);  // 300 is not more than 300
    EXPECT_EQ(weather->CurrentType(), WeatherType::Clear);
    EXPECT_EQ(fog->WeatherType, WeatherType::Clear);
    // 300 + 1.25 is past the interval, so the pick comes now, with the value scripted above.
    // Taking off the 300 leaves 1.25.
    weather->UpdateComponent(0.5f, 1.25f);
    EXPECT_EQ(weather->CurrentType(), WeatherType::Foggy);
    for (Weather::AbstractWeatherEffect* effect :
         std::vector<Weather::AbstractWeatherEffect*>{clouds, fog, rain, storm})
        EXPECT_EQ(effect->WeatherType, WeatherType::Foggy);
    EXPECT_FLOAT_EQ(weather->CurrentSeconds, 1.25f);  // the remainder is kept
    // 1.25 + 298 = 299.25 stays under 300: the seconds add up and no pick is due.
    weather->UpdateComponent(0.5f, 298.0f);
    EXPECT_FLOAT_EQ(weather->CurrentSeconds, 299.25f);

    weather->FadeTime = 7.0f;
    weather->SetFadeTime();
    EXPECT_EQ(rain->FadeTime, 7.0f);
    EXPECT_EQ(clouds->FadeTime, 7.0f);
}

TEST_F(WeatherFixture, TheDayClockPicksAtItsFirstAdvanceAndFadesRunEveryFrame) {
    auto* clock = Engine::SceneObject::Create("DayCycle")->AddComponent<Systems::Weather::DayProgressManager>();
    // Only the weather hangs on the clock; the clouds get their type from it.
    clock->Components = {weather};
    Engine::Random::Script({0.3f});  // Cloudy with the reset weights
    Frame();
    EXPECT_EQ(weather->CurrentType(), WeatherType::Cloudy);
    // Taken after the pick, so the growth in the next frame comes from the fade alone.
    const float density = clouds->Parameters.Density;
    Frame();  // no clock advance in this frame: only the fade moves
    EXPECT_GT(clouds->Parameters.Density, density);
    EXPECT_LT(clouds->Parameters.Density, 2.0f);
}

TEST_F(WeatherFixture, CloudsFadeTowardTheirTargetsAndFoggyKeepsThem) {
    Frame();
    // Each frame covers a quarter of what is left, starting from the current value, so the steps
    // shrink: after four frames about 68% of the way is done, not all of it.
    clouds->FadeTime = kFrame * 4;  // each frame moves a quarter of the way
    Pick(WeatherType::HeavyRain);
    // Read after the pick and before any frame, so these are the values from which the first step
    // starts.
    const auto before = clouds->Parameters;
    const float light = sun->intensity;
    Frame();
    EXPECT_NEAR(clouds->Parameters.Density, before.Density + (2.0f - before.Density) * 0.25f, 1e-4f);
    EXPECT_NEAR(clouds->Parameters.Sharpness, before.Sharpness + (0.35f - before.Sharpness) * 0.25f, 1e-4f);
    EXPECT_NEAR(clouds->Parameters.Brightness, before.Brightness + (0.2f - before.Brightness) * 0.25f, 1e-4f);
    EXPECT_NEAR(sun->intensity, light + (0.1f - light) * 0.25f, 1e-4f);
    Frames(3);
    Pick(WeatherType::Foggy);
    // Foggy has no cloud targets of its own. The half-faded values must stay exactly as they are,
    // hence the exact comparisons after ten frames.
    const auto reached = clouds->Parameters;
    const float intensity = sun->intensity;
    Frames(10);
    EXPECT_EQ(clouds->Parameters.Density, reached.Density);
    EXPECT_EQ(clouds->Parameters.Sharpness, reached.Sharpness);
    EXPECT_EQ(clouds->Parameters.Brightness, reached.Brightness);
    EXPECT_EQ(sun->intensity, intensity);
    Pick(WeatherType::Clear);
    // The fade only nears its target, but after 400 quarter steps the gap left is far below the
    // tolerance.
    Frames(400);
    EXPECT_NEAR(clouds->Parameters.Sharpness, 5.0f, 1e-3f);
    EXPECT_NEAR(sun->intensity, 1.0f, 1e-3f);

    // 7 is no weather type. The clouds throw for it instead of fading toward some default.
    clouds->WeatherType = static_cast<WeatherType>(7);
    EXPECT_THROW(clouds->UpdateComponent(0.5f, 1.0f), std::out_of_range);
}

TEST_F(WeatherFixture, CloudValuesReachTheSkyThroughTheShaderIds) {
    Frame();
    // Set by hand and pushed directly, with no frame between, so no fade can change the values
    // before they are read back.
    clouds->Parameters.Density = 1.5f;
    clouds->Parameters.Sharpness = 2.5f;
    clouds->Parameters.Brightness = 0.5f;
    clouds->m_CloudsColor = Color(0.8f, 0.6f, 0.4f, 1.0f);
    clouds->UpdateShaderProperties();
    EXPECT_FLOAT_EQ(Shader::GetGlobalFloat(Shader::PropertyToID(SkyTimeOfDay::CloudDensityName)), 1.5f);
    EXPECT_FLOAT_EQ(Shader::GetGlobalFloat(Shader::PropertyToID(SkyTimeOfDay::CloudSharpnessName)), 2.5f);
    const Color dimmed(0.4f, 0.3f, 0.2f, 0.5f);  // every channel, alpha too
    ExpectColor(Shader::GetGlobalColor(Shader::PropertyToID(SkyTimeOfDay::CloudColorName)), dimmed, "cloud colour");
    ExpectColor(Shader::GetGlobalColor(Shader::PropertyToID(SkyTimeOfDay::MoonCloudColorName)), dimmed, "moon");
    // The ids kept here must be those of the names the sky uses; otherwise values would be written
    // to properties it does not read.
    auto* properties = Weather::ShaderProperties::Instance();
    EXPECT_EQ(properties->CloudShadow, Shader::PropertyToID(SkyTimeOfDay::CloudShadowName));
    EXPECT_EQ(properties->CloudTextureOffset, Shader::PropertyToID(SkyTimeOfDay::CloudTextureOffsetName));
}

TEST_F(WeatherFixture, TheFogFadesWithTheWeatherAndJumpsBackOnLeavingTheWater) {
    using Game::Character::Humanoid::Swimming;
    Frame();
    EXPECT_TRUE(RenderSettings::fog);
    struct Case {
        WeatherType type;
        float density;
    };
    fog->FadeTime = kFrame;  // one frame reaches the target
    for (const Case& c :
         {Case{WeatherType::Clear, 0.005f}, Case{WeatherType::Cloudy, 0.01f}, Case{WeatherType::LightRain, 0.02f},
          Case{WeatherType::HeavyRain, 0.03f}, Case{WeatherType::Foggy, 0.04f}}) {
        Pick(c.type);
        Frame();
        EXPECT_NEAR(RenderSettings::fogDensity, c.density, 1e-6f) << Engine::TypeRegistry::EnumName(c.type);
    }

    // With a whole second to fade, one frame covers only 1/60 of the way, so a jump can be told
    // from a fade.
    fog->FadeTime = 1.0f;
    // The fog comes from the foggy 0.04, and no frame runs before the dive. The 0.03 found on
    // surfacing is thus the target of the current weather, not the density from before the dive.
    Pick(WeatherType::HeavyRain);
    // Raised directly, without a swimming character. The checks follow with no frame between, so
    // the handler itself must have set density, colour, receiver and sky mode.
    Swimming::OnUnderwaterChange().Raise(true);
    EXPECT_FLOAT_EQ(RenderSettings::fogDensity, 0.17f);
    ExpectColor(RenderSettings::fogColor, Color(0.0f, 0.3f, 0.5f, 1.0f), "underwater fog colour");
    EXPECT_TRUE(receiver->ActiveSelf());
    EXPECT_EQ(sky->FogMode(), Engine::SkyFogMode::None);
    Frames(5);
    EXPECT_FLOAT_EQ(RenderSettings::fogDensity, 0.17f);  // no weather fade under water
    EXPECT_TRUE(stormObject->ActiveSelf());              // the storm goes on above

    Swimming::OnUnderwaterChange().Raise(false);
    EXPECT_NEAR(RenderSettings::fogDensity, 0.03f, 1e-7f);  // at once
    EXPECT_FALSE(receiver->ActiveSelf());
    EXPECT_EQ(sky->FogMode(), Engine::SkyFogMode::Color);
    Pick(WeatherType::Clear);
    Frame();
    // One frame takes 1/60 of the gap of 0.025: from 0.03 to about 0.02958.
    EXPECT_NEAR(RenderSettings::fogDensity, 0.03f + (0.005f - 0.03f) * kFrame, 1e-6f);  // a weather change fades

    fog->Owner()->SetActive(false);
    // IsUnderwater was left false by the last raise, so it can be true here only if the disabled
    // fog still heard the event.
    Swimming::OnUnderwaterChange().Raise(true);  // a disabled fog no longer listens
    EXPECT_FALSE(fog->IsUnderwater);
}

TEST_F(WeatherFixture, RainEmissionAndColourFollowTheType) {
    Frame();
    EXPECT_EQ(rainSystem->rateOverTimeMultiplier, 0.0f);
    rain->FadeTime = kFrame * 2;  // half way per frame
    struct Case {
        WeatherType type;
        float startRate;
        float rate;  // after one frame
        Color colour;
    };
    // From 0.5, half way to 0 gives 0.25 and half way to 1 gives 0.75, so one frame shows which
    // way the colour fades in each channel.
    const Color grey(0.5f, 0.5f, 0.5f, 0.5f);
    // Half way from 10 toward 0 is 5, toward 40 is 25 and toward 90 is 50. Foggy stops the
    // emission at once instead of giving 5, while its colour still fades.
    const Case cases[] = {
        {WeatherType::Clear, 10.0f, 5.0f, Color(0.25f, 0.25f, 0.25f, 0.25f)},
        {WeatherType::Cloudy, 10.0f, 5.0f, Color(0.25f, 0.25f, 0.25f, 0.25f)},
        {WeatherType::LightRain, 10.0f, 25.0f, Color(0.75f, 0.75f, 0.75f, 0.75f)},
        {WeatherType::HeavyRain, 10.0f, 50.0f, Color(0.75f, 0.75f, 0.75f, 0.75f)},
        {WeatherType::Foggy, 10.0f, 0.0f, Color(0.25f, 0.25f, 0.25f, 0.25f)},
    };
    for (const Case& c : cases) {
        const std::string name = Engine::TypeRegistry::EnumName(c.type);
        rain->WeatherType = c.type;
        // Rate and colour are put back for each case, because a fade starts from the current value
        // and would otherwise carry over from the case before.
        rainSystem->rateOverTimeMultiplier = c.startRate;
        rainSystem->startColor = grey;
        Frame();
        EXPECT_NEAR(rainSystem->rateOverTimeMultiplier, c.rate, 1e-4f) << name;
        ExpectColor(rainSystem->startColor, c.colour, name);
    }
    rain->ParticleSystem = nullptr;
    rain->UpdateComponent(0.5f, 1.0f);  // nothing to drive: nothing happens
}

TEST_F(WeatherFixture, TheStormShowsOnlyInHeavyRain) {
    Frame();
    // Heavy rain comes twice, so the storm must also come back after it has been switched off.
    for (WeatherType type : {WeatherType::HeavyRain, WeatherType::LightRain, WeatherType::HeavyRain, WeatherType::Foggy,
                             WeatherType::Clear}) {
        Pick(type);
        Frame();
        EXPECT_EQ(stormObject->ActiveSelf(), type == WeatherType::HeavyRain) << Engine::TypeRegistry::EnumName(type);
    }
}

TEST_F(WeatherFixture, AmbientLightAndSunFollowTheClock) {
    Weather::ShaderProperties::Instance();
    Frame();  // its ids are looked up on its first frame
    auto* ambient = Engine::SceneObject::Create("Ambient")->AddComponent<Weather::AmbientLightController>();
    ambient->_ambientGradient.colorKeys = {{Color(0, 0, 0, 1), 0.0f}, {Color(1, 1, 1, 1), 1.0f}};
    // The first argument is the progress of the day from 0 to 1. A quarter of the way from black
    // to white gives 0.25 in each colour channel.
    ambient->UpdateComponent(0.25f, 1.0f);
    ambient->UpdateShaderProperties();
    ExpectColor(RenderSettings::ambientLight, Color(0.25f, 0.25f, 0.25f, 1.0f), "ambient light");
    ExpectColor(Shader::GetGlobalColor(Shader::PropertyToID(RenderSettings::AmbientSkyName)),
                Color(0.25f, 0.25f, 0.25f, 1.0f), "ambient sky");

    auto* sunRoot = Engine::SceneObject::Create("SunRoot");
    // Moves the parent off the origin, so the pivot's local and world positions differ and the
    // checks below cannot mix them up.
    sunRoot->GetTransform().SetPosition({10, 0, 0});
    auto* pivot = Engine::SceneObject::Create("SunPivot");
    pivot->GetTransform().SetParent(&sunRoot->GetTransform(), false);
    auto* direction = Engine::SceneObject::Create("Direction")->AddComponent<Weather::LightDirectionController>();
    direction->SunTransform = &pivot->GetTransform();
    direction->Sun = sun;
    // The pitch runs from 0 to 180 degrees over the day: 45 at 0.25 and 72 at 0.4. The yaw stays
    // at 30.
    direction->m_SunPhaseX = Engine::AnimationCurve::Linear(0, 0, 1, 180);
    direction->m_SunPhaseY = Engine::AnimationCurve::Constant(0, 1, 30);
    direction->_lightGradient = Flat(Color(1.0f, 0.9f, 0.7f, 1.0f));
    direction->UpdateComponent(0.25f, 1.0f);
    const Engine::Transform& t = pivot->GetTransform();
    EXPECT_NEAR(t.EulerAngles().x, 45.0f, 1e-3f);
    EXPECT_NEAR(t.EulerAngles().y, 30.0f, 1e-3f);
    // The pivot stands one unit behind its parent's origin against its own view direction, so it
    // faces that origin. World forward can be added to a local position here because the parent is
    // not rotated.
    EXPECT_LT((t.LocalPosition() + t.Forward()).SqrMagnitude(), 1e-8f);
    // The light takes the pivot's place and direction in world space, although it is not its
    // child.
    EXPECT_LT((sun->GetTransform().Position() - t.Position()).SqrMagnitude(), 1e-8f);
    EXPECT_LT((sun->GetTransform().Forward() - t.Forward()).SqrMagnitude(), 1e-8f);
    ExpectColor(sun->color, Color(1.0f, 0.9f, 0.7f, 1.0f), "sun colour");
    direction->UpdateShaderProperties();
    ExpectColor(Shader::GetGlobalColor(Shader::PropertyToID(SkyTimeOfDay::SunCloudColorName)),
                Color(1.0f, 0.9f, 0.7f, 1.0f), "sun cloud colour");

    direction->Override = true;
    // At 0.75 the curve would give 135 degrees; with Override on, the pivot keeps the 45 it had.
    direction->UpdateComponent(0.75f, 1.0f);
    EXPECT_NEAR(t.EulerAngles().x, 45.0f, 1e-3f);  // left alone
    direction->Override = false;
    direction->Sun = nullptr;
    direction->UpdateComponent(0.4f, 1.0f);  // no light: only the transform turns
    EXPECT_NEAR(t.EulerAngles().x, 72.0f, 1e-3f);
    ExpectColor(sun->color, Color(1.0f, 0.9f, 0.7f, 1.0f), "the light is untouched");
}

TEST(ShaderHelpers, CreateQuadGivesTheTwoTriangleQuad) {
    // The two arguments are opposite corners of the UV rectangle. The vertices always span -1 to
    // 1, and the mesh name shows the arguments with two decimals.
    const Engine::MeshPtr mesh = Weather::ShaderProperties::CreateQuad({0.25f, 0.0f}, {0.75f, 1.0f});
    EXPECT_EQ(mesh->name, "Quad (0.25, 0.00) (0.75, 1.00)");
    const std::vector<Engine::Vector3> corners{{-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, -1, 0}};
    const std::vector<Engine::Vector2> uvs{{0.25f, 0.0f}, {0.25f, 1.0f}, {0.75f, 1.0f}, {0.75f, 0.0f}};
    ASSERT_EQ(mesh->vertices.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(mesh->vertices[i], corners[i]) << i;
        EXPECT_EQ(mesh->uv[i], uvs[i]) << i;
        EXPECT_EQ(mesh->normals[i], Engine::Vector3(0, 0, 1)) << i;
        EXPECT_EQ(mesh->tangents[i], Engine::Vector4(1, 0, 0, 1)) << i;
    }
    // Two triangles share the diagonal from vertex 0 to vertex 2. Both run counter-clockwise seen
    // from +z, the side the normals point to.
    EXPECT_EQ(mesh->triangles, (std::vector<int>{0, 3, 2, 0, 2, 1}));
}

// Only weights that have an item count toward the sum. For {0, 5, 1, 7} and three items the sum is
// 6, so 0.99 gives 5.94, and the running totals 0, 5, 6 first pass it at "c".
TEST(ShaderHelpers, RandomWithPercantsNeverPicksPastItsWeights) {
    Testing::LogCapture log;
    const std::vector<std::string> items{"a", "b", "c"};
    struct Case {
        std::vector<float> weights;
        float r;
        std::string expected;
    };
    const Case cases[] = {
        {{1, 1, 1}, 0.1f, "a"},     {{1, 1, 1}, 0.5f, "b"}, {{1, 1, 1}, 0.9f, "c"},
        {{1, 1}, 0.9f, "b"},        {{1, 1}, 1.0f, ""},     {{}, 0.5f, ""},  // the default when none qualifies
        {{0, 5, 1, 7}, 0.99f, "c"},                                          // a weight past the items is not counted
    };
    for (const Case& c : cases) {
        log.Clear();
        Engine::Random::Script({c.r});
        EXPECT_EQ(Weather::Extensions::RandomWithPercants(items, c.weights), c.expected)
            << c.weights.size() << " weights, r " << c.r;
        // The warning must come exactly when the lengths differ. Clearing the log for each case
        // keeps an earlier warning from counting here.
        EXPECT_EQ(log.Has(Engine::LogLevel::Warning, "Different Length"), c.weights.size() != items.size());
    }
    // No fixture destructor clears the script in this test, and the random source is shared with
    // the tests that follow.
    Engine::Random::ClearScript();
}

TEST_F(WeatherFixture, ShaderPropertiesKeepTheLevelAndApplyTheKeywordList) {
    auto* properties = Weather::ShaderProperties::Instance();
    ASSERT_NE(properties, nullptr);
    EXPECT_TRUE(properties->DontDestroy());
    std::vector<std::string> names;
    for (const auto& keyword : properties->ShaderKeywords) {
        names.push_back(keyword.Keyword);
        EXPECT_FALSE(keyword.IsActive) << keyword.Keyword;
    }
    // The order matters too: the test switches on the second entry by its index.
    EXPECT_EQ(names, (std::vector<std::string>{"DIFFUSE_ON", "NORMALMAP_ON", "SPECULAR_ON", "VERTEXLIGHT_ON"}));
    // Enabled outside the list, whose entry for it is inactive. Applying the list must switch it
    // off, not just add the active ones.
    Shader::EnableKeyword("DIFFUSE_ON");
    properties->ShaderKeywords[1].IsActive = true;
    properties->UpdateShaderKeywords();
    EXPECT_FALSE(Shader::IsKeywordEnabled("DIFFUSE_ON"));
    EXPECT_TRUE(Shader::IsKeywordEnabled("NORMALMAP_ON"));
    EXPECT_TRUE(log.Has("SetKeyword VERTEXLIGHT_ON False"));

    // The two levels differ, so each call shows its direction: GetShaderLOD() reads the global
    // level into the field, and SetShaderLOD() writes the field back.
    Shader::SetGlobalMaximumLOD(150);
    properties->GetShaderLOD();
    EXPECT_EQ(properties->ShaderLod, 150);
    properties->ShaderLod = 400;
    properties->SetShaderLOD();
    EXPECT_EQ(Shader::GlobalMaximumLOD(), 400);
}

}  // namespace
