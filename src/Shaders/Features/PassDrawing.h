#pragma once
// The two drawing patterns of the game's render passes.
//
// DrawObjects (depth and outline passes): on a pooled command buffer named `tag`, inside a profiling
// scope of that name, draw the filtered renderers with the override material (and the render-state
// block, when given); when `redraw` is set draw them again with their own materials and no
// overrides; then execute the buffer and hand it back. `flushFirst` executes and clears the buffer
// before the draws. The buffer goes back to the pool on an exception too.
//
// DrawFullScreen (scan and blur-outline passes): without a material, log "Missing caustic material.
// <pass> render pass will not execute. ..." and draw nothing; otherwise set identity view and
// projection, draw the full-screen mesh with the material (sub-mesh 0, pass 0), restore the camera's
// matrices and execute the buffer.
#include <string>
#include <vector>

#include "engine/render/RenderPipeline.h"

namespace Shaders::Features {

struct ObjectsDraw {
    std::string tag;
    std::vector<std::string> shaderTags;
    Engine::FilteringSettings filtering;
    Engine::MaterialPtr overrideMaterial;
    const Engine::RenderStateBlock* stateBlock = nullptr;
    bool flushFirst = false;
    bool redraw = false;
};

void DrawObjects(Engine::RecordingRenderContext& context, const Engine::RenderCameraData& camera,
                 const ObjectsDraw& draw);

constexpr const char* MissingMaterialError =
    "Missing caustic material. {0} render pass will not execute. Check for missing reference in the renderer "
    "resources.";

void DrawFullScreen(Engine::RecordingRenderContext& context, const Engine::RenderCameraData& camera,
                    const Engine::MaterialPtr& material, const std::string& passName, const std::string& bufferName);

}  // namespace Shaders::Features
