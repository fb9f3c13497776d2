/*
 * Sets up the visual side of the game in two separate steps and reports on it. The render features
 * are registered with the pipeline as a whole, while the camera loop, fires, light manager and
 * wind are objects of the game scene. The summary shares no state with either step: it searches
 * the current runtime for the light manager and the wind component and describes what it finds.
 */
#include "RenderSceneContent.h"

#include <algorithm>
#include <memory>
#include <string>

#include "Shaders/Features/BlurOutlineFeature.h"
#include "Shaders/Features/DepthFeature.h"
#include "Shaders/Features/OutlineFeature.h"
#include "Shaders/Features/ScanFeature.h"
#include "Shaders/GameFire.h"
#include "Shaders/PointLightManager.h"
#include "Shaders/WindShaderProperty.h"
#include "engine/core/Transform.h"
#include "engine/render/CameraRenderLoop.h"
#include "engine/render/Light.h"
#include "engine/render/Shader.h"
#include "engine/scenes/Templates.h"
#include "engine/text/Invariant.h"

namespace Content::Scenes {

namespace {

Engine::MaterialPtr FeatureMaterial(const std::string& shader, const std::string& name) {
    Engine::ShaderPtr found = Engine::Shader::Register(shader);
    return std::make_shared<Engine::Material>(found, name);
}

// A feature set up before the pipeline creates it, named after its class.
template <class F, class Setup>
void AddFeature(const char* name, Setup setup) {
    // The settings are filled in before the feature is handed to the pipeline, so it is not
    // registered half configured.
    auto feature = std::make_shared<F>();
    feature->name = name;
    setup(*feature);
    Engine::RenderPipeline::AddFeature(feature);
}

// A fire with its point light; the light sits on a child when `lightOnChild` (a torch's flame).
void AddFire(const std::string& name, const Engine::Vector3& at, const Engine::Color& colour, float intensity,
             bool lightOnChild) {
    Engine::SceneObject* fire = Engine::SceneObject::Create(name);
    fire->GetTransform().SetPosition(at);
    // Only the light moves to the child; GameFire is added to the fire's own object in both cases,
    // after the light exists.
    Engine::SceneObject* holder = lightOnChild ? Engine::CreateChild(*fire, "Flame") : fire;
    auto* light = holder->AddComponent<Engine::Light>();
    light->color = colour;
    light->intensity = intensity;
    light->range = 8.0f;
    fire->AddComponent<Shaders::GameFire>()->Reset();
}

}  // namespace

void RenderSceneContent::RegisterFeatures() {
    using namespace Shaders::Features;
    AddFeature<OutlineFeature>("OutlineFeature", [](OutlineFeature& f) {
        // The setting is a bit mask, not a layer number: layer 8 becomes 1 << 8 = 256. The
        // silhouette below is given 1 << 9 = 512 in the same way.
        f.settings.Layer = 1u << HighlightLayer;
        f.settings.Material = FeatureMaterial("Custom/Outline", "Outline");
    });
    AddFeature<ScanFeature>("ScanFeature", [](ScanFeature& f) {  // switched on by the drop scanner
        f.settings.Material = FeatureMaterial("Custom/Scan", "Scan");
    });
    AddFeature<DepthFeature>("DepthFeature", [](DepthFeature& f) {
        f._settings._layer = 1u << SilhouetteLayer;
        f._settings._material = FeatureMaterial("Custom/Silhouette", "Silhouette");
    });
    AddFeature<BlurOutlineFeature>("BlurOutlineFeature", [](BlurOutlineFeature& f) {
        f.settings.material = FeatureMaterial("Custom/BlurOutline", "BlurOutline");
    });
}

void RenderSceneContent::BuildGameScene(const GameSceneContext& scene) {
    Engine::SceneObject* systems = scene.systems;
    // Both managers hang under the systems object, whereas the fires and the wind are created as
    // objects of their own.
    Engine::CreateChild(*systems, "Rendering")->AddComponent<Engine::CameraRenderLoop>();
    Engine::CreateChild(*systems, "PointLights")->AddComponent<Shaders::PointLightManager>();

    AddFire("CampFire", {4, 0, 6}, Engine::Color(1.0f, 0.55f, 0.2f, 1.0f), 1.5f, false);
    AddFire("Torch", {-3, 1.5f, 2}, Engine::Color(1.0f, 0.7f, 0.3f, 1.0f), 0.8f, true);

    // The wind blows along its object's forward axis.
    Engine::SceneObject* wind = Engine::SceneObject::Create("Wind");
    // A turn of 45 degrees about the vertical axis points the wind diagonally across the ground,
    // level with it.
    wind->GetTransform().SetEulerAngles({0, 45, 0});
    auto* zone = wind->AddComponent<Engine::WindZone>();
    zone->windMain = 0.8f;
    zone->windTurbulence = 0.4f;
    zone->windPulseMagnitude = 0.3f;
    zone->windPulseFrequency = 0.25f;
    wind->AddComponent<Shaders::WindShaderProperty>();
}

std::string RenderSceneContent::Summary() {
    if (!Engine::Runtime::HasCurrent()) return {};
    const auto* lights = Engine::Runtime::Current().FindObjectOfType<Shaders::PointLightManager>();
    const auto* wind = Engine::Runtime::Current().FindObjectOfType<Shaders::WindShaderProperty>();
    // One of the two is enough for a line. Without the light manager the text says so, and without
    // the wind its part is left out.
    if (!lights && !wind) return {};
    std::string text = "  lights: ";
    if (lights) {
        // Counts the lights that fit the shaders' limit, not all that exist: with a limit of 8,
        // for example, 11 lights would be reported as 8. The fires are counted without this cap,
        // so the two numbers can differ.
        const std::size_t used =
            std::min<std::size_t>(lights->AllLights().size(), Shaders::PointLightManager::LightCount);
        text += std::to_string(lights->ActiveFires().size()) + " fires, " + std::to_string(used) +
                " point lights to the shaders (" + (lights->IsActive() ? "on" : "off") + ")";
    } else {
        text += "no point-light manager";
    }
    if (wind)
        text += "; wind strength " + Engine::Invariant::FormatFixed(wind->WindStrength, 2) + ", turbulence " +
                Engine::Invariant::FormatFixed(wind->WindTurbulence, 2);
    return text + "\n";
}

}  // namespace Content::Scenes
