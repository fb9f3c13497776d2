#pragma once
// Switches a shader pass of a material on and off around the rendering of the camera on the same
// object, and can invert the colours of the whole screen after it. Every operation does nothing
// without `mat`; the warnings name each pass state it reads.
// - Before the camera renders: SetPassEnable(). After it: InverceColor() when InverceColorEnabled,
//   SetPass() SetPassTimes times when SetPassEnabled, then SetPassEnable().
// - InverceColor(): draws one unit quad in immediate mode over an orthographic unit square with mat2,
//   a hidden "Hidden/Internal-Colored" material (made on demand, never saved) blending one minus the
//   destination colour, culling, depth writes off and the depth test always passing.
#include <string>

#include "engine/camera/CameraRenderHooks.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace Tools::Development {

class RendererExtension : public Engine::Component, public Engine::ICameraRenderHook {
public:
    Engine::Ref<Engine::Renderer> renderer;
    Engine::MaterialPtr mat;
    int Pass = 0;
    std::string PassName;
    bool State = false;
    bool SetPassEnabled = false;
    int SetPassTimes = 1;
    bool InverceColorEnabled = false;
    Engine::MaterialPtr mat2;

    // Editor reset: the renderer of the same object when unset, and its shared material.
    void Reset();
    // An editor change of a field.
    void OnValidate() { SetPassEnable(); }

    void InitializePassByID();
    void SetPassEnable();
    void SetPass();
    void InverceColor();

    void OnPreRender() override { SetPassEnable(); }
    void OnPostRender() override;
};

}  // namespace Tools::Development
