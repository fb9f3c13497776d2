/*
 * Resolves canvas settings and group effects by walking up the transform hierarchy on every call,
 * so reparenting or disabling a component takes effect without any cache to refresh. Nested
 * canvases defer to the outermost enabled one for their event camera, while root screen-space
 * canvases copy the screen size into their transform for layout to read.
 */
#include "engine/ui/Canvas.h"

#include "engine/camera/Camera.h"
#include "engine/camera/Screen.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Debug.h"
#include "engine/math/Mathf.h"
#include "engine/ui/LayoutGroup.h"

namespace Engine {

namespace {
// The walk starts at the parent, so canvases on the same object do not count. Disabled ones are
// skipped and the search continues above them.
const Canvas* ParentCanvas(const Canvas& c) {
    for (Transform* p = c.GetTransform().Parent(); p; p = p->Parent())
        for (Canvas* pc : p->Owner()->GetComponents<Canvas>())
            if (pc->Enabled()) return pc;
    return nullptr;
}
}  // namespace

bool Canvas::IsRootCanvas() const { return ParentCanvas(*this) == nullptr; }

const Canvas* Canvas::RootCanvas() const {
    const Canvas* c = this;
    while (const Canvas* p = ParentCanvas(*c)) c = p;
    return c;
}

// With no override, order 5 under a parent that overrides with 3 gives 3.
int Canvas::EffectiveSortingOrder() const {
    if (overrideSorting_) return sortingOrder_;
    const Canvas* p = ParentCanvas(*this);
    return p ? p->EffectiveSortingOrder() : sortingOrder_;
}

Camera* Canvas::EventCamera() const {
    const Canvas* root = RootCanvas();
    if (root->mode_ == CanvasRenderMode::ScreenSpaceOverlay) return nullptr;
    if (Camera* c = root->worldCamera_.Get()) return c;
    // Only world space falls back to the main camera; a ScreenSpaceCamera root without a camera
    // gives null.
    return root->mode_ == CanvasRenderMode::WorldSpace ? Camera::Main() : nullptr;
}

void Canvas::SetScaleFactor(float v) {
    // Written as a negation so that NaN is refused too; Size() divides by this value.
    if (!(v > 0.0f)) {
        Debug::LogError("Canvas.SetScaleFactor: the scale factor must be above 0", this);
        return;
    }
    scaleFactor_ = v;
    SyncRootRect();
}

Vector2 Canvas::Size() const {
    // A 1920x1080 screen at scale factor 2 gives 960x540 units.
    if (IsRootCanvas() && mode_ != CanvasRenderMode::WorldSpace)
        return Vector2(static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())) / scaleFactor_;
    return GetTransform().RectSize();
}

void Canvas::SyncRootRect() {
    // Owner() is tested first because IsRootCanvas() needs the transform.
    if (!Owner() || !IsRootCanvas() || mode_ == CanvasRenderMode::WorldSpace) return;
    Transform& t = GetTransform();
    t.SetAnchorMin({0.5f, 0.5f});
    t.SetAnchorMax({0.5f, 0.5f});
    t.SetSizeDelta(Size());
}

void Canvas::ForceUpdateCanvases() {
    if (!Runtime::HasCurrent()) return;
    // Root sizes are set before the layout pass so that groups work from the current screen size.
    for (Canvas* c : Runtime::Current().FindObjectsOfType<Canvas>()) c->SyncRootRect();
    LayoutGroup::LayoutAll();
}

void CanvasGroup::SetAlpha(float a) { alpha_ = Mathf::Clamp01(a); }

namespace {
// Visits enabled groups from the object upwards until f returns false. A null object visits none,
// leaving the callers' defaults of true or 1.
template <class F>
void ForGroups(const SceneObject* o, F&& f) {
    for (const Transform* t = o ? &o->GetTransform() : nullptr; t; t = t->Parent()) {
        bool stop = false;
        for (CanvasGroup* g : t->Owner()->GetComponents<CanvasGroup>()) {
            if (!g->Enabled()) continue;
            if (!f(*g)) return;
            // Only a flag is set, so the remaining groups on this same object are still visited.
            if (g->IgnoreParentGroups()) stop = true;
        }
        if (stop) return;
    }
}
}  // namespace

bool CanvasGroup::AllowsInteraction(const SceneObject* object) {
    bool ok = true;
    // The assignment is also the return value, so the first group that refuses ends the walk with
    // ok false.
    ForGroups(object, [&](const CanvasGroup& g) { return ok = g.Interactable(); });
    return ok;
}

bool CanvasGroup::AllowsRaycasts(const SceneObject* object) {
    bool ok = true;
    ForGroups(object, [&](const CanvasGroup& g) { return ok = g.BlocksRaycasts(); });
    return ok;
}

// Alphas multiply: 0.5 on the object and 0.5 on its parent give 0.25.
float CanvasGroup::CombinedAlpha(const SceneObject* object) {
    float a = 1.0f;
    ForGroups(object, [&](const CanvasGroup& g) {
        a *= g.Alpha();
        return true;
    });
    return a;
}

}  // namespace Engine
