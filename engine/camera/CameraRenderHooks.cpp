/*
 * Runs a camera's render, or just the hooks around it when no renderer is installed, and calls the
 * hook components found on the camera's own object. Both hook calls share one template that
 * collects its targets first, then calls them one by one and turns a throw into a log entry. An
 * installed renderer takes over the whole job: Render calls no hooks itself then, so the renderer
 * has to.
 */
#include "engine/camera/CameraRenderHooks.h"

#include <exception>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/camera/Camera.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Debug.h"

namespace Engine {

namespace {

CameraRenderHooks::Renderer g_renderer = nullptr;

// Logs the exception being handled, naming the hook's class, the hook and its object.
void LogThrown(const Component& c, const char* hook) {
    const std::string where = c.Type().name + "." + hook + " on \"" + c.Owner()->Name() + "\"";
    try {
        // Rethrows the exception in flight to learn its type, so this may run only inside a catch
        // block; with nothing in flight a bare throw ends the program.
        throw;
    } catch (const std::exception& e) {
        Debug::Write(LogLevel::Exception, where + " threw: " + e.what(), &c, typeid(e).name());
    } catch (...) {
        Debug::Write(LogLevel::Exception, where + " threw an unknown exception", &c, "unknown");
    }
}

template <class Call>
void CallHooks(const Camera& camera, const char* hook, Call call) {
    SceneObject* owner = camera.Owner();
    if (!owner) return;
    // A hook may add or remove components: walk handles taken before the first call.
    std::vector<Ref<Component>> targets;
    for (auto& c : owner->Components())
        if (dynamic_cast<ICameraRenderHook*>(c.get())) targets.emplace_back(c.get());
    for (auto& ref : targets) {
        Component* c = ref.Get();
        // Tested right before each call, because an earlier hook in the same pass may have
        // disabled or destroyed this target.
        if (!c || !c->IsActiveAndEnabled()) continue;
        try {
            call(*dynamic_cast<ICameraRenderHook*>(c));
        } catch (...) {
            LogThrown(*c, hook);
        }
    }
}

}  // namespace

void CameraRenderHooks::CallPreRender(const Camera& camera) {
    CallHooks(camera, "OnPreRender", [](ICameraRenderHook& h) { h.OnPreRender(); });
}

void CameraRenderHooks::CallPostRender(const Camera& camera) {
    CallHooks(camera, "OnPostRender", [](ICameraRenderHook& h) { h.OnPostRender(); });
}

void CameraRenderHooks::SetRenderer(Renderer renderer) { g_renderer = renderer; }

void CameraRenderHooks::Render(Camera& camera) {
    if (g_renderer) {
        g_renderer(camera);
        return;
    }
    CallPreRender(camera);
    CallPostRender(camera);
}

}  // namespace Engine
