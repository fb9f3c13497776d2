// Sound assets playing themselves on a source, their fades and pitch steps, muting, and the three-part
// track.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"
#include "engine/random/Random.h"
#include "CommonCode/Scriptable/AudioEvents/AudioManager.h"
#include "CommonCode/Scriptable/AudioEvents/AudioTrack.h"
#include "CommonCode/Scriptable/AudioEvents/ScriptableAudio.h"
#include "CommonCode/Scriptable/AudioEvents/ScriptableAudioRandom.h"
#include "CommonCode/Scriptable/AudioEvents/ScriptableFadingAudio.h"
#include "CommonCode/Scriptable/AudioEvents/ScriptablePichedAudio.h"
#include "support/EngineFixture.h"

namespace {

using Engine::AudioSource;
using Engine::LogLevel;
using Patterns::RangedFloat::RangedFloat;
using namespace SciptableObjects::AudioEvents;

// Exercises sound assets by reading back what they did to an AudioSource: its recorded calls,
// clip, volume, pitch and playback time. CallNames flattens the call list into "what clip"
// strings, so one comparison covers both the kind and the order of calls; a call without a clip,
// such as Pause, leaves a trailing space. Fades and the three-part track need frames to advance,
// so those tests step time with Frame and Frames. Random sounds are pinned either by zero-width
// ranges or by scripted draws.
std::vector<std::string> CallNames(const AudioSource& source) {
    std::vector<std::string> out;
    for (const auto& call : source.Calls()) out.push_back(call.what + " " + call.clip);
    return out;
}

// Each test gets a new speaker and two one-second clips whose names, "hit" and "hit2", identify
// them in the call list.
class SoundAssetsTest : public Testing::EngineFixture {
protected:
    SoundAssetsTest() {
        source = Engine::SceneObject::Create("Speaker")->AddComponent<AudioSource>();
        clipA = Engine::MakeAudioClip("hit", 1.0f);
        clipB = Engine::MakeAudioClip("hit2", 1.0f);
    }
    AudioSource* source = nullptr;
    Engine::AudioClipPtr clipA, clipB;
};

TEST_F(SoundAssetsTest, AFixedSoundPlaysAsAOneShotAndNothingWithoutAClipOrVolume) {
    ScriptableAudio sound("Chop");
    sound._clip = clipA;
    sound._volume = 0.7f;
    sound._pitch = 1.3f;
    sound.Play(source);
    EXPECT_EQ(CallNames(*source), (std::vector<std::string>{"Pause ", "PlayOneShot hit"}));
    EXPECT_EQ(source->Clip(), clipA);
    EXPECT_FLOAT_EQ(source->Volume(), 0.7f);
    EXPECT_FLOAT_EQ(source->Pitch(), 1.3f);
    // For a fixed sound the argument is the pitch itself, so 0.5 replaces 1.3. The random sound
    // treats the same argument as a share of its range.
    sound.PlayPitch(source, 0.5f);
    EXPECT_FLOAT_EQ(source->Pitch(), 0.5f);

    // The earlier calls are dropped so that an empty list proves both silent cases: zero volume
    // with a clip, then full volume without one.
    source->ClearCalls();
    sound._volume = 0.0f;
    sound.Play(source);
    sound._volume = 1.0f;
    sound._clip = nullptr;
    sound.Play(source);
    EXPECT_TRUE(source->Calls().empty());

    sound._clip = clipA;
    sound.Play(nullptr);
    EXPECT_TRUE(log.Has(LogLevel::Error, "[ScriptableAudio] Chop: no audio source to play on"));
}

// With equal ends the ranges leave nothing to chance, so the values can be compared without
// scripting the generator.
TEST_F(SoundAssetsTest, ARandomSoundWithZeroWidthRangesPlaysAtExactlyThoseValues) {
    ScriptableAudioRandom sound("Steps");
    sound.Clips = {clipA};
    sound.Volume = RangedFloat(0.4f, 0.4f);
    sound.Pitch = RangedFloat(1.2f, 1.2f);
    sound.StartTimeCutted = 0.3f;
    sound.Play(source);
    EXPECT_EQ(CallNames(*source), (std::vector<std::string>{"Pause ", "Play hit"}));
    EXPECT_FLOAT_EQ(source->Volume(), 0.4f);
    EXPECT_FLOAT_EQ(source->Pitch(), 1.2f);
    EXPECT_FLOAT_EQ(source->PlaybackTime(), 0.3f);
    EXPECT_TRUE(source->IsPlaying());

    // The clip is drawn first, then the volume, then the pitch.
    sound.Clips = {clipA, clipB};
    sound.Volume = RangedFloat(0.0f, 1.0f);
    sound.Pitch = RangedFloat(1.0f, 2.0f);
    // The integer 1 picks the second clip. The floats are used in order: 0.25 of 0..1 gives volume
    // 0.25, and 0.5 of 1..2 gives pitch 1.5. Drawing pitch first would give 1.25 and a volume of
    // 0.5, so the checks pin the order.
    Engine::Random::ScriptInts({1});
    Engine::Random::Script({0.25f, 0.5f});
    sound.Play(source);
    EXPECT_EQ(source->Clip(), clipB);
    EXPECT_FLOAT_EQ(source->Volume(), 0.25f);
    EXPECT_FLOAT_EQ(source->Pitch(), 1.5f);
    Engine::Random::ClearScript();

    // Muted, or without clips: nothing.
    source->ClearCalls();
    sound.Mute = true;
    sound.Play(source);
    // Mute is lifted before the clips are cleared, so the empty list alone has to keep the next
    // three calls silent.
    sound.Mute = false;
    sound.Clips.clear();
    sound.Play(source);
    sound.PlayPitch(source, 0.5f);
    sound.Play(source, 1.0f);
    EXPECT_TRUE(source->Calls().empty());
}

TEST_F(SoundAssetsTest, PlayPitchTakesItsShareOfThePitchRangeClamped) {
    ScriptableAudioRandom sound("Hits");
    sound.Clips = {clipA};
    sound.Pitch = RangedFloat(0.8f, 1.4f);
    // The share is clamped to 0..1 and then applied to the range: 0.5 gives 0.8 + 0.5 * 0.6 = 1.1,
    // while 1.7 counts as 1 and gives 1.4.
    const std::vector<std::pair<float, float>> cases = {{1.7f, 1.4f}, {-1.0f, 0.8f}, {0.5f, 1.1f}, {0.0f, 0.8f}};
    for (auto [percents, pitch] : cases) {
        sound.PlayPitch(source, percents);
        EXPECT_FLOAT_EQ(source->Pitch(), pitch) << percents;
    }
}

TEST_F(SoundAssetsTest, ADelayedPlayTakesTheFirstClipWithoutPausingOrAnOffset) {
    ScriptableAudioRandom sound("Wave");
    sound.Clips = {clipA, clipB};
    sound.StartTimeCutted = 0.5f;
    sound.Play(source, 2.0f);
    ASSERT_EQ(source->Calls().size(), 1u);
    EXPECT_EQ(source->Calls()[0].what, "PlayDelayed");
    EXPECT_EQ(source->Calls()[0].clip, "hit");
    EXPECT_FLOAT_EQ(source->Calls()[0].value, 2.0f);
    EXPECT_FLOAT_EQ(source->PlaybackTime(), 0.0f);
    // Volume and pitch keep the asset's default ranges here, so only their bounds can be checked.
    EXPECT_GE(source->Volume(), 0.9f);
    EXPECT_GE(source->Pitch(), 0.9f);
    EXPECT_LE(source->Pitch(), 1.1f);
}

TEST_F(SoundAssetsTest, APitchedSoundRisesWithItsInputStepAndKeepsTheSourceVolume) {
    ScriptablePichedAudio sound("Combo");
    // A step is worth 0.08 and the result stops at 0.4 either way, so -2 gives -0.16 and 9 gives
    // 0.4 instead of 0.72. The inputs run on one asset, which shows that a call replaces the extra
    // pitch and does not add to it.
    const std::vector<std::pair<int, float>> steps = {{9, 0.4f}, {-2, -0.16f}, {-9, -0.4f}, {1, 0.08f}, {0, 0.0f}};
    for (auto [input, extra] : steps) {
        sound.UpdatePitch(input);
        EXPECT_NEAR(sound.ExtraPitch, extra, 1e-6f) << input;
    }

    sound.Clips = {clipA};
    sound.Pitch = RangedFloat(1.0f, 1.0f);
    sound.Volume = RangedFloat(0.6f, 0.6f);
    sound.StartTimeCutted = 0.2f;
    // Three steps add 0.24 to the base pitch of 1.0, hence the 1.24 below. The asset's volume of
    // 0.6 travels with the one-shot call, so the source keeps its own 0.9.
    sound.UpdatePitch(3);
    source->SetVolume(0.9f);
    sound.Play(source);
    EXPECT_EQ(CallNames(*source), (std::vector<std::string>{"PlayOneShot hit"}));
    EXPECT_FLOAT_EQ(source->Calls()[0].value, 0.6f);
    EXPECT_NEAR(source->Pitch(), 1.24f, 1e-6f);
    EXPECT_FLOAT_EQ(source->Volume(), 0.9f);
    EXPECT_FLOAT_EQ(source->PlaybackTime(), 0.2f);
}

// The volume must come to rest above 0.04 and at or below 0.05, so code that needs true silence
// cannot rely on this overload to reach zero.
TEST_F(SoundAssetsTest, AGeometricFadeStopsNearItsTargetWithoutReachingIt) {
    ScriptableFadingAudio sound("Ambient");
    source->SetVolume(1.0f);
    Frame();
    sound.Fade(0.0f, source, source);
    Frames(400);
    EXPECT_FALSE(sound.RunningFade().IsRunning());
    EXPECT_LE(source->Volume(), 0.05f);
    EXPECT_GT(source->Volume(), 0.04f) << "one step past the threshold at most, never set to the target";
}

TEST_F(SoundAssetsTest, ALinearFadeTakesOneOverItsSpeedAndEndsExactlyOnTheTarget) {
    ScriptableFadingAudio sound("Ambient");
    // At speed 2 the full fade lasts half a second, which is 30 of the fixture's frames. The
    // checks fall at 15 frames (half volume), 29 (still audible) and 33 (exactly zero).
    sound.FadeSpeed = 2.0f;
    Frame();
    sound.Fade(1.0f, 0.0f, source, source);
    EXPECT_FLOAT_EQ(source->Volume(), 1.0f);
    Frames(15);  // a quarter of a second
    EXPECT_NEAR(source->Volume(), 0.5f, 0.01f);
    Frames(14);
    EXPECT_GT(source->Volume(), 0.0f);
    Frames(4);
    EXPECT_EQ(source->Volume(), 0.0f);
    EXPECT_FALSE(sound.RunningFade().IsRunning());
}

TEST_F(SoundAssetsTest, ASecondFadeOfOneAssetStopsTheFirstOnAnotherSource) {
    auto* other = Engine::SceneObject::Create("Other speaker")->AddComponent<AudioSource>();
    ScriptableFadingAudio sound("Ambient");
    // A frame has to pass first: the fade takes its first step inside the call, and the volume is
    // expected to drop before another frame runs.
    Frame();
    sound.Fade(0.0f, source, source);
    const float left = source->Volume();
    EXPECT_LT(left, 1.0f) << "the first step runs at once";
    sound.Fade(0.0f, other, other);
    Frames(20);
    // The first source stays frozen where its fade was cut, neither finishing nor returning to
    // full volume, because one asset drives one fade at a time.
    EXPECT_EQ(source->Volume(), left);
    EXPECT_LT(other->Volume(), 0.8f);
}

TEST_F(SoundAssetsTest, AudioManagerMutesEveryListedAsset) {
    auto manager = Engine::SceneObject::Create("Audio")->AddComponent<AudioManager>();
    auto a = std::make_shared<ScriptableAudioRandom>("A");
    auto b = std::make_shared<ScriptableFadingAudio>("B");
    // The null entry sits between the two assets, so b is muted only if the loop skips the gap and
    // carries on.
    manager->AudioEvents = {a, nullptr, b};
    manager->Mute(true);
    EXPECT_TRUE(a->Mute);
    EXPECT_TRUE(b->Mute);
    manager->Mute(false);
    EXPECT_FALSE(a->Mute);
}

TEST_F(SoundAssetsTest, ATrackPlaysInLoopAndOutOnceEachThenStops) {
    Engine::SceneObject* holder = Engine::SceneObject::Create("Track");
    // The holder is inactive while the fields are filled in, so PlayOnAwake and the clips are
    // already set when activation starts the track.
    holder->SetActive(false);
    auto* track = holder->AddComponent<AudioTrack>();
    track->Source = source;
    track->In = Engine::MakeAudioClip("in", 0.1f);
    track->Loop = Engine::MakeAudioClip("loop", 0.1f);
    track->Out = Engine::MakeAudioClip("out", 0.1f);
    track->PlayOnAwake = true;
    holder->SetActive(true);
    EXPECT_EQ(track->State, AudioTrackState::In);

    std::vector<AudioTrackState> states{track->State};
    // Three clips of 0.1 s need about 18 frames, so 40 leave room for the switches. Only changes
    // of state are recorded, which makes the list independent of how many frames a part takes.
    for (int i = 0; i < 40; ++i) {
        Frame();
        if (states.back() != track->State) states.push_back(track->State);
    }
    EXPECT_EQ(states, (std::vector<AudioTrackState>{AudioTrackState::In, AudioTrackState::Loop, AudioTrackState::Out,
                                                    AudioTrackState::Off}));
    EXPECT_EQ(CallNames(*source), (std::vector<std::string>{"Play in", "Play loop", "Play out"}));

    track->Play();  // starts over
    EXPECT_EQ(track->State, AudioTrackState::In);

    // Without a source, Play logs an error and leaves the state as the previous Play set it.
    track->Source = nullptr;
    track->Play();
    EXPECT_EQ(track->State, AudioTrackState::In);
    EXPECT_TRUE(log.Has(LogLevel::Error, "[AudioTrack] Track: no audio source"));
}

}  // namespace
