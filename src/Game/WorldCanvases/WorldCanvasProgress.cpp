/*
 * Shows an object's progress on a canvas copy that Initialize() spawns from the pool and the other
 * methods then drive through _gameCanvas. While that reference is empty, SetActive() and both
 * Progress() overloads do nothing, so callers need no check of their own.
 */
#include "Game/WorldCanvases/WorldCanvasProgress.h"

#include "CommonCode/Patterns/Pool/SmartPool.h"
#include "engine/camera/Camera.h"
#include "engine/core/Transform.h"
#include "engine/log/Debug.h"
#include "engine/math/Quaternion.h"
#include "engine/scenes/Templates.h"
#include "engine/types/TypeRegistry.h"

namespace Game::Interaction::GameInteractables {

void WorldCanvasProgress::Initialize() {
    // Set before anything can fail: a missing template or an empty spawn still counts as
    // initialized, so callers that check the flag do not log the error again.
    isInitialized_ = true;
    if (!_canvasPrefab && Engine::Templates::HasCurrent() && Engine::Templates::Current().Has(CanvasTemplate))
        _canvasPrefab = Engine::Templates::Current().Get(CanvasTemplate);
    if (!_canvasPrefab) {
        Engine::Debug::LogError(std::string("[WorldCanvasProgress] No canvas template \"") + CanvasTemplate +
                                    "\" for " + (Owner() ? Owner()->Name() : std::string()),
                                this);
        return;
    }
    Engine::SceneObject* copy = Patterns::Pool::SmartPool::Instance()->Spawn(
        _canvasPrefab.Get(), GetTransform().Position(), Engine::Quaternion::Identity());
    if (!copy) return;
    copy->GetTransform().SetParent(&GetTransform(), true);
    _gameCanvas = copy->GetComponent<Game::SimpleWorldCanvas>();
    if (_gameCanvas) _gameCanvas->Initialize(Engine::Camera::Main());
}

void WorldCanvasProgress::SetActive(bool state) {
    if (_gameCanvas) _gameCanvas->Owner()->SetActive(state);
}

void WorldCanvasProgress::Progress(Engine::TimeSpan span, float totalTime) {
    if (!_gameCanvas) return;
    std::string text = span.ToString();
    // Drops the fraction of a second: "00:01:30.5000000" becomes "00:01:30". Without a dot, find()
    // gives npos and the whole text stays.
    _gameCanvas->SetText(text.substr(0, text.find('.')));
    // The span is the time left, so the bar fills as it shrinks: 30 s left of 120 gives 1 - 0.25 =
    // 0.75.
    _gameCanvas->SetFill(1.0f - static_cast<float>(span.TotalSeconds()) / totalTime);
}

void WorldCanvasProgress::Progress(float fraction) {
    if (_gameCanvas) _gameCanvas->SetFill(fraction);
}

ENGINE_TYPE(WorldCanvasProgress, "Game.Interaction.GameInteractables.WorldCanvasProgress").Base<Engine::Component>();

}  // namespace Game::Interaction::GameInteractables
