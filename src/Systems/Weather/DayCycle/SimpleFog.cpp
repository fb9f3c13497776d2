/*
 * Writes the engine's global fog from two sources, with IsUnderwater choosing between them. Above
 * water each update eases the density toward the weather's target; underwater the density stays
 * fixed and the colour follows a gradient. The swimming event switches the state through
 * SetUnderwater, which applies the new look at once instead of waiting for the next update.
 */
#include "Systems/Weather/DayCycle/SimpleFog.h"

#include "Game/Character/Humanoid/Swimming.h"
#include "Systems/Weather/DayCycle/DayProgressManager.h"
#include "engine/math/Mathf.h"
#include "engine/render/Light.h"
#include "engine/render/SkyTimeOfDay.h"
#include "engine/time/Time.h"
#include "engine/types/TypeRegistry.h"

namespace Game::DayCycle {

ENGINE_TYPE(SimpleFog, "Game.DayCycle.SimpleFog").Base<::Weather::AbstractWeatherEffect>();

using Game::Character::Humanoid::Swimming;
using ::Weather::WeatherType;

float SimpleFog::TargetDensity(::Weather::WeatherType type) {
    switch (type) {
        case ::Weather::WeatherType::Clear: return 0.005f;
        case ::Weather::WeatherType::Cloudy: return 0.01f;
        case ::Weather::WeatherType::LightRain: return 0.02f;
        case ::Weather::WeatherType::HeavyRain: return 0.03f;
        case ::Weather::WeatherType::Foggy: return 0.04f;
    }
    // Reached only by a value outside the enum, which gets the same density as Clear.
    return 0.005f;
}

void SimpleFog::UpdateFog(float progress) {
    float& density = Engine::RenderSettings::fogDensity;
    // Each call covers a share of the remaining distance, so the approach slows down: from 0.005
    // toward Foggy with progress 0.1 the density becomes 0.0085, then 0.01165.
    density += (TargetDensity(WeatherType) - density) * Engine::Mathf::Clamp01(progress);
}

void SimpleFog::UpdateComponent(float dayProgress, float /*deltaTime*/) {
    // The density is left alone in this branch, otherwise the weather fade would pull it away from
    // UnderwaterDensity.
    if (IsUnderwater)
        UnderwaterColor = m_UnderwaterGradient.Evaluate(dayProgress);
    else
        UpdateFog(FadeProgress());
}

void SimpleFog::UpdateShaderProperties() {
    if (IsUnderwater) Engine::RenderSettings::fogColor = UnderwaterColor;
}

void SimpleFog::SetUnderwater(bool state) {
    Engine::RenderSettings::fog = true;
    IsUnderwater = state;
    if (Engine::SceneObject* receiver = UnderwaterFogReciver.Get()) receiver->SetActive(state);
    if (auto* sky = Engine::SkyTimeOfDay::Instance())
        sky->SetFogMode(state ? Engine::SkyFogMode::None : Engine::SkyFogMode::Color);
    if (!state) {
        // Clears the dense underwater value in one step, for example 0.17 to 0.005 in Clear; a
        // normal fade would leave the air murky after surfacing.
        UpdateFog(1.0f);
        return;
    }
    Engine::RenderSettings::fogDensity = UnderwaterDensity;
    const auto* clock = Systems::Weather::DayProgressManager::Instance();
    // Without a clock the gradient is read at its start.
    UnderwaterColor = m_UnderwaterGradient.Evaluate(clock ? clock->DayCycle.Percents() : 0.0f);
    Engine::RenderSettings::fogColor = UnderwaterColor;
}

void SimpleFog::OnEnable() { underwaterToken_ = Swimming::OnUnderwaterChange().Add(this, &SimpleFog::SetUnderwater); }

void SimpleFog::OnDisable() { Swimming::OnUnderwaterChange().Remove(underwaterToken_); }

void SimpleFog::OnStart() { Engine::RenderSettings::fog = true; }

}  // namespace Game::DayCycle
