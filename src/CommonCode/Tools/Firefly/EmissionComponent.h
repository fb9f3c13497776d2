#pragma once
// Pulses the emission colour of a firefly's material and of its trail material along `curve`, once
// every `cycle` seconds of scene time (UpdateDisable: a scene binds it; no code calls it):
//   p = (scene time mod cycle) / cycle, a = curve(p) clamped to 0..1,
//   "_EmissionColor" = opaque black + (target - opaque black) x a, per channel.
// Without a material (or a trail material) that half is skipped; a cycle of 0 or less does nothing.
#include "engine/animation/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"

namespace Tools::Firefly {

class EmissionComponent : public Engine::Component {
public:
    // The shader value id of "_EmissionColor".
    static int EmissionColor();

    Engine::AnimationCurve curve;
    Engine::Ref<Engine::ParticleSystem> _particleSystem;
    Engine::MaterialPtr material;
    Engine::MaterialPtr trailMaterial;
    Engine::Color targetColor;
    Engine::Color trailColor;
    float cycle = 2.0f;

    // The particle system of the same object; targetColor from the material.
    void OnStart() override;
    // targetColor and trailColor from their materials.
    void Init();
    void UpdateDisable();

private:
    static void Blend(Engine::Material* target, const Engine::Color& color, float amount);
};

}  // namespace Tools::Firefly
