/*
 * Toggles and applies passes of a material around camera rendering and logs the resulting states,
 * with an optional full-screen colour inversion. PassName, Pass and State are the shared settings:
 * the enabling methods go by name, SetPass by index, and InitializePassByID brings the name in
 * line with the index. With a material, SetPassEnabled on and SetPassTimes 1, a rendered frame
 * logs five warnings: one before, three from SetPass and one at the end.
 */
#include "CommonCode/Tools/Development/RendererExtension.h"

#include "engine/core/SceneObject.h"
#include "engine/log/Debug.h"
#include "engine/render/ImmediateDrawing.h"
#include "engine/render/Shader.h"
#include "engine/text/Invariant.h"
#include "engine/types/TypeRegistry.h"

namespace Tools::Development {

ENGINE_TYPE(RendererExtension, "Tools.Development.RendererExtension").Base<Engine::Component>();

using Engine::Invariant::FormatBool;

void RendererExtension::Reset() {
    if (!renderer) renderer = Owner()->GetComponent<Engine::Renderer>();
    // This is the shared material, not a private copy, so switching a pass affects everything else
    // drawn with it.
    if (auto* r = renderer.Get()) mat = r->SharedMaterial();
}

void RendererExtension::InitializePassByID() {
    if (!mat) return;
    // The name is stored in the field, so later SetPassEnable and SetPass calls refer to this same
    // pass.
    PassName = mat->GetPassName(Pass);
    mat->SetShaderPassEnabled(PassName, State);
    Engine::Debug::LogWarning("State: " + FormatBool(mat->GetShaderPassEnabled(PassName)));
}

void RendererExtension::SetPassEnable() {
    if (!mat) return;
    mat->SetShaderPassEnabled(PassName, State);
    Engine::Debug::LogWarning(PassName + " SetShaderPassEnabled: " + FormatBool(mat->GetShaderPassEnabled(PassName)));
}

void RendererExtension::SetPass() {
    if (!mat) return;
    // The state is read before and after SetPass, so the log shows whether applying the pass
    // altered it.
    Engine::Debug::LogWarning("B4 State: " + FormatBool(mat->GetShaderPassEnabled(PassName)));
    Engine::Debug::LogWarning("State SetPass: " + FormatBool(mat->SetPass(Pass)));
    Engine::Debug::LogWarning("A4 State: " + FormatBool(mat->GetShaderPassEnabled(PassName)));
}

void RendererExtension::OnPostRender() {
    if (InverceColorEnabled) InverceColor();
    if (SetPassEnabled)
        for (int i = 0; i < SetPassTimes; ++i) SetPass();
    // Runs last, so PassName ends the frame in the state given by State, whatever the steps above
    // did.
    SetPassEnable();
}

void RendererExtension::InverceColor() {
    if (!mat) return;
    // The material is built once and kept in mat2; if the shader is not found, nothing is drawn
    // and the next call tries again.
    if (!mat2) {
        auto shader = Engine::Shader::Find("Hidden/Internal-Colored");
        if (!shader) return;
        mat2 = std::make_shared<Engine::Material>(shader);
        mat2->SetDontSave(true);
        // With these factors a white source gives 1 minus the colour on screen, so a channel of
        // 0.25 turns into 0.75.
        mat2->SetInt("_SrcBlend", 4);  // one minus destination colour
        mat2->SetInt("_DstBlend", 0);  // zero
        mat2->SetInt("_Cull", 0);      // off
        mat2->SetInt("_ZWrite", 0);    // off
        mat2->SetInt("_ZTest", 8);     // always
    }
    using Engine::ImmediateDrawing;
    // Saves the current matrices, since LoadOrtho replaces them; PopMatrix below restores them for
    // later drawing.
    ImmediateDrawing::PushMatrix();
    ImmediateDrawing::LoadOrtho();
    // The pass has to be applied before Begin, because immediate-mode vertices are drawn with the
    // pass set last.
    Engine::Debug::Log("mat2 SetPass(Pass): " + FormatBool(mat2->SetPass(Pass)));
    const std::string passName = mat2->GetPassName(Pass);
    mat2->SetShaderPassEnabled(passName, State);
    Engine::Debug::Log(passName + " mat2 GetShaderPassEnabled: " + FormatBool(mat2->GetShaderPassEnabled(passName)));
    ImmediateDrawing::Begin(ImmediateDrawing::Mode::Quads);
    // The corners run around the edge of the square; a crossed order would not fill it.
    ImmediateDrawing::Vertex3(0, 0, 0);
    ImmediateDrawing::Vertex3(1, 0, 0);
    ImmediateDrawing::Vertex3(1, 1, 0);
    ImmediateDrawing::Vertex3(0, 1, 0);
    ImmediateDrawing::End();
    ImmediateDrawing::PopMatrix();
}

}  // namespace Tools::Development
