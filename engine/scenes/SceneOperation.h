#pragma once
// One scene load or unload in progress, handed out by the scene manager and advanced by it once per frame
// (in the end-of-frame phase).
#include <string>

#include "engine/core/AsyncOperation.h"

namespace Engine {

enum class LoadSceneMode { Single = 0, Additive = 1 };

class SceneOperation : public AsyncOperation {
public:
    bool IsDone() const override { return done_; }
    // Loads move from 0 to 0.9 over their load frames, wait there while activation is not allowed, and
    // reach 1 when the scene has been built. Unloads go from 0 to 1 in one step.
    float Progress() const override { return progress_; }

    // A load with activation not allowed stops at 0.9 until it is allowed again.
    bool AllowActivation() const { return allowActivation_; }
    void SetAllowActivation(bool value) { allowActivation_ = value; }

    // Set when the operation completed without doing its work (unknown scene, builder failure, ...).
    bool HasError() const { return !error_.empty(); }
    const std::string& Error() const { return error_; }

    const std::string& SceneName() const { return sceneName_; }
    LoadSceneMode Mode() const { return mode_; }
    bool IsUnload() const { return unload_; }

private:
    friend class SceneManager;
    void Finish(float progress) {
        done_ = true;
        progress_ = progress;
        RaiseCompleted();
    }

    std::string sceneName_;
    LoadSceneMode mode_ = LoadSceneMode::Single;
    bool unload_ = false;
    bool immediate_ = false;  // a plain LoadScene: applied at the first end of frame, never handed out
    int buildIndex_ = -1;
    int frames_ = 1;  // frames until the load reaches 0.9
    int ticks_ = 0;
    int sceneHandle_ = 0;  // unloads: the scene to unload
    long long seq_ = 0;    // request order
    bool done_ = false;
    bool allowActivation_ = true;
    float progress_ = 0.0f;
    std::string error_;
};

}  // namespace Engine
