#pragma once
// Receives the loader's mean progress and passes it on.
#include "engine/events/Event.h"

namespace Packages::SceneLoader {

struct LoadingProgress {
    float Progress = 0.0f;
};

class LoadingProgressHandler {
public:
    // Stores the value and raises OnProgressUpdated with it.
    void Report(LoadingProgress value) {
        _progress = value.Progress;
        OnProgressUpdated.Raise(_progress);
    }
    float Progress() const { return _progress; }

    Engine::Event<float> OnProgressUpdated;

private:
    float _progress = 0.0f;
};

}  // namespace Packages::SceneLoader
