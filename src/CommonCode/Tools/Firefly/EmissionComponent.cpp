/*
 * Reads the full emission colours from the materials once, then writes dimmed versions of them
 * back as scene time runs. OnStart captures only the main colour; Init captures both.
 */
#include "CommonCode/Tools/Firefly/EmissionComponent.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/render/Shader.h"
#include "engine/time/Time.h"
#include "engine/types/TypeRegistry.h"

namespace Tools::Firefly {

ENGINE_TYPE(EmissionComponent, "Tools.Firefly.EmissionComponent").Base<Engine::Component>();

int EmissionComponent::EmissionColor() {
    // The name is looked up on the first call only; later calls reuse the id.
    static const int id = Engine::Shader::PropertyToID("_EmissionColor");
    return id;
}

void EmissionComponent::OnStart() {
    _particleSystem = Owner()->GetComponent<Engine::ParticleSystem>();
    if (material) targetColor = material->GetColor(EmissionColor());
}

// This reads the materials' current colours, so a call in mid-pulse takes the dimmed colour as the
// new target.
void EmissionComponent::Init() {
    if (material) targetColor = material->GetColor(EmissionColor());
    if (trailMaterial) trailColor = trailMaterial->GetColor(EmissionColor());
}

void EmissionComponent::Blend(Engine::Material* target, const Engine::Color& color, float amount) {
    if (!target) return;
    const Engine::Color black(0.0f, 0.0f, 0.0f, 1.0f);
    target->SetColor(EmissionColor(),
                     Engine::Color(black.r + (color.r - black.r) * amount, black.g + (color.g - black.g) * amount,
                                   black.b + (color.b - black.b) * amount, black.a + (color.a - black.a) * amount));
}

void EmissionComponent::UpdateDisable() {
    // Written as a negation so that a NaN cycle is rejected along with zero and negative ones,
    // before the division.
    if (!(cycle > 0.0f)) return;
    // With a cycle of 2 at scene time 5, the remainder 1 gives p = 0.5.
    const float p = std::fmod(Engine::Time::SceneTime(), cycle) / cycle;
    const float a = std::clamp(curve.Evaluate(p), 0.0f, 1.0f);
    Blend(material.get(), targetColor, a);
    Blend(trailMaterial.get(), trailColor, a);
}

}  // namespace Tools::Firefly
