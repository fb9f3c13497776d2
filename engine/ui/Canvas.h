#pragma once
// The root of a UI tree. A screen-space canvas covers the whole screen: one canvas unit is
// ScaleFactor() pixels, and its bottom-left corner is screen pixel (0, 0). A world-space canvas is a
// flat rectangle placed by its transform (its pivot at the transform's position, its plane facing
// along the transform's forward axis, canvas units scaled by the transform's scale), seen through
// its world camera.
#include "engine/core/Component.h"
#include "engine/camera/Camera.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

namespace Engine {

enum class CanvasRenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

class Canvas : public Component {
public:
    // Before layout groups, so that they see this frame's canvas size.
    static constexpr int ExecutionOrder = -10;

    void OnEnable() override { SyncRootRect(); }
    void OnAfterFrame() override { SyncRootRect(); }
    // A screen-space root canvas keeps its transform's size equal to Size(), so that rect sizes read
    // from transforms below it agree with the screen.
    void SyncRootRect();

    CanvasRenderMode RenderMode() const { return mode_; }
    void SetRenderMode(CanvasRenderMode m) { mode_ = m; }
    bool IsScreenSpace() const { return RootCanvas()->mode_ != CanvasRenderMode::WorldSpace; }

    // A nested canvas takes its parent canvas's sorting order unless it overrides sorting.
    bool OverrideSorting() const { return overrideSorting_; }
    void SetOverrideSorting(bool v) { overrideSorting_ = v; }
    int SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int v) { sortingOrder_ = v; }
    int EffectiveSortingOrder() const;

    Camera* WorldCamera() const { return worldCamera_.Get(); }
    void SetWorldCamera(Camera* c) { worldCamera_ = c; }
    // The camera pointer events on this canvas are seen through: none for overlay canvases, the world
    // camera otherwise (the main camera when none is set).
    Camera* EventCamera() const;

    // Pixels per canvas unit; values of 0 or below are refused (logged).
    float ScaleFactor() const { return RootCanvas()->scaleFactor_; }
    void SetScaleFactor(float v);

    bool IsRootCanvas() const;
    // The outermost enabled canvas this one belongs to (itself when it is a root).
    const Canvas* RootCanvas() const;
    Canvas* RootCanvas() { return const_cast<Canvas*>(static_cast<const Canvas*>(this)->RootCanvas()); }
    // Size in canvas units: the screen size over the scale factor for a screen-space root canvas,
    // the transform's rectangle size otherwise.
    Vector2 Size() const;

    // Lays out every active layout group now, outer groups before inner ones.
    static void ForceUpdateCanvases();

private:
    CanvasRenderMode mode_ = CanvasRenderMode::ScreenSpaceOverlay;
    bool overrideSorting_ = false;
    int sortingOrder_ = 0;
    Ref<Camera> worldCamera_;
    float scaleFactor_ = 1.0f;
};

// Fades, disables and hides a subtree from pointer raycasts.
class CanvasGroup : public Component {
public:
    float Alpha() const { return alpha_; }
    void SetAlpha(float a);
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool v) { interactable_ = v; }
    bool BlocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool v) { blocksRaycasts_ = v; }
    // Groups above this one are not consulted.
    bool IgnoreParentGroups() const { return ignoreParentGroups_; }
    void SetIgnoreParentGroups(bool v) { ignoreParentGroups_ = v; }

    // Over the enabled groups on the object and its ancestors (up to one that ignores its parents).
    static bool AllowsInteraction(const SceneObject* object);
    static bool AllowsRaycasts(const SceneObject* object);
    static float CombinedAlpha(const SceneObject* object);

private:
    float alpha_ = 1.0f;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoreParentGroups_ = false;
};

}  // namespace Engine
