/*
 * Moves the playback clocks of enabled audio sources forward at the end of a frame. A source joins
 * the shared list in OnEnable and leaves it in OnDisable or its destructor; the driver runs Pass,
 * which hands the unscaled frame time to Advance. The play methods log the call and set flags,
 * position and delay, while Advance turns elapsed time into progress, loops and endings. The
 * listener's pause flag and volume live beside the source list, and Bind can reset all three
 * together.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/FrameDriver.h"
#include "engine/log/Debug.h"
#include "engine/math/Mathf.h"

namespace Engine {

namespace {
struct AudioState {
    std::vector<AudioSource*> sources;
    bool paused = false;
    float volume = 1.0f;
};
AudioState& State() {
    static AudioState s;
    return s;
}
void Pass() {
    if (State().paused) return;
    float dt = Runtime::Current().Time().unscaledDeltaTime;
    // Looping over a copy keeps the iteration valid if the shared list changes meanwhile, and the
    // lookup skips a pointer that has left the list since the copy was taken.
    for (AudioSource* s : std::vector<AudioSource*>(State().sources))
        if (std::find(State().sources.begin(), State().sources.end(), s) != State().sources.end()) s->Advance(dt);
}
FrameDriver& Driver() {
    static FrameDriver d(FramePhase::EndOfFrame, [] { Pass(); });
    return d;
}
void Bind() {
    // A true result from the driver's Bind empties the source list, lifts the pause and puts the
    // volume back to 1.
    if (Driver().Bind()) State() = AudioState{};
}
std::string ClipName(const AudioClipPtr& c) { return c ? c->name : std::string(); }
}  // namespace

bool AudioListener::Paused() {
    Bind();
    return State().paused;
}
void AudioListener::SetPause(bool paused) {
    Bind();
    State().paused = paused;
}
float AudioListener::Volume() {
    Bind();
    return State().volume;
}
void AudioListener::SetVolume(float v) {
    Bind();
    State().volume = Mathf::Clamp01(v);
}

void AudioSource::OnEnable() {
    Bind();
    if (std::find(State().sources.begin(), State().sources.end(), this) == State().sources.end())
        State().sources.push_back(this);
}

void AudioSource::OnDisable() {
    // A disabled source stops.
    playing_ = false;
    paused_ = false;
    oneShots_.clear();
    std::erase(State().sources, this);
}

AudioSource::~AudioSource() { std::erase(State().sources, this); }

void AudioSource::SetVolume(float v) { volume_ = Mathf::Clamp01(v); }

void AudioSource::SetPlaybackTime(float t) {
    float len = clip_ ? clip_->length : 0.0f;
    // Without a clip just negative times are clamped, to 0; with a 5 second clip, 7 becomes 5.
    if (t < 0.0f || (clip_ && t > len)) {
        Debug::LogWarning("[Audio] playback time " + std::to_string(t) + " is outside the clip; clamped", this);
        t = Mathf::Clamp(t, 0.0f, len);
    }
    time_ = t;
}

void AudioSource::Play() {
    calls_.push_back({"Play", ClipName(clip_), 0.0f});
    if (!IsActiveAndEnabled()) {
        Debug::LogWarning("[Audio] cannot play a disabled audio source", this);
        return;
    }
    if (!clip_) return;
    // A source that is already running restarts; a paused one resumes where it was, and a stopped
    // one starts from its current position.
    if (playing_ && !paused_) time_ = 0.0f;
    playing_ = true;
    paused_ = false;
    delayLeft_ = 0.0f;
}

void AudioSource::PlayDelayed(float seconds) {
    calls_.push_back({"PlayDelayed", ClipName(clip_), seconds});
    if (!IsActiveAndEnabled()) {
        Debug::LogWarning("[Audio] cannot play a disabled audio source", this);
        return;
    }
    if (!clip_) return;
    playing_ = true;
    paused_ = false;
    time_ = 0.0f;
    delayLeft_ = std::max(0.0f, seconds);
}

void AudioSource::Pause() {
    calls_.push_back({"Pause", ClipName(clip_), 0.0f});
    if (playing_) paused_ = true;
}

void AudioSource::UnPause() {
    calls_.push_back({"UnPause", ClipName(clip_), 0.0f});
    paused_ = false;
}

void AudioSource::Stop() {
    calls_.push_back({"Stop", ClipName(clip_), 0.0f});
    playing_ = false;
    paused_ = false;
    time_ = 0.0f;
    oneShots_.clear();
}

void AudioSource::PlayOneShot(const AudioClipPtr& clip, float volumeScale) {
    calls_.push_back({"PlayOneShot", ClipName(clip), volumeScale});
    if (!clip) {
        Debug::LogWarning("[Audio] PlayOneShot was called with no clip", this);
        return;
    }
    if (!IsActiveAndEnabled()) {
        Debug::LogWarning("[Audio] cannot play a disabled audio source", this);
        return;
    }
    oneShots_.push_back(OneShot{clip, clip->length});
}

bool AudioSource::IsPlaying() const { return (playing_ && !paused_) || !oneShots_.empty(); }

void AudioSource::Advance(float seconds) {
    float rate = std::fabs(pitch_);
    // One-shots run down before the pause check below, so Pause does not hold them. The rate is
    // the pitch without its sign, so a pitch of 0 freezes them.
    for (auto& o : oneShots_) o.left -= seconds * rate;
    std::erase_if(oneShots_, [](const OneShot& o) { return o.left <= 1e-5f; });
    if (!playing_ || paused_) return;
    if (delayLeft_ > 0.0f) {
        delayLeft_ -= seconds;
        if (delayLeft_ > 0.0f) return;
        // The part of the frame past the delay goes to the clip: 0.1 s left and a 0.25 s frame
        // give 0.15 s of playback.
        seconds = -delayLeft_;
        delayLeft_ = 0.0f;
    }
    float len = clip_ ? clip_->length : 0.0f;
    time_ += seconds * rate;
    if (time_ + 1e-5f < len) return;  // tolerance for summed frame times
    if (loop_ && len > 0.0f) {
        // Keeps the overshoot: 2.3 s in a 2 s clip continues at 0.3 s.
        time_ = std::fmod(time_, len);
    } else {
        playing_ = false;
        time_ = 0.0f;
    }
}

}  // namespace Engine
