/*
 * Places the firefly particle object and registers the spark template that its collisions spawn.
 * The template comes first, because the collision component is handed the object the registry
 * returns for it.
 */
#include "FireflySceneContent.h"

#include "CommonCode/Tools/Firefly/EmissionComponent.h"
#include "CommonCode/Tools/Firefly/FireflyParticleAudio2.h"
#include "CommonCode/Tools/Firefly/FireflyParticleCollision2.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Shader.h"
#include "engine/scenes/Templates.h"

namespace Content::Scenes {

namespace {
// Each call makes a new material, so body and trail keep separate colours. The colour goes under
// the emission component's own property key, the one shared with that component.
Engine::MaterialPtr Glow(const std::string& name, const Engine::Color& color) {
    auto material = std::make_shared<Engine::Material>(Engine::Shader::Find("Standard"), name);
    material->SetColor(Tools::Firefly::EmissionComponent::EmissionColor(), color);
    return material;
}
}  // namespace

void FireflySceneContent::BuildGameScene(const GameSceneContext& /*scene*/) {
    // Stays null without a template registry; the fireflies are still built, with no spark
    // assigned.
    Engine::SceneObject* spark = nullptr;
    if (Engine::Templates::HasCurrent()) {
        auto& templates = Engine::Templates::Current();
        if (!templates.Has(SparkTemplate))
            templates.Register(SparkTemplate, [](Engine::SceneObject& object) {
                object.AddComponent<Engine::AudioSource>();
                object.AddComponent<Tools::Firefly::FireflyParticleAudio2>();
            });
        spark = templates.Get(SparkTemplate);
    }
    auto* fireflies = Engine::SceneObject::Create("Fireflies");
    fireflies->GetTransform().SetPosition(Engine::Vector3(-6.0f, 1.5f, 8.0f));
    fireflies->AddComponent<Engine::ParticleSystem>();
    auto* emission = fireflies->AddComponent<Tools::Firefly::EmissionComponent>();
    emission->material = Glow("Firefly", Engine::Color(0.9f, 1.0f, 0.3f, 1.0f));
    emission->trailMaterial = Glow("FireflyTrail", Engine::Color(0.5f, 0.7f, 0.1f, 1.0f));
    emission->curve = Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    // Runs only after both materials and the curve are set, so that initialisation finds them in
    // place.
    emission->Init();
    auto* collision = fireflies->AddComponent<Tools::Firefly::FireflyParticleCollision2>();
    collision->instantiateOnParticleCollision = spark;
}

}  // namespace Content::Scenes
