#pragma once
// Recording audio stand-ins: nothing is heard. A source plays a clip for the clip's length (over
// pitch) on unscaled frame time and then stops playing unless it loops. Sources advance in the
// frame's EndOfFrame phase. One-shots count as playing until their own length has passed.
// The global pause (AudioListener::SetPause) freezes every source; a frozen source still reports
// that it is playing.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace Engine {

struct AudioClip {
    std::string name;
    float length = 0.0f;  // seconds
};
using AudioClipPtr = std::shared_ptr<const AudioClip>;

inline AudioClipPtr MakeAudioClip(std::string name, float length) {
    return std::make_shared<const AudioClip>(AudioClip{std::move(name), length});
}

class AudioSource : public Component {
public:
    struct Call {
        std::string what;  // "Play", "PlayDelayed", "Pause", "UnPause", "Stop", "PlayOneShot"
        std::string clip;
        float value = 0.0f;  // delay or volume scale
    };

    const AudioClipPtr& Clip() const { return clip_; }
    void SetClip(AudioClipPtr clip) { clip_ = std::move(clip); }
    float Volume() const { return volume_; }
    void SetVolume(float v);
    float Pitch() const { return pitch_; }
    void SetPitch(float p) { pitch_ = p; }
    // Playback position in seconds.
    float PlaybackTime() const { return time_; }
    void SetPlaybackTime(float t);
    bool Loop() const { return loop_; }
    void SetLoop(bool v) { loop_ = v; }
    bool Mute() const { return mute_; }
    void SetMute(bool v) { mute_ = v; }

    void Play();
    void PlayDelayed(float seconds);
    void Pause();
    void UnPause();
    void Stop();
    void PlayOneShot(const AudioClipPtr& clip, float volumeScale = 1.0f);
    bool IsPlaying() const;
    bool IsPaused() const { return paused_; }

    const std::vector<Call>& Calls() const { return calls_; }
    void ClearCalls() { calls_.clear(); }

    void OnEnable() override;
    void OnDisable() override;
    ~AudioSource() override;

    // Moves playback on by real seconds (the audio pass calls it).
    void Advance(float seconds);

private:
    struct OneShot {
        AudioClipPtr clip;
        float left;
    };
    AudioClipPtr clip_;
    float volume_ = 1.0f;
    float pitch_ = 1.0f;
    float time_ = 0.0f;
    bool loop_ = false;
    bool mute_ = false;
    bool playing_ = false;
    bool paused_ = false;
    float delayLeft_ = 0.0f;
    std::vector<OneShot> oneShots_;
    std::vector<Call> calls_;
};

class AudioListener {
public:
    static bool Paused();
    static void SetPause(bool paused);
    static float Volume();
    static void SetVolume(float v);
};

}  // namespace Engine
