#pragma once
// The world-space progress display of an object (a farm plot's growth, a workbench's craft): a copy of
// a SimpleWorldCanvas template from the object pool, parented to the object.
//
// - Initialize(): IsInitialized; a copy of _canvasPrefab (when unset, the template "SimpleWorldCanvas"
//   of Engine::Templates, taken once) at the object's position, no rotation, parented to it, seen
//   through the main camera. Callers initialize once (check IsInitialized() first). Without a template
//   an error is logged and nothing shows.
// - SetActive(state): shows or hides the copy; nothing before Initialize.
// - Progress(span, totalTime): text = the span's "c" text cut before its first "." (00:01:30), fill =
//   1 - span seconds / totalTime. Progress(fraction): the fill only.
// - GameCanvas(): the copy's canvas (SetText replaces its text), none before Initialize.
#include <string>

#include "Game/WorldCanvases/SimpleWorldCanvas.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/text/DateTime.h"

namespace Game::Interaction::GameInteractables {

class WorldCanvasProgress : public Engine::Component {
public:
    static constexpr const char* CanvasTemplate = "SimpleWorldCanvas";

    Engine::Ref<Engine::SceneObject> _canvasPrefab;  // scene data

    bool IsInitialized() const { return isInitialized_; }
    void Initialize();
    void SetActive(bool state);
    void Progress(Engine::TimeSpan span, float totalTime);
    void Progress(float fraction);
    Game::SimpleWorldCanvas* GameCanvas() const { return _gameCanvas.Get(); }

private:
    Engine::Ref<Game::SimpleWorldCanvas> _gameCanvas;
    bool isInitialized_ = false;
};

}  // namespace Game::Interaction::GameInteractables
