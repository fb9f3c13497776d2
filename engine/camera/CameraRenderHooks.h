#pragma once
// Per-camera render hooks: a component on a camera's object that implements ICameraRenderHook is told
// just before and just after that camera renders, whichever way the render comes (the render
// pipeline's camera pass or Camera::Render()). Only enabled components on an active object are
// called, in component order. A hook that throws is logged ("<Class>.OnPreRender on "<object>"
// threw: ...") and the render goes on.
//
// How Camera::Render() renders is set once by the render layer (its pipeline, at program load), so
// the camera knows nothing of the pipeline; without it a render only calls the hooks.
namespace Engine {

class Camera;

class ICameraRenderHook {
public:
    virtual ~ICameraRenderHook() = default;
    virtual void OnPreRender() {}
    virtual void OnPostRender() {}
};

class CameraRenderHooks {
public:
    static void CallPreRender(const Camera& camera);
    static void CallPostRender(const Camera& camera);

    // What Camera::Render() runs: the hooks around the render. Null restores the default (hooks only).
    using Renderer = void (*)(Camera& camera);
    static void SetRenderer(Renderer renderer);
    static void Render(Camera& camera);
};

}  // namespace Engine
