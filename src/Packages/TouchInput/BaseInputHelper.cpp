#include "Packages/TouchInput/BaseInputHelper.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/RectUtility.h"

namespace TouchInput {

void BaseInputHelper::OnCreate() {
    if (const Engine::Canvas* canvas = Engine::RectUtility::FindCanvas(GetTransform()))
        UiRootCamera = canvas->EventCamera();
}

Engine::PointerData& BaseInputHelper::PointerEventDataCache() {
    if (!_PointerEventDataCache) _PointerEventDataCache.emplace();
    return *_PointerEventDataCache;
}

bool BaseInputHelper::Inside(const Engine::Component* control, const Engine::Vector2& point) const {
    return control &&
           Engine::RectUtility::RectangleContainsScreenPoint(control->GetTransform(), point, UiRootCamera.Get());
}

// A cancelled touch lifts the finger as an ended one does, so the tracked finger is let go.
bool BaseInputHelper::Ended(const Engine::TouchState& touch) {
    return touch.phase == Engine::TouchPhase::Ended || touch.phase == Engine::TouchPhase::Canceled;
}

}  // namespace TouchInput
