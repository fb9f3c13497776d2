/*
 * Builds the sky, weather, water and ambient sound of the game scene and describes their current
 * state in text. BuildGameScene creates three separate groups of objects, of which the weather
 * group also hooks into the scene's day clock, so that clock has to exist beforehand. Sound areas
 * are boxes that register when activated; the islands add theirs through BuildIslandZone with the
 * same helper. Some links are filled in later, such as the player the water follows. Summary finds
 * the pieces again by type and leaves out the sections whose objects are missing.
 */
#include "WorldLookSceneContent.h"

#include <cmath>
#include <memory>
#include <vector>

#include "CommonCode/Patterns/Base.h"
#include "CommonCode/Scriptable/AudioEvents/ScriptableAudioRandom.h"
#include "CommonCode/Scriptable/AudioEvents/ScriptableFadingAudio.h"
#include "Game/Character/Player/PlayerObject.h"
#include "Systems/SoundSystem/GameSoundManager.h"
#include "Systems/SoundSystem/SoundEventsListener.h"
#include "Systems/SoundSystem/SoundState.h"
#include "Systems/SoundSystem/SoundZoneManager.h"
#include "Systems/Weather/AmbientLightController.h"
#include "Systems/Weather/DayCycle/DayProgressManager.h"
#include "Systems/Weather/DayCycle/SimpleFog.h"
#include "Systems/Weather/LightDirectionController.h"
#include "Systems/Weather/SimpleClouds.h"
#include "Systems/Weather/SimpleParticles/RainParticles.h"
#include "Systems/Weather/SimpleParticles/StormParticles.h"
#include "Systems/Weather/SimpleWeather.h"
#include "Systems/Weather/WaterManager.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Debug.h"
#include "engine/render/Light.h"
#include "engine/render/SkyTimeOfDay.h"
#include "engine/scenes/Templates.h"
#include "engine/text/Invariant.h"
#include "engine/types/TypeRegistry.h"

namespace Content::Scenes {

namespace {

using Engine::Color;
using Engine::Vector3;
using SciptableObjects::AudioEvents::ScriptableAudioRandom;
using SciptableObjects::AudioEvents::ScriptableFadingAudio;
using Systems::SoundSystem::AmbientSoundType;
using Systems::SoundSystem::SoundZone;
using Weather::WeatherType;

// Sets the colour keys and nothing else, each given as a colour and its time from 0 to 1; other
// gradient settings keep their defaults.
Engine::Gradient Gradient(std::vector<Engine::GradientColorKey> keys) {
    Engine::Gradient gradient;
    gradient.colorKeys = std::move(keys);
    return gradient;
}

// Describes the box through the transform, with the position as its centre and the scale as its
// full size. A centre of (20, 0, 20) and a size of (40, 20, 40) cover x and z from 0 to 40 and y
// from -10 to 10.
SoundZone* AddZone(const std::string& name, AmbientSoundType type, const Vector3& centre, const Vector3& size) {
    Engine::SceneObject* object = Engine::SceneObject::Create(name);
    object->GetTransform().SetPosition(centre);
    object->GetTransform().SetLocalScale(size);
    object->SetActive(false);  // the box is set before the zone registers
    auto* zone = object->AddComponent<SoundZone>();
    zone->Type = type;
    // Must follow the type and the transform but precede activation, because the zone registers
    // when it becomes active and needs its box by then.
    zone->ComputeBounds();
    object->SetActive(true);
    return zone;
}

// Volume and pitch are given as pairs, 0.6 to 0.8 and 0.95 to 1.05. Every call makes a new audio
// object, so two states do not share one.
std::shared_ptr<ScriptableFadingAudio> Ambience(const std::string& name, float length) {
    auto audio = std::make_shared<ScriptableFadingAudio>();
    audio->Clips = {Engine::MakeAudioClip(name, length)};
    audio->Volume = {0.6f, 0.8f};
    audio->Pitch = {0.95f, 1.05f};
    audio->FadeSpeed = 1.0f;
    return audio;
}

// Gives the machine two audio sources, one for the current sound and one for the previous, so one
// can fade out while the other fades in. Each listed type then becomes a possible state with its
// own audio.
Systems::SoundSystem::SoundStateMachine* AddMachine(Engine::SceneObject& parent, const std::string& name, bool loop,
                                                    const std::vector<AmbientSoundType>& types, float length) {
    Engine::SceneObject* object = Engine::CreateChild(parent, name);
    auto* machine = object->AddComponent<Systems::SoundSystem::SoundStateMachine>();
    for (const char* side : {"A", "B"}) {
        auto* source = Engine::CreateChild(*object, name + side)->AddComponent<Engine::AudioSource>();
        // Both sources get the same loop setting, since either of them may be the one playing the
        // current sound.
        source->SetLoop(loop);
        (side[0] == 'A' ? machine->ActiveAudioSource : machine->LastAudioSource) = source;
    }
    // The clip name joins the machine's name and the type's name, so the ocean state is
    // "AmbientOcean" in one machine and "AdditiveOcean" in the other. The last field of each state
    // starts out null.
    for (AmbientSoundType type : types)
        machine->possibleStates.push_back(
            {type, Ambience(name + Engine::TypeRegistry::EnumName(type), length), nullptr});
    return machine;
}

// Wraps a single clip of length 0.6, so a random choice among the clips has one possible result
// until more are added.
std::shared_ptr<ScriptableAudioRandom> EventSound(const std::string& clip) {
    auto audio = std::make_shared<ScriptableAudioRandom>();
    audio->Clips = {Engine::MakeAudioClip(clip, 0.6f)};
    return audio;
}

// Creates the sky and sun first because the clouds and the light controller refer to the sun, then
// the effects, then the weather's list of them, and finally registers the controllers with the day
// clock.
void BuildWeather() {
    Engine::SceneObject::Create("Sky")->AddComponent<Engine::SkyTimeOfDay>();
    Engine::SceneObject* pivot = Engine::SceneObject::Create("SunPivot");
    auto* sun = Engine::SceneObject::Create("Sun")->AddComponent<Engine::Light>();
    sun->type = Engine::LightType::Directional;

    Engine::SceneObject* root = Engine::SceneObject::Create("Weather");
    auto* weather = root->AddComponent<Weather::SimpleWeather>();
    // The shares add up to 0.4 + 0.25 + 0.15 + 0.1 + 0.1 = 1; when changing one, adjust another to
    // keep that sum.
    weather->PercentsPair = {{WeatherType::Clear, 0.4f},
                             {WeatherType::Cloudy, 0.25f},
                             {WeatherType::LightRain, 0.15f},
                             {WeatherType::HeavyRain, 0.1f},
                             {WeatherType::Foggy, 0.1f}};

    auto* clouds = Engine::CreateChild(*root, "Clouds")->AddComponent<Weather::SimpleClouds>();
    // Summary also reaches the sun through this link when it reports the light's intensity.
    clouds->DirectionLight = sun;
    // The first and last keys hold the same colour, so the step from the end of one day to the
    // start of the next shows no jump. The ambient and sun gradients below use the same five
    // times; move them together to keep the colours in step.
    clouds->m_CloudsGradient = Gradient({{Color(0.25f, 0.28f, 0.35f, 1.0f), 0.0f},
                                         {Color(0.95f, 0.75f, 0.6f, 1.0f), 0.27f},
                                         {Color(1.0f, 1.0f, 1.0f, 1.0f), 0.5f},
                                         {Color(0.95f, 0.65f, 0.5f, 1.0f), 0.78f},
                                         {Color(0.25f, 0.28f, 0.35f, 1.0f), 1.0f}});

    Engine::SceneObject* fogObject = Engine::CreateChild(*root, "Fog");
    Engine::SceneObject* receiver = Engine::CreateChild(*fogObject, "UnderwaterFog");
    // The receiver starts switched off and is only handed to the fog component, which is given the
    // reference below.
    receiver->SetActive(false);
    auto* fog = fogObject->AddComponent<Game::DayCycle::SimpleFog>();
    fog->UnderwaterFogReciver = receiver;
    fog->m_UnderwaterGradient = Gradient({{Color(0.02f, 0.08f, 0.15f, 1.0f), 0.0f},
                                          {Color(0.1f, 0.35f, 0.45f, 1.0f), 0.5f},
                                          {Color(0.02f, 0.08f, 0.15f, 1.0f), 1.0f}});

    Engine::SceneObject* rainObject = Engine::CreateChild(*root, "Rain");
    auto* particles = rainObject->AddComponent<Engine::ParticleSystem>();
    // Alpha 0 makes the particles fully transparent at the start, so no rain is visible before the
    // weather calls for it.
    particles->startColor = Color(0.0f, 0.0f, 0.0f, 0.0f);
    auto* rain = rainObject->AddComponent<Weather::SimpleParticles::RainParticles>();

    Engine::SceneObject* stormObject = Engine::CreateChild(*root, "StormEffect");
    Engine::SceneObject* storm = Engine::CreateChild(*root, "Storm");
    // The storm object is separate from the object carrying the effect component, so switching it
    // off does not switch off the component that refers to it.
    storm->SetActive(false);
    auto* stormEffect = stormObject->AddComponent<Weather::SimpleParticles::StormParticles>();
    stormEffect->Storm = storm;

    // The list is filled before SetFadeTime is called, so the call can take all four effects into
    // account; a new effect belongs in this list, above that call.
    weather->WeaterEffects = {clouds, fog, rain, stormEffect};
    weather->SetFadeTime();

    auto* ambient = root->AddComponent<Weather::AmbientLightController>();
    ambient->_ambientGradient = Gradient({{Color(0.08f, 0.09f, 0.14f, 1.0f), 0.0f},
                                          {Color(0.55f, 0.5f, 0.45f, 1.0f), 0.27f},
                                          {Color(0.75f, 0.78f, 0.8f, 1.0f), 0.5f},
                                          {Color(0.55f, 0.45f, 0.4f, 1.0f), 0.78f},
                                          {Color(0.08f, 0.09f, 0.14f, 1.0f), 1.0f}});
    auto* direction = root->AddComponent<Weather::LightDirectionController>();
    // The controller receives the pivot's transform and the light as two links; the sun is not a
    // child of the pivot.
    direction->SunTransform = &pivot->GetTransform();
    direction->Sun = sun;
    // Below the horizon at night, highest at noon; the sun crosses from east to west.
    direction->m_SunPhaseX = Engine::AnimationCurve::Linear(0.0f, -90.0f, 1.0f, 270.0f);
    // Both curves are straight lines over the day. The X angle is -90 + 360 * t: 0 at t = 0.25, 90
    // at noon and 180 at 0.75, which puts the warm light colours at 0.27 and 0.78 close to sunrise
    // and sunset. The Y angle goes from 60 to 120 and passes 90 at noon.
    direction->m_SunPhaseY = Engine::AnimationCurve::Linear(0.0f, 60.0f, 1.0f, 120.0f);
    direction->_lightGradient = Gradient({{Color(0.2f, 0.25f, 0.4f, 1.0f), 0.0f},
                                          {Color(1.0f, 0.7f, 0.45f, 1.0f), 0.27f},
                                          {Color(1.0f, 0.97f, 0.9f, 1.0f), 0.5f},
                                          {Color(1.0f, 0.6f, 0.4f, 1.0f), 0.78f},
                                          {Color(0.2f, 0.25f, 0.4f, 1.0f), 1.0f}});

    // Appends to the clock's list, so components already there stay in front. Without a clock the
    // error is logged and the objects remain in the scene, but nothing here connects them to the
    // time of day.
    if (auto* clock = Engine::Runtime::Current().FindObjectOfType<Systems::Weather::DayProgressManager>())
        clock->Components.insert(clock->Components.end(), {weather, ambient, direction});
    else
        Engine::Debug::LogError("[WorldLook] No day clock in the scene: the weather does not follow the day");
}

// The two tiles are templates, kept inactive so that they do not show up themselves; the manager
// gets them as the water and ground prefabs.
void BuildWater() {
    Engine::SceneObject* water = Engine::SceneObject::Create("WaterTile");
    water->SetActive(false);
    water->GetTransform().SetLocalScale({100.0f, 1.0f, 100.0f});
    Engine::SceneObject* ground = Engine::SceneObject::Create("SeaFloorTile");
    ground->SetActive(false);
    ground->GetTransform().SetLocalScale({100.0f, 1.0f, 100.0f});
    auto* manager = Engine::SceneObject::Create("WaterManager")->AddComponent<Game::WaterManager>();
    manager->WaterPrefab = water;
    manager->GroundPrefab = ground;
    // Only the height differs from the water tile: the sea floor lies 20 lower.
    manager->spawnGroundOffset = {0.0f, -20.0f, 0.0f};
    // The player's body is not available while the scene is being built, so the link is made when
    // the player starts. Until then FollowTransform is unset, and Summary prints the tile count
    // without a position.
    Game::Player::PlayerObject::OnPlayerStart().Add(
        manager, [manager] { manager->FollowTransform = Game::Player::PlayerObject::Body(); });
}

void BuildSound() {
    // The zone manager comes first, because AddZone activates each zone and the zone registers at
    // that moment.
    Engine::SceneObject::Create("SoundZoneManager")->AddComponent<Systems::SoundSystem::SoundZoneManager>();
    // These boxes overlap: the point (20, 0, 20) lies in all three, while (150, 0, 0) is outside
    // the beach and jungle and only in the sea box.
    AddZone("HomeBeach", AmbientSoundType::Beach, {0.0f, 0.0f, 0.0f}, {200.0f, 20.0f, 200.0f});
    AddZone("HomeJungle", AmbientSoundType::Jungle, {20.0f, 0.0f, 20.0f}, {40.0f, 20.0f, 40.0f});
    AddZone("Sea", AmbientSoundType::Ocean, {0.0f, 0.0f, 0.0f}, {4000.0f, 200.0f, 4000.0f});

    Engine::SceneObject* root = Engine::SceneObject::Create("GameSound");
    auto* manager = root->AddComponent<Systems::SoundSystem::GameSoundManager>();
    // The ambient machine loops its clips and has a state for each of five types, including
    // Meadow, whose zone can come from BuildIslandZone.
    manager->AmbientStateMachine =
        AddMachine(*root, "Ambient", true,
                   {AmbientSoundType::Ocean, AmbientSoundType::Beach, AmbientSoundType::Jungle,
                    AmbientSoundType::Meadow, AmbientSoundType::Underwater},
                   30.0f);
    // Plays shorter clips of length 6 without looping, and has states for the ocean and the beach
    // only.
    manager->AdditiveStateMachine =
        AddMachine(*root, "Additive", false, {AmbientSoundType::Ocean, AmbientSoundType::Beach}, 6.0f);

    Engine::SceneObject* events = Engine::SceneObject::Create("SoundEvents");
    // Kept inactive while the source, the listener and its sounds are put in place, then activated
    // at the end, so the listener does not start with some of its sounds unset.
    events->SetActive(false);
    events->AddComponent<Engine::AudioSource>();
    auto* listener = events->AddComponent<Systems::SoundSystem::SoundEventsListener>();
    // Reset precedes the assignments, so it cannot clear the sounds chosen below.
    listener->Reset();
    listener->_chewAudio = EventSound("Chew");
    listener->_swallowSound = EventSound("Swallow");
    listener->_equipSound = EventSound("Equip");
    // The shop and level-up sounds are plain clips, unlike the three above, which are wrapped by
    // EventSound.
    listener->_shopAudioClip = Engine::MakeAudioClip("ShopGrant", 1.2f);
    listener->_playerLevelUpClip = Engine::MakeAudioClip("LevelUp", 1.5f);
    events->SetActive(true);
}

std::string Fixed(float value, int digits) { return Engine::Invariant::FormatFixed(value, digits); }

}  // namespace

void WorldLookSceneContent::BuildGameScene(const GameSceneContext& /*scene*/) {
    BuildWeather();
    BuildWater();
    BuildSound();
}

// Names that match neither test keep the beach type. For "IslandNorth" with size 60, the result is
// a meadow zone called "IslandNorthZone" with a box of 60 x 40 x 60 around the centre.
void WorldLookSceneContent::BuildIslandZone(const std::string& island, const Vector3& centre, float size) {
    AmbientSoundType type = AmbientSoundType::Beach;
    if (island == "IslandNorth") type = AmbientSoundType::Meadow;
    if (island == "IslandEast") type = AmbientSoundType::Jungle;
    AddZone(island + "Zone", type, centre, {size, 40.0f, size});
}

// Each section tests for its own objects, so a scene with water but no weather still gets its
// water line; with none of them, the text is empty.
std::string WorldLookSceneContent::Summary() {
    if (!Engine::Runtime::HasCurrent()) return {};
    Engine::Runtime& runtime = Engine::Runtime::Current();
    std::string text;
    if (auto* weather = runtime.FindObjectOfType<Weather::SimpleWeather>()) {
        // Fog density comes from the global render settings and not from the weather object, and
        // is printed with four digits because such values are small.
        text += "  weather: " + Engine::TypeRegistry::EnumName(weather->CurrentType()) + ", fog " +
                Fixed(Engine::RenderSettings::fogDensity, 4);
        if (auto* clouds = runtime.FindObjectOfType<Weather::SimpleClouds>()) {
            text += ", cloud density " + Fixed(clouds->Parameters.Density, 2);
            if (const Engine::Light* sun = clouds->DirectionLight.Get()) text += ", sun " + Fixed(sun->intensity, 2);
        }
        text += "\n";
    }
    if (auto* water = runtime.FindObjectOfType<Game::WaterManager>()) {
        text += "  water: " + std::to_string(water->TileCount()) + " tiles";
        // Null until a player has started, and then the position is simply left out.
        if (const Engine::Transform* follow = water->FollowTransform.Get()) {
            // Rounds the followed position with the tile scale as the step, so the line names the
            // grid cell and not the exact place.
            const Vector3 cell = Patterns::Base::Round(follow->Position(), static_cast<float>(water->scale));
            text += " around (" + std::to_string(static_cast<long>(cell.x)) + ", " +
                    std::to_string(static_cast<long>(cell.z)) + ")";
        }
        text += "\n";
    }
    auto* zones = runtime.FindObjectOfType<Systems::SoundSystem::SoundZoneManager>();
    auto* sound = runtime.FindObjectOfType<Systems::SoundSystem::GameSoundManager>();
    // Needs both managers, since the line mixes the machines' states with the zone count.
    if (zones && sound) {
        // Answers "none" in two cases: the machine reference is empty, or the machine has no
        // current state yet.
        auto typeOf = [](const Engine::Ref<Systems::SoundSystem::SoundStateMachine>& machine) -> std::string {
            const auto* pair = machine ? machine->CurrentPair() : nullptr;
            return pair ? Engine::TypeRegistry::EnumName(pair->Type) : "none";
        };
        // The list may hold references that no longer point to a zone, so only the valid ones are
        // counted instead of taking the list's size.
        std::size_t live = 0;
        for (const auto& zone : zones->SoundZones)
            if (zone) ++live;
        text += "  sound: ambient " + typeOf(sound->AmbientStateMachine) + ", additive " +
                typeOf(sound->AdditiveStateMachine) + ", " + std::to_string(live) + " zones\n";
    }
    return text;
}

}  // namespace Content::Scenes
