/*
 * Checks the settings record and the pieces around it without a controller. The record goes
 * through two stores, JSON text under a preferences key and an XML file in the persistent folder,
 * and both must keep "nothing stored" apart from "cannot be read". The rest covers a model that
 * refuses data, the game settings asset and the shader keyword switch, which act on static engine
 * state.
 */
#include <gtest/gtest.h>

#include "Architecture/Common/Exceptions.h"
#include "CodeLinked/Settings/GameSettings.h"
#include "CodeLinked/Settings/SettingsModel.h"
#include "CodeLinked/Settings/XMLSettingsSerializer.h"
#include "SettingsTestSupport.h"
#include "Systems/Weather/ShaderProperties.h"
#include "engine/io/App.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "engine/render/Shader.h"
#include "engine/resources/Resources.h"

using namespace SettingsTest;
using CodeLinked::Settings::SettingsSerializer;
using CodeLinked::Settings::XMLSettingsSerializer;

TEST(SettingsData, EightArgumentRecordAndItsText) {
    // The order is quality, sound, sensitivity, autosave, shader level, HDR, post-processing,
    // renderer scale. The last three are all bool, so the compiler won't notice a swap; their
    // alternating values let the checks below catch a swap of neighbours.
    const SettingsData s(3, true, 1.25f, 90, 300, true, false, true);
    EXPECT_EQ(s.GraphicsQuality, 3);
    EXPECT_TRUE(s.Sound);
    EXPECT_EQ(s.SensitivityFactor, 1.25f);
    EXPECT_EQ(s.AutosavePeriod, 90);
    EXPECT_EQ(s.ShaderLod, 300);
    EXPECT_TRUE(s.HDR);
    EXPECT_FALSE(s.PostProcessing);
    EXPECT_TRUE(s.RendererScale);
    EXPECT_FALSE(s.IsThirdPerson);
    // The text starts with a space, so it can be appended to a message directly, and it leaves out
    // HDR, post-processing, renderer scale and third person.
    EXPECT_EQ(s.ToString(), " Sound True Sensitivity 1.25 GraphicsQuality 3 AutosavePeriod 90 ShaderLod 300");
    const SettingsData fresh;
    EXPECT_EQ(fresh.SensitivityFactor, 1.0f);
    // A default-constructed record has the sound off, while the defaults chosen for a device have
    // it on; the two are not interchangeable.
    EXPECT_FALSE(fresh.Sound);
}

TEST_F(SettingsFixture, SerializerReadsEmptyRecordFromAMissingKey) {
    SettingsSerializer serializer("settings_key");
    EXPECT_FALSE(serializer.IsExists());
    // A missing key reads as "{}" too, so this text can't tell an absent record from an empty one;
    // IsExists() or a null from Load() can.
    EXPECT_EQ(serializer.SerializedData(), "{}");
    auto missing = serializer.Load();
    ASSERT_TRUE(missing.Ok());
    // Absence is a success with a null value, so a caller has to test the pointer even after Ok().
    EXPECT_EQ(missing.Value(), nullptr);
    serializer.SetSerializedData("{}");
    auto empty = serializer.Load();
    ASSERT_TRUE(empty.Ok());
    ASSERT_NE(empty.Value(), nullptr);
    EXPECT_EQ(*empty.Value(), SettingsData());
    serializer.SetSerializedData("{oops");
    auto bad = serializer.Load();
    EXPECT_FALSE(bad.Ok());
    EXPECT_NE(bad.Error().find("\"settings_key\": JSON parse error"), std::string::npos) << bad.Error();
}

TEST_F(SettingsFixture, XmlSerializerWritesReadsAndRefusesOtherTypes) {
    // The XML path is built from this folder, so it is set first and the file lands in the test's
    // temporary folder.
    Engine::Paths::SetPersistentFolder(temp.Str());
    XMLSettingsSerializer xml("settings.xml");
    EXPECT_EQ(xml.Path(), temp.Str() + "/settings.xml");
    EXPECT_FALSE(xml.IsExist());
    EXPECT_EQ(xml.Load().Value(), nullptr);

    const SettingsData s(2, true, 0.5f, 60, 200, false, true, false);
    ASSERT_TRUE(xml.Save(s));
    EXPECT_TRUE(
        log.Has("[SaveLoadSetting] Serialization... Sound True Sensitivity 0.5 GraphicsQuality 2 AutosavePeriod 60 "
                "ShaderLod 200"));
    EXPECT_TRUE(xml.IsExist());
    // The three ways of reading must agree on the file just written.
    for (const auto& read : {xml.Load(), xml.LoadSettings(), xml.GetSettings()}) {
        ASSERT_TRUE(read.Ok()) << read.Error();
        EXPECT_EQ(*read.Value(), s);
    }

    ASSERT_TRUE(Engine::Files::WriteAllText(xml.Path(), ""));
    // An empty file counts as no record, like a missing one, whereas well-formed XML with another
    // root element is an error.
    EXPECT_EQ(xml.Load().Value(), nullptr) << "a file holding nothing";
    ASSERT_TRUE(Engine::Files::WriteAllText(xml.Path(), R"(<?xml version="1.0"?><PathData><x>1</x></PathData>)"));
    EXPECT_FALSE(xml.Load().Ok()) << "another type";
}

TEST_F(SettingsFixture, ModelRefusesRecordsAndUpdates) {
    auto* model = Engine::SceneObject::Create("Model")->AddComponent<CodeLinked::Settings::SettingsModel>();
    EXPECT_EQ(model->Data(), nullptr);
    // Both calls throw instead of ignoring the data, so a caller can't take the model for a
    // working store.
    EXPECT_THROW(model->InjectData(std::make_shared<SettingsData>()), Architecture::NotImplementedException);
    EXPECT_THROW(model->StateUpdated(), Architecture::NotImplementedException);
}

TEST_F(SettingsFixture, GameSettingsIsNeverATestBuildAndTogglesTheFrameRateTarget) {
    Engine::Resources resources;
    // Instance() is asked for only after the asset is registered under this name.
    resources.Add<CodeLinked::Settings::GameSettings>("GameSettings",
                                                      std::make_shared<CodeLinked::Settings::GameSettings>());
    auto* settings = CodeLinked::Settings::GameSettings::Instance();
    ASSERT_NE(settings, nullptr);
    EXPECT_FALSE(settings->IsTestVersion());
    // The setter is accepted but has no effect, so nothing can turn the test build on.
    settings->SetIsTestVersion(true);
    EXPECT_FALSE(settings->IsTestVersion());
    settings->SetIsFreeCraft(true);
    EXPECT_TRUE(settings->IsFreeCraft());

    EXPECT_EQ(Engine::App::TargetFrameRate(), -1);
    // The first call takes the target from -1 to 0, and later calls switch between 0 and 10.
    for (int expected : {0, 10, 0}) {
        settings->UpdateTargetFrameRate();
        EXPECT_EQ(Engine::App::TargetFrameRate(), expected);
    }
    // The frame rate target is static and would otherwise reach the tests that run afterwards.
    Engine::App::Reset();
}

TEST_F(SettingsFixture, KeywordsSwitchOnlyOnAChangeAndAreLogged) {
    Weather::ShaderProperties::SetKeyword("DIFFUSE_ON", true);
    EXPECT_TRUE(Engine::Shader::IsKeywordEnabled("DIFFUSE_ON"));
    Weather::ShaderProperties::SetKeyword("DIFFUSE_ON", true);
    EXPECT_TRUE(Engine::Shader::IsKeywordEnabled("DIFFUSE_ON"));
    Weather::ShaderProperties::SetKeyword("DIFFUSE_ON", false);
    EXPECT_FALSE(Engine::Shader::IsKeywordEnabled("DIFFUSE_ON"));
    // Two calls with true give two lines although the second changed nothing: the log counts
    // calls, not changes.
    EXPECT_EQ(log.Count("SetKeyword DIFFUSE_ON True"), 2);
    EXPECT_EQ(log.Count("SetKeyword DIFFUSE_ON False"), 1);

    auto* shaders = Weather::ShaderProperties::Instance();
    ASSERT_NE(shaders, nullptr);
    EXPECT_EQ(shaders->ShaderLod, 300);
    // 150 arrives unrounded in both places; this direct path takes levels between the hundreds.
    shaders->SetShaderLOD(150);
    EXPECT_EQ(shaders->ShaderLod, 150);
    EXPECT_EQ(Engine::Shader::GlobalMaximumLOD(), 150);
}
