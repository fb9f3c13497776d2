/*
 * Steps frames by hand and checks when an `AudioSource` stops playing, where it is in its clip and
 * which calls it has recorded. Each test gets a fresh source with a clip one second long, so ten
 * frames of 0.1 play it through at normal pitch.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"
#include "engine/time/Time.h"
#include "support/EngineFixture.h"

using namespace Engine;

namespace {

class AudioSourceTest : public Testing::EngineFixture {
protected:
    AudioSourceTest() {
        source = SceneObject::Create("Track")->AddComponent<AudioSource>();
        source->SetClip(MakeAudioClip("Ambient", 1.0f));
    }
    AudioSource* source;
};

TEST_F(AudioSourceTest, PlayingEndsAfterTheClipLengthOnRealTime) {
    Time::SetScale(0.0f);  // audio ignores the time scale
    source->Play();
    Frames(9, 0.1f);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_NEAR(source->PlaybackTime(), 0.9f, 1e-4f);
    Frame(0.1f);
    EXPECT_FALSE(source->IsPlaying());
    // At double pitch the clip lasts half as long: 5 frames of 0.1 cover the full second.
    source->SetPitch(2.0f);
    source->Play();
    Frames(5, 0.1f);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, LoopDelayPauseAndGlobalPause) {
    source->SetLoop(true);
    source->Play();
    Frames(25, 0.1f);
    EXPECT_TRUE(source->IsPlaying());
    // 2.5 seconds of a looping one-second clip is two rounds and a half.
    EXPECT_NEAR(source->PlaybackTime(), 0.5f, 1e-3f);
    source->Stop();
    source->SetLoop(false);
    source->PlayDelayed(0.5f);
    // 0.5 of the 1.4 seconds is delay, so 0.1 of the clip is left for after the pauses.
    Frames(14, 0.1f);
    EXPECT_TRUE(source->IsPlaying());
    source->Pause();
    EXPECT_FALSE(source->IsPlaying());
    Frames(10, 0.1f);
    source->UnPause();
    EXPECT_TRUE(source->IsPlaying());
    AudioListener::SetPause(true);
    Frames(10, 0.1f);
    EXPECT_TRUE(source->IsPlaying());  // frozen
    AudioListener::SetPause(false);
    Frames(2, 0.1f);
    EXPECT_FALSE(source->IsPlaying());
    ASSERT_GE(source->Calls().size(), 5u);
    // Changes of the loop flag are not recorded: the calls so far are Play, Stop, PlayDelayed.
    EXPECT_EQ(source->Calls()[2].what, "PlayDelayed");
    EXPECT_FLOAT_EQ(source->Calls()[2].value, 0.5f);
}

TEST_F(AudioSourceTest, OneShotsPlayForTheirOwnLength) {
    source->PlayOneShot(MakeAudioClip("Chew", 0.3f), 0.5f);
    EXPECT_TRUE(source->IsPlaying());
    Frames(3, 0.1f);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(source->Calls().back().clip, "Chew");
    EXPECT_FLOAT_EQ(source->Calls().back().value, 0.5f);
    source->PlayOneShot(nullptr);
    EXPECT_TRUE(log.Has(LogLevel::Warning, "PlayOneShot was called with no clip"));
}

}  // namespace
