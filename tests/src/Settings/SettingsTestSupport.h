#pragma once
// A fresh runtime with fresh device preferences and a device profile the test chooses; a trace of
// the settings events while the fixture lives.
#include <memory>
#include <string>
#include <vector>

#include "CodeLinked/Settings/SettingsController.h"
#include "engine/core/SceneObject.h"
#include "engine/device/SystemInfo.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/RenderPipeline.h"
#include "support/EngineFixture.h"

namespace SettingsTest {

using CodeLinked::Settings::SettingsController;
using CodeLinked::Settings::SettingsData;

class SettingsFixture : public Testing::EngineFixture {
protected:
    SettingsFixture() {
        previousPrefs = Engine::Prefs::SetStore(nullptr);
        SetDevice(Engine::GraphicsDeviceType::OpenGLES3, 4096);
        appliedToken = SettingsController::OnSettingsApplied().Add([this](const SettingsData& s) {
            trace.push_back("applied quality level " + std::to_string(Engine::RenderPipeline::QualityLevel()) +
                            " post " + (s.PostProcessing ? "on" : "off"));
        });
        qualityToken = SettingsController::OnQualityChanged().Add(
            [this](int q) { trace.push_back("quality " + std::to_string(q)); });
    }
    ~SettingsFixture() override {
        SettingsController::OnSettingsApplied().Remove(appliedToken);
        SettingsController::OnQualityChanged().Remove(qualityToken);
        runtime.reset();
        Engine::SystemInfo::ResetProfile();
        Engine::Prefs::SetStore(previousPrefs);
    }

    static void SetDevice(Engine::GraphicsDeviceType type, int memoryMb) {
        Engine::DeviceProfile profile;
        profile.graphicsDeviceType = type;
        profile.systemMemorySize = memoryMb;
        Engine::SystemInfo::SetProfile(profile);
    }
    // A controller placed in the scene; its first frame has not run yet.
    SettingsController* Place() { return Engine::SceneObject::Create("Settings")->AddComponent<SettingsController>(); }
    // A controller after its first frame.
    SettingsController* Started() {
        SettingsController* controller = Place();
        Frame();
        return controller;
    }
    static std::string Stored() { return Engine::Prefs::GetString(SettingsController::SettingsKey); }

    std::vector<std::string> trace;
    Engine::EventToken appliedToken, qualityToken;
    std::shared_ptr<Engine::PrefsStore> previousPrefs;
};

}  // namespace SettingsTest
