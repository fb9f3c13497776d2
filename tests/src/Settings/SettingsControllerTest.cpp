/*
 * Drives a settings controller through its life: first launch, setters, saving, the next launch
 * and unreadable stored text. A test first chooses the device, the stored text or the pipeline
 * asset, then calls Started(), which places the controller and runs the frame in which it settles
 * its record and applies it. The checks then compare three places that can disagree: the
 * controller's record, the engine's global state and the text in the preferences. The fixture
 * writes the static settings events into trace, so a test can check how many were raised and in
 * what order; it clears trace when the events of the start don't matter.
 */
#include <gtest/gtest.h>

#include "CodeLinked/Settings/SettingsApplier.h"
#include "SettingsTestSupport.h"
#include "Systems/Weather/ShaderProperties.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Shader.h"
#include "engine/render/SkyTimeOfDay.h"

using namespace SettingsTest;
using Engine::GraphicsDeviceType;

namespace {

// One device and what its first launch must give. The rows below fill it by position, so a new or
// moved field means editing every row. Memory is in megabytes, as SetDevice takes it.
struct DefaultsRow {
    GraphicsDeviceType type;
    int memory;
    int quality, shaderLod, autosave;  // shaderLod: the level applied
    bool rendererScale, hdr, postProcessing;
};

// Each row runs as its own test with a new fixture, so no record, preference or engine level
// carries over from the row before.
class DeviceDefaults : public SettingsFixture, public ::testing::WithParamInterface<DefaultsRow> {};

// A pipeline asset of some other pipeline type.
class ForeignPipeline : public Engine::RenderPipelineAsset {
public:
    // Answering false is what makes the controller refuse this asset for shadow distance and HDR.
    bool IsProgramPipeline() const override { return false; }
};

}  // namespace

TEST_P(DeviceDefaults, FirstLaunchAppliesTheRowOfTheDevice) {
    const DefaultsRow row = GetParam();
    // The profile must be in place before Started(), because the defaults are chosen from it by
    // the end of the first frame.
    SetDevice(row.type, row.memory);
    SettingsController* controller = Started();

    const SettingsData& s = *controller->SettingsCurrent();
    EXPECT_EQ(s.GraphicsQuality, row.quality);
    // The stored level and the applied one are separate values. Quality 0 stores 0 while the
    // engine gets 100; quality 2 gives 200 in both places.
    EXPECT_EQ(s.ShaderLod, row.quality * 100) << "applying the quality stores quality x 100";
    EXPECT_EQ(s.AutosavePeriod, row.autosave);
    EXPECT_EQ(s.RendererScale, row.rendererScale);
    EXPECT_EQ(s.HDR, row.hdr);
    EXPECT_EQ(s.PostProcessing, row.postProcessing);
    EXPECT_TRUE(s.Sound);
    EXPECT_EQ(s.SensitivityFactor, 1.0f);
    EXPECT_FALSE(s.IsThirdPerson);
    // Applied to the engine, not saved.
    EXPECT_EQ(Engine::RenderPipeline::QualityLevel(), row.quality);
    EXPECT_EQ(Engine::Shader::GlobalMaximumLOD(), row.shaderLod);
    EXPECT_EQ(Engine::RenderPipeline::CurrentAsset()->supportsHDR, row.hdr);
    EXPECT_FALSE(Engine::AudioListener::Paused());
    // No key may exist yet: a first launch that wrote its defaults would look like a player's own
    // choice at the next start.
    EXPECT_FALSE(Engine::Prefs::HasKey(SettingsController::SettingsKey));
}

// The rows sit on both sides of the memory limits: 1023 gives quality 0 and 1024 gives 2, 5999
// still gives 2 and 6000 gives 3. HDR and post-processing don't rise with quality: they are on at
// 0, off at 2 and on again at 3.
INSTANTIATE_TEST_SUITE_P(
    Rows, DeviceDefaults,
    ::testing::Values(DefaultsRow{GraphicsDeviceType::OpenGLES3, 1024, 2, 200, 60, false, false, false},
                      DefaultsRow{GraphicsDeviceType::Vulkan, 5999, 2, 200, 60, false, false, false},
                      // The weakest interface wins over memory.
                      DefaultsRow{GraphicsDeviceType::OpenGLES2, 8192, 0, 100, 120, true, true, true},
                      DefaultsRow{GraphicsDeviceType::OpenGLES3, 1023, 0, 100, 120, true, true, true},
                      DefaultsRow{GraphicsDeviceType::OpenGLES3, 6000, 3, 300, 60, false, true, true},
                      DefaultsRow{GraphicsDeviceType::Null, 24000, 3, 300, 60, false, true, true}));

TEST_F(SettingsFixture, ApplyingRaisesFourSettingsEventsTheFirstBeforeTheQuality) {
    // The engine starts at a level other than the coming 3, so the first event, which reads the
    // engine's level as it is raised, shows that the quality was not yet applied.
    Engine::RenderPipeline::SetQualityLevel(1);
    SetDevice(GraphicsDeviceType::OpenGLES3, 8000);  // quality 3, post-processing on
    Started();
    // The first entry already says "post on", so the record is filled before any event goes out;
    // only the engine's level lags behind. The quality event comes between the first and second
    // settings events.
    EXPECT_EQ(trace, (std::vector<std::string>{"applied quality level 1 post on", "quality 3",
                                               "applied quality level 3 post on", "applied quality level 3 post on",
                                               "applied quality level 3 post on"}));
}

TEST_F(SettingsFixture, GraphicLevelSetsShaderLevelSkyShadowsAndEngineQuality) {
    auto* sky = Engine::SceneObject::Create("Sky")->AddComponent<Engine::SkyTimeOfDay>();
    SettingsController* controller = Started();
    struct Row {
        int value, appliedLod, sky;
        float shadow;
    };
    // The values go down as well as up, so a setting that could only rise would be caught. The
    // applied level is value x 100 held within 100 to 300, so 0 gives 100. The sky level is value
    // - 1 but not below 0, and the shadow distance is 20 x (value - 1): 3 gives 40 and 0 gives
    // -20.
    for (const Row row : {Row{0, 100, 0, -20.0f}, Row{3, 300, 2, 40.0f}, Row{1, 100, 0, 0.0f}, Row{2, 200, 1, 20.0f}}) {
        // Drops the events of the start and of the previous row, so the last check of the loop
        // sees this call alone.
        trace.clear();
        controller->SetGraphic(row.value);
        EXPECT_EQ(Engine::Shader::GlobalMaximumLOD(), row.appliedLod) << row.value;
        EXPECT_EQ(Weather::ShaderProperties::Instance()->ShaderLod, row.appliedLod) << row.value;
        EXPECT_EQ(controller->SettingsCurrent()->ShaderLod, row.value * 100) << row.value;
        EXPECT_EQ(controller->SettingsCurrent()->GraphicsQuality, row.value);
        EXPECT_EQ(sky->CloudQuality(), row.sky) << row.value;
        EXPECT_EQ(sky->MeshQuality(), row.sky) << row.value;
        EXPECT_EQ(Engine::RenderPipeline::CurrentAsset()->shadowDistance, row.shadow) << row.value;
        EXPECT_EQ(Engine::RenderPipeline::QualityLevel(), row.value);
        // SetGraphic raises the quality event once and no settings event, unlike the start, which
        // raises both kinds.
        EXPECT_EQ(trace, std::vector<std::string>{"quality " + std::to_string(row.value)});
    }
    // The shader properties outlive the scene.
    EXPECT_TRUE(Weather::ShaderProperties::Instance()->DontDestroy());
    EXPECT_EQ(log.Failures(), 0) << log.Dump();
}

TEST_F(SettingsFixture, AForeignPipelineAssetIsAnErrorAndTheOtherStepsStillApply) {
    auto foreign = std::make_shared<ForeignPipeline>();
    // Set before the controller starts, so the very first application meets the foreign asset.
    Engine::RenderPipeline::SetCurrentAsset(foreign);
    SetDevice(GraphicsDeviceType::OpenGLES3, 8000);
    SettingsController* controller = Started();

    EXPECT_TRUE(log.Has(Engine::LogLevel::Error, "[Settings] Shadow distance not applied"));
    EXPECT_TRUE(log.Has(Engine::LogLevel::Error, "[Settings] HDR not applied"));
    // The asset still has the distance it was created with; quality 3 would have put 40 there.
    EXPECT_EQ(foreign->shadowDistance, 50.0f);
    EXPECT_FALSE(foreign->supportsHDR);
    // Every other step ran: quality, the later flags and all four events.
    EXPECT_EQ(Engine::RenderPipeline::QualityLevel(), 3);
    // The record keeps HDR on although the asset never received it, so the record alone doesn't
    // tell what the engine is doing.
    EXPECT_TRUE(controller->SettingsCurrent()->HDR);
    // Four settings events and one quality event, the same count as with a usable asset.
    EXPECT_EQ(trace.size(), 5u);
}

TEST_F(SettingsFixture, SettersChangeTheRecordAndTheEngine) {
    SettingsController* controller = Started();
    trace.clear();
    controller->SetSound(false);
    EXPECT_TRUE(Engine::AudioListener::Paused());
    controller->SetSensitivity(2.5f);
    controller->SetThirdPerson(true);
    controller->SetPostProcessing(true);
    // Four setters have run since the clear but three events arrived, so a listener can't count on
    // one event per setter.
    EXPECT_EQ(trace.size(), 3u);
    // 900 is above the highest level the engine is given: the engine gets 300 while the record
    // keeps 900, as checked below.
    controller->SetShaderLOD(900);
    EXPECT_EQ(Engine::Shader::GlobalMaximumLOD(), 300);
    controller->SetHDR(true);
    EXPECT_TRUE(Engine::RenderPipeline::CurrentAsset()->supportsHDR);
    controller->SetAutoSavePeriod(45);
    controller->SetQuality(1);
    EXPECT_EQ(Engine::RenderPipeline::QualityLevel(), 1);
    // The shader level, HDR and autosave setters raise nothing either, since the count is still 3.
    // Code that must tell listeners about a new level needs SetGraphic.
    EXPECT_EQ(trace.size(), 3u) << "SetQuality raises nothing";

    const SettingsData& s = *controller->SettingsCurrent();
    EXPECT_FALSE(s.Sound);
    EXPECT_EQ(s.SensitivityFactor, 2.5f);
    EXPECT_TRUE(s.IsThirdPerson);
    EXPECT_TRUE(s.PostProcessing);
    // SetQuality(1) ran after SetShaderLOD and left 900 alone; SetGraphic(1) would have stored
    // 100.
    EXPECT_EQ(s.ShaderLod, 900);
    EXPECT_EQ(s.AutosavePeriod, 45);
    EXPECT_EQ(s.GraphicsQuality, 1);
}

TEST_F(SettingsFixture, DepthAndOpaqueRequirementsFollowTheLevel) {
    auto asset = std::make_shared<Engine::RenderPipelineAsset>();
    for (int value = 0; value <= 3; ++value) {
        SettingsController::UpdateDepthOpaqueKeywords(value, asset);
        // The keyword goes with the depth texture, from level 3 up; the opaque texture is already
        // required at level 2.
        EXPECT_EQ(Engine::Shader::IsKeywordEnabled("DEPTH_TEXTURE"), value >= 3) << value;
        EXPECT_EQ(asset->supportsCameraOpaqueTexture, value > 1) << value;
        EXPECT_EQ(asset->supportsCameraDepthTexture, value > 2) << value;
    }
    // A null asset is allowed and the keyword is still updated. The loop ended at level 3 with the
    // keyword on, so this call has to switch it off.
    SettingsController::UpdateDepthOpaqueKeywords(1, nullptr);
    EXPECT_FALSE(Engine::Shader::IsKeywordEnabled("DEPTH_TEXTURE"));
}

TEST_F(SettingsFixture, StoredSettingsRoundTripThroughTheDevicePreferences) {
    SetDevice(GraphicsDeviceType::OpenGLES3, 2048);
    SettingsController* controller = Started();
    controller->SetSensitivity(1.5f);
    controller->SetThirdPerson(true);
    controller->Save();
    // Pins the exact text, including the order of the fields. Renaming a field would change what
    // records already on devices are read as.
    EXPECT_EQ(Stored(),
              R"({"ShaderLod":200,"Sound":true,"SensitivityFactor":1.5,"GraphicsQuality":2,"RendererScale":false,)"
              R"("AutosavePeriod":60,"HDR":false,"PostProcessing":false,"IsThirdPerson":true})");

    // The next launch, on another device, keeps the stored record.
    runtime.reset();
    // The old runtime is destroyed before this line; assignment alone would build the new one
    // while the old one was still alive. The preferences live outside the runtime and survive.
    runtime = std::make_unique<Engine::Runtime>();
    SetDevice(GraphicsDeviceType::OpenGLES2, 512);
    SettingsController* next = Started();
    EXPECT_EQ(next->SettingsCurrent()->SensitivityFactor, 1.5f);
    EXPECT_TRUE(next->SettingsCurrent()->IsThirdPerson);
    // This device alone would give quality 0, so level 2 can only come from the stored record.
    EXPECT_EQ(Engine::RenderPipeline::QualityLevel(), 2);
}

TEST_F(SettingsFixture, DefaultsApplyAtOnceAndReachThePreferencesOnlyOnSave) {
    const SettingsData custom(1, false, 3.0f, 30, 100, false, false, true);
    // Written through the serializer, before any controller exists, so the controller finds it as
    // a record from an earlier launch.
    CodeLinked::Settings::SettingsSerializer(SettingsController::SettingsKey).Save(custom);
    const std::string customText = Stored();
    SettingsController* controller = Started();
    EXPECT_EQ(*controller->SettingsCurrent(), custom);
    EXPECT_TRUE(Engine::AudioListener::Paused());

    controller->SetDefaults();
    EXPECT_EQ(controller->SettingsCurrent()->GraphicsQuality, 2);
    EXPECT_EQ(Engine::RenderPipeline::QualityLevel(), 2);
    EXPECT_FALSE(Engine::AudioListener::Paused());
    // SetDefaults changed the record and the engine, but a restart at this point would still bring
    // the custom record back.
    EXPECT_EQ(Stored(), customText);
    controller->Save();
    EXPECT_NE(Stored().find(R"("GraphicsQuality":2)"), std::string::npos) << Stored();
}

TEST_F(SettingsFixture, UnreadableStoredTextAppliesTheDefaultsAndStaysUntilSave) {
    // Three ways to fail: text that is no JSON, valid JSON that is no object, and an object with a
    // field of the wrong type.
    for (const char* text : {"{not json", "[1,2]", R"({"GraphicsQuality":"high"})"}) {
        Engine::Prefs::SetString(SettingsController::SettingsKey, text);
        // The log is emptied in each round; otherwise the error of the first text would satisfy
        // the check for the others.
        log.Clear();
        runtime.reset();
        runtime = std::make_unique<Engine::Runtime>();
        SettingsController* controller = Started();
        EXPECT_TRUE(log.Has(Engine::LogLevel::Error, "[Settings] The stored settings cannot be read")) << text;
        EXPECT_EQ(controller->SettingsCurrent()->GraphicsQuality, 2) << text;
        EXPECT_EQ(Engine::RenderPipeline::QualityLevel(), 2) << text;
        // A failed read must not overwrite the text; it is replaced only by the Save() below,
        // after which it loads again.
        EXPECT_EQ(Stored(), text);
        controller->Save();
        EXPECT_NE(Stored(), text);
        EXPECT_TRUE(CodeLinked::Settings::SettingsSerializer(SettingsController::SettingsKey).Load().Ok());
    }
}

TEST_F(SettingsFixture, ASetterBeforeTheFirstFrameKeepsTheStoredRecord) {
    CodeLinked::Settings::SettingsSerializer(SettingsController::SettingsKey)
        .Save(SettingsData(3, true, 2.0f, 60, 300, true, true, false));
    SettingsController* controller = Place();
    // Runs before the controller's first frame. The stored record must be taken up all the same,
    // and the frame that follows must not put its Sound value of true back.
    controller->SetSound(false);
    Frame();
    EXPECT_EQ(controller->SettingsCurrent()->SensitivityFactor, 2.0f);
    EXPECT_FALSE(controller->SettingsCurrent()->Sound);
    EXPECT_TRUE(Engine::AudioListener::Paused());
}

TEST_F(SettingsFixture, SettingARecordAppliesIt) {
    SettingsController* controller = Started();
    trace.clear();
    // A null record is ignored: nothing is applied and no event goes out. A real one raises the
    // same five events as a start.
    controller->SetSettingsCurrent(nullptr);
    EXPECT_TRUE(trace.empty());
    controller->SetSettingsCurrent(std::make_shared<SettingsData>(1, true, 1.0f, 60, 100, false, true, false));
    EXPECT_EQ(trace.size(), 5u);
    EXPECT_EQ(Engine::RenderPipeline::QualityLevel(), 1);
}

TEST_F(SettingsFixture, ApplierRaisesWhetherTheLevelReachesItsTarget) {
    auto* applier = Engine::SceneObject::Create("Applier")->AddComponent<CodeLinked::Settings::SettingsApplier>();
    applier->TargetSettings = 2;
    std::vector<bool> raised;
    applier->OnSetActive.AddWired([&](bool on) { raised.push_back(on); });
    EXPECT_TRUE(raised.empty()) << "nothing when enabled";
    // The event is static, so it can be raised without a controller in the scene. With a target of
    // 2, levels 0 and 1 give false, 2 and 3 give true.
    for (int level = 0; level <= 3; ++level) SettingsController::OnQualityChanged().Raise(level);
    EXPECT_EQ(raised, (std::vector<bool>{false, false, true, true}));
    applier->SetEnabled(false);
    SettingsController::OnQualityChanged().Raise(3);
    // Still the four values from the loop: a disabled applier no longer listens.
    EXPECT_EQ(raised.size(), 4u);
}
