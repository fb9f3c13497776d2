// Background sound by zone: the registry's choice of zone (smallest box, first registered on a tie,
// destroyed zones skipped), the two machines switching and cross-fading, the additive replays, and the
// event sounds.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CommonCode/Scriptable/AudioEvents/ScriptableAudioRandom.h"
#include "CommonCode/Scriptable/AudioEvents/ScriptableFadingAudio.h"
#include "Game/Character/Player/PlayerLevelManager.h"
#include "Game/Character/Player/PlayerObject.h"
#include "Game/Core/DataBase/Classes/Food.h"
#include "Game/Events/ItemEvents.h"
#include "Game/Shop/ShopPivot.h"
#include "Systems/SoundSystem/GameSoundManager.h"
#include "Systems/SoundSystem/SoundEventsListener.h"
#include "Systems/SoundSystem/SoundState.h"
#include "Systems/SoundSystem/SoundZoneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/random/Random.h"
#include "engine/scenes/Templates.h"
#include "support/EngineFixture.h"

namespace {

using Engine::AudioSource;
using Engine::Vector3;
using SciptableObjects::AudioEvents::ScriptableFadingAudio;
using namespace Systems::SoundSystem;

// Drives zone-based background sound from player position to the calls recorded on audio sources.
// Zones list themselves with the zone manager when enabled; the player's per-frame update leads
// the sound manager to the zone at that position, and its type is passed to an ambient and an
// additive state machine. Each machine alternates between two sources so that one sound can rise
// while the other falls. Sounds built by Fading have fixed volume 0.8 and pitch 1, so the results
// do not depend on random draws. The last test covers one-off event sounds apart from the zones.
std::shared_ptr<ScriptableFadingAudio> Fading(const std::string& clip) {
    auto audio = std::make_shared<ScriptableFadingAudio>();
    audio->Clips = {Engine::MakeAudioClip(clip, 1.0f)};
    audio->Volume = {0.8f, 0.8f};
    audio->Pitch = {1.0f, 1.0f};
    audio->FadeSpeed = 4.0f;
    return audio;
}

// Only "Play" counts: one-shots and delayed plays are recorded under other names, so the sounds
// checked with this helper must have gone through a plain Play.
int Plays(const AudioSource* source, const std::string& clip) {
    int n = 0;
    for (const auto& call : source->Calls())
        if (call.what == "Play" && call.clip == clip) ++n;
    return n;
}

class SoundZones : public Testing::EngineFixture {
protected:
    // The zone manager exists before any zone, because zones register as they are enabled. The
    // additive machine gets only Ocean and Beach, which lets a test enter a zone whose type it
    // does not have.
    SoundZones() {
        Engine::Random::ClearScript();
        zones = Engine::SceneObject::Create("SoundZoneManager")->AddComponent<SoundZoneManager>();
        auto* sounds = Engine::SceneObject::Create("Sounds");
        ambient = MakeMachine("Ambient", {AmbientSoundType::Ocean, AmbientSoundType::Beach, AmbientSoundType::Jungle,
                                          AmbientSoundType::Meadow, AmbientSoundType::Underwater});
        additive = MakeMachine("Additive", {AmbientSoundType::Ocean, AmbientSoundType::Beach});
        manager = sounds->AddComponent<GameSoundManager>();
        manager->AmbientStateMachine = ambient;
        manager->AdditiveStateMachine = additive;
    }
    // The random script is global, and the replay test leaves its own in place, so it is cleared
    // here to keep it from reaching the next test.
    ~SoundZones() override { Engine::Random::ClearScript(); }

    // Clip names join the machine's name and the type, such as "AmbientBeach", so a recorded call
    // shows which machine played which state.
    SoundStateMachine* MakeMachine(const std::string& name, const std::vector<AmbientSoundType>& types) {
        auto* object = Engine::SceneObject::Create(name);
        auto* machine = object->AddComponent<SoundStateMachine>();
        machine->ActiveAudioSource = Engine::CreateChild(*object, name + "A")->AddComponent<AudioSource>();
        machine->LastAudioSource = Engine::CreateChild(*object, name + "B")->AddComponent<AudioSource>();
        for (AmbientSoundType type : types)
            machine->possibleStates.push_back({type, Fading(name + Engine::TypeRegistry::EnumName(type)), nullptr});
        return machine;
    }
    // The scale is the full size of the box: a size of 100 around 0 reaches from -50 to 50.
    // Position and scale must be set before ComputeBounds. The component is enabled earlier, when
    // it is added, so the zone is listed before its bounds are computed.
    SoundZone* Zone(const std::string& name, AmbientSoundType type, const Vector3& centre, const Vector3& size) {
        auto* object = Engine::SceneObject::Create(name);
        object->GetTransform().SetPosition(centre);
        object->GetTransform().SetLocalScale(size);
        auto* zone = object->AddComponent<SoundZone>();
        zone->Type = type;
        zone->ComputeBounds();
        return zone;
    }
    // A bare player whose body stands at `position`; it raises the player update every frame.
    void Player(const Vector3& position) {
        // The player is created once and only moved afterwards, so repeated calls do not leave
        // several players raising updates from different places.
        if (!player) player = Engine::SceneObject::Create("Player")->AddComponent<Game::Player::PlayerObject>();
        player->GetTransform().SetPosition(position);
    }
    // A machine has no current pair until its first state is set, and "none" stands for that case.
    static std::string TypeOf(const SoundStateMachine* machine) {
        const PairStateSound* pair = machine->CurrentPair();
        return pair ? Engine::TypeRegistry::EnumName(pair->Type) : "none";
    }
    static AudioSource* SourceOf(const SoundStateMachine* machine) {
        auto state = machine->CurrentState();
        return state ? state->AudioSource.Get() : nullptr;
    }

    SoundZoneManager* zones = nullptr;
    SoundStateMachine* ambient = nullptr;
    SoundStateMachine* additive = nullptr;
    GameSoundManager* manager = nullptr;
    Game::Player::PlayerObject* player = nullptr;
};

TEST_F(SoundZones, TheSmallestContainingZoneDecides) {
    auto* beach = Zone("HomeBeach", AmbientSoundType::Beach, {0, 0, 0}, {100, 20, 100});
    auto* jungle = Zone("HomeJungle", AmbientSoundType::Jungle, {20, 0, 20}, {40, 20, 40});
    auto* meadowA = Zone("MeadowA", AmbientSoundType::Meadow, {300, 0, 0}, {50, 20, 50});
    auto* meadowB = Zone("MeadowB", AmbientSoundType::Ocean, {310, 0, 0}, {50, 20, 50});
    auto* sea = Zone("Sea", AmbientSoundType::Ocean, {0, 0, 0}, {4000, 200, 4000});
    zones->AddZone(beach);  // already listed on enable: not twice
    EXPECT_EQ(zones->SoundZones.size(), 5u);

    struct Case {
        Vector3 at;
        SoundZone* expected;
        const char* why;
    };
    // The point (20, 0, 20) lies in the beach, jungle and sea boxes, and the jungle is the
    // smallest. At x = 305 the meadows overlap (275..325 and 285..335) with equal sizes, so
    // registration order decides. The sea ends at x = 2000, so 5000 finds nothing and returns
    // null.
    const Case cases[] = {
        {{20, 0, 20}, jungle, "a small jungle inside a large beach"},
        {{-30, 0, -30}, beach, "the beach outside the jungle"},
        {{305, 0, 0}, meadowA, "equal scales: the first registered"},
        {{1000, 0, 1000}, sea, "only the sea"},
        {{5000, 0, 0}, nullptr, "outside every zone"},
    };
    for (const Case& c : cases) EXPECT_EQ(zones->GetZone(c.at), c.expected) << c.why;
    // CheckZones returns every containing zone in registration order, not by size; choosing the
    // smallest is left to GetZone.
    EXPECT_EQ(zones->CheckZones({20, 0, 20}), (std::vector<SoundZone*>{beach, jungle, sea}));

    jungle->SetEnabled(false);  // a disabled zone stays listed
    EXPECT_EQ(zones->GetZone({20, 0, 20}), jungle);

    // An island unloaded: its zone is destroyed with its scene.
    runtime->DestroyImmediate(jungle->Owner());
    EXPECT_EQ(zones->GetZone({20, 0, 20}), beach);
    // Five zones less the destroyed jungle: the dead entry has left the list and is not merely
    // passed over.
    EXPECT_EQ(zones->SoundZones.size(), 4u);
    runtime->DestroyImmediate(meadowA->Owner());
    // With the first of the tied meadows gone, the second remains, still listed ahead of the sea.
    EXPECT_EQ(zones->CheckZones({305, 0, 0}), (std::vector<SoundZone*>{meadowB, sea}));
}

TEST_F(SoundZones, BothMachinesFollowThePlayerAndCrossFade) {
    Zone("HomeBeach", AmbientSoundType::Beach, {0, 0, 0}, {100, 20, 100});
    Zone("HomeJungle", AmbientSoundType::Jungle, {20, 0, 20}, {40, 20, 40});
    Zone("Sea", AmbientSoundType::Ocean, {0, 0, 0}, {4000, 200, 4000});
    Frame();  // both machines initialized: no sound yet, both sources silent
    EXPECT_EQ(TypeOf(ambient), "none");
    EXPECT_EQ(ambient->ActiveAudioSource->Volume(), 0.0f);
    EXPECT_EQ(ambient->LastAudioSource->Volume(), 0.0f);

    struct Step {
        Vector3 at;
        std::string ambientType, additiveType;
        bool ambientOnActive;
    };
    const Step steps[] = {
        {{-30, 0, -30}, "Beach", "Beach", true},  // the first state plays on the active source
        {{-35, 0, -30}, "Beach", "Beach", true},  // the same type again: nothing restarts
        {{20, 0, 20}, "Jungle", "Beach", false},  // the additive machine has no jungle: it stays
        {{500, 0, 0}, "Ocean", "Ocean", true},    // the sources alternate
        {{9000, 0, 0}, "Ocean", "Ocean", true},   // outside every zone the last type keeps playing
    };
    Player(steps[0].at);
    for (const Step& s : steps) {
        // Calls on both sources are added up before the move, because a restart could land on
        // either one.
        const int plays =
            static_cast<int>(ambient->ActiveAudioSource->Calls().size() + ambient->LastAudioSource->Calls().size());
        const std::string before = TypeOf(ambient);
        Player(s.at);
        Frames(3);
        EXPECT_EQ(TypeOf(ambient), s.ambientType) << s.at.ToString();
        EXPECT_EQ(TypeOf(additive), s.additiveType) << s.at.ToString();
        // Only a real change swaps sources: Beach on the active one, Jungle on the last one, Ocean
        // back on the active one. The additive machine keeps Beach through the jungle step and so
        // makes one switch fewer.
        EXPECT_EQ(SourceOf(ambient),
                  s.ambientOnActive ? ambient->ActiveAudioSource.Get() : ambient->LastAudioSource.Get())
            << s.at.ToString();
        if (before == s.ambientType) {
            EXPECT_EQ(
                static_cast<int>(ambient->ActiveAudioSource->Calls().size() + ambient->LastAudioSource->Calls().size()),
                plays)
                << "no restart at " << s.at.ToString();
        }
    }
    EXPECT_EQ(Plays(ambient->ActiveAudioSource.Get(), "AmbientBeach"), 1);
    EXPECT_EQ(Plays(ambient->LastAudioSource.Get(), "AmbientJungle"), 1);

    // The cross-fade: the new sound keeps its volume on the source the jungle left a moment ago (that
    // fade-out is stopped), the old one falls to silence.
    Player({-30, 0, -30});
    // Ocean was on the active source, so Beach now takes the last one. After about a second it
    // must be near 0.8 there, with Ocean almost silent on the other. The margin of 0.06 allows for
    // a fade that stops just short of its target.
    Frames(60);
    EXPECT_NEAR(ambient->LastAudioSource->Volume(), 0.8f, 0.06f);
    EXPECT_LT(ambient->ActiveAudioSource->Volume(), 0.06f);
}

// The first request is used up by the setup: it builds the five states but does not enter Beach. A
// caller has to ask again, as the second SetState does.
TEST_F(SoundZones, AMachineNotYetInitializedOnlyWarnsAndInitializes) {
    ambient->SetState(AmbientSoundType::Beach);
    EXPECT_TRUE(log.Has(Engine::LogLevel::Warning, "finiteStateMachine == null."));
    EXPECT_EQ(TypeOf(ambient), "none");
    EXPECT_EQ(ambient->_soundsStates.size(), 5u);
    ambient->SetState(AmbientSoundType::Beach);
    EXPECT_EQ(TypeOf(ambient), "Beach");
}

TEST_F(SoundZones, TheAdditiveSoundReplaysOnlyWhenStoppedAndAfterTheDelay) {
    Zone("HomeBeach", AmbientSoundType::Beach, {0, 0, 0}, {100, 20, 100});
    Player({0, 0, 0});
    Frame(0.1f);  // t 0.1: Beach entered, its 1 s clip plays
    AudioSource* source = additive->ActiveAudioSource.Get();
    ASSERT_EQ(Plays(source, "AdditiveBeach"), 1);
    // Scripted after Beach has been entered, so that entering it cannot use up the value.
    Engine::Random::Script({1.0f});  // the next delay: 5 s
    struct Check {
        float until;  // game time
        int plays;
        const char* why;
    };
    // The clip started at 0.1 ends at about 1.1, but the first delay holds the replay back until
    // just after 2.0. From there the 5 s delay runs to just after 7.0, so 6.9 still counts two
    // plays and 7.4 counts three.
    const Check checks[] = {
        {0.9f, 1, "still playing"},
        {1.9f, 1, "stopped, but not more than 2 s since the last replay time"},
        {2.2f, 2, "stopped and past the delay"},
        {6.9f, 2, "the new delay is 5 s"},
        {7.4f, 3, "past the new delay"},
    };
    float now = 0.1f;
    for (const Check& c : checks) {
        // The small allowance keeps float rounding from dropping the step that lands on the check
        // time; 0.1 plus sixteen steps of 0.05 should count as 0.9.
        while (now + 0.05f <= c.until + 1e-4f) {
            Frame(0.05f);
            now += 0.05f;
        }
        EXPECT_EQ(Plays(source, "AdditiveBeach"), c.plays) << c.why << " at " << now;
    }
}

TEST_F(SoundZones, EventSoundsPlayOnTheListenersSource) {
    auto* object = Engine::SceneObject::Create("SoundEvents");
    auto* source = object->AddComponent<AudioSource>();
    auto* listener = object->AddComponent<SoundEventsListener>();
    // The source was added to the object first, so Reset can find it there; the next line confirms
    // that it did.
    listener->Reset();
    ASSERT_EQ(listener->_source.Get(), source);
    auto sound = [](const std::string& clip) {
        auto audio = std::make_shared<SciptableObjects::AudioEvents::ScriptableAudioRandom>();
        audio->Clips = {Engine::MakeAudioClip(clip, 0.5f)};
        return audio;
    };
    listener->_chewAudio = sound("chew");
    listener->_swallowSound = sound("swallow");
    listener->_equipSound = sound("equip");
    listener->_shopAudioClip = Engine::MakeAudioClip("shop", 1.0f);
    listener->_playerLevelUpClip = Engine::MakeAudioClip("levelup", 1.0f);

    struct Food {
        int food, water;
        const char* expected;
    };
    // Any water makes it a drink: with 10 of each, the swallow sound plays and not the chew.
    for (const Food& f : {Food{20, 0, "chew"}, Food{0, 25, "swallow"}, Food{10, 10, "swallow"}}) {
        auto row = std::make_shared<Game::DataBase::Classes::Food>();
        row->SetFoodRegen(f.food);
        row->SetWaterRegen(f.water);
        source->ClearCalls();
        listener->OnConsumeItem(Game::Events::ItemEvents::ConsumeItemEvent(row));
        EXPECT_EQ(Plays(source, f.expected), 1) << "food " << f.food << " water " << f.water;
    }
    source->ClearCalls();
    // An event without a row must be harmless: a warning in the log and no sound.
    listener->OnConsumeItem(Game::Events::ItemEvents::ConsumeItemEvent(nullptr));
    EXPECT_TRUE(source->Calls().empty());
    EXPECT_TRUE(log.Has(Engine::LogLevel::Warning, "without its food row"));

    // Only equipping is audible; the false call must leave the list empty before the true call is
    // counted.
    listener->OnEquip(false);
    EXPECT_TRUE(source->Calls().empty());
    listener->OnEquip(true);
    EXPECT_EQ(Plays(source, "equip"), 1);

    source->ClearCalls();
    // The level-up goes through the static event, which proves the subscription, while the shop
    // handler is called directly. Both use plain clips and play as one-shots, so the second does
    // not cut off the first.
    Game::Player::PlayerLevelManager::OnLevelUp().Raise(3.0f);
    listener->OnShopActivate(ShopPivot{});
    ASSERT_EQ(source->Calls().size(), 2u);
    EXPECT_EQ(source->Calls()[0].what + " " + source->Calls()[0].clip, "PlayOneShot levelup");
    EXPECT_EQ(source->Calls()[1].what + " " + source->Calls()[1].clip, "PlayOneShot shop");

    // The event is static and outlives the listener, so deactivating the object has to detach the
    // handler; the second raise must leave no call.
    object->SetActive(false);  // unsubscribed
    source->ClearCalls();
    Game::Player::PlayerLevelManager::OnLevelUp().Raise(4.0f);
    EXPECT_TRUE(source->Calls().empty());
}

}  // namespace
