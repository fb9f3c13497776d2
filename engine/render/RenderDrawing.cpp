/*
 * Builds a camera's matrices and turns draw requests into text and structured records.
 * DrawRenderers copies its settings into a DrawRenderersCall, runs the scene's renderers through
 * Takes, then adds a line to calls and the record to draws. The command buffer methods here add
 * one text command per call, and ProfilingScope pairs two of them around a block.
 */
#include "engine/render/RenderDrawing.h"

#include "engine/camera/Camera.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"
#include "engine/render/RenderPipeline.h"

namespace Engine {

namespace {

// Gives null when the record holds no component or one that is not a Camera; both matrix functions
// then answer identity.
const Camera* CameraOf(const RenderCameraData& camera) { return dynamic_cast<const Camera*>(camera.camera); }

// A renderer the filter takes: enabled on an active object, visible, on a layer of the mask, with a
// material whose queue lies in the range.
bool Takes(Renderer& renderer, const FilteringSettings& filtering) {
    if (!renderer.IsActiveAndEnabled() || !renderer.IsVisible()) return false;
    const int layer = renderer.Layer();
    // The range check comes first because shifting a 32-bit value by a negative count, or by 32 or
    // more, is undefined. Layer 5 tests the bit worth 32, so a mask of 33 (layers 0 and 5) takes
    // it.
    if (layer < 0 || layer > 31 || (filtering.layerMask & (1u << static_cast<unsigned>(layer))) == 0) return false;
    // One material in the range is enough. Empty slots are skipped, and a renderer without
    // materials is not taken.
    for (const MaterialPtr& material : renderer.SharedMaterials())
        if (material && filtering.renderQueueRange.Contains(material->RenderQueue())) return true;
    return false;
}

std::string Joined(const std::vector<std::string>& names) {
    std::string text;
    for (const std::string& n : names) text += (text.empty() ? "" : ",") + n;
    return text;
}

}  // namespace

Matrix4x4 WorldToCameraMatrix(const RenderCameraData& camera) {
    const Camera* c = CameraOf(camera);
    if (!c) return Matrix4x4::Identity();
    const Transform& t = c->GetTransform();
    // The inverse of the camera's placement, with z flipped so the camera looks down -z.
    const Quaternion inverse = Quaternion::Inverse(t.Rotation());
    const Matrix4x4 rotation = Matrix4x4::TRS(Vector3::Zero(), inverse, Vector3::One());
    const Matrix4x4 translation = Matrix4x4::TRS(t.Position() * -1.0f, Quaternion::Identity(), Vector3::One());
    // Applied right to left: a point is taken relative to the camera, turned into its axes, then
    // has z negated. For an unrotated camera at (0, 0, -10) the world origin becomes (0, 0, 10)
    // and then (0, 0, -10), ahead of it along -z.
    return Matrix4x4::Scale(Vector3(1, 1, -1)) * rotation * translation;
}

Matrix4x4 ProjectionMatrix(const RenderCameraData& camera) {
    const Camera* c = CameraOf(camera);
    if (!c) return Matrix4x4::Identity();
    // The width argument follows from the height and the aspect: size 5 with aspect 2 passes 10
    // and 5.
    if (c->Orthographic())
        return Matrix4x4::Ortho(c->OrthographicSize() * c->Aspect(), c->OrthographicSize(), c->NearClipPlane(),
                                c->FarClipPlane());
    return Matrix4x4::Perspective(c->FieldOfView(), c->Aspect(), c->NearClipPlane(), c->FarClipPlane());
}

const Mesh& FullscreenMesh() {
    // Built on the first call, once even if threads race to it, and then shared by all callers.
    static const Mesh mesh = [] {
        Mesh m;
        m.name = "FullscreenMesh";
        // The corners span -1..1 in x and y, the whole of clip space, so the pair covers the
        // screen when drawn with identity matrices.
        m.vertices = {{-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, -1, 0}};
        m.uv = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
        m.triangles = {0, 1, 2, 0, 2, 3};
        return m;
    }();
    return mesh;
}

// The name is copied because the destructor needs the same text for the matching EndSample. The
// buffer is held by reference and must outlive the scope.
ProfilingScope::ProfilingScope(CommandBuffer& buffer, std::string name) : buffer_(buffer), name_(std::move(name)) {
    buffer_.BeginSample(name_);
}
ProfilingScope::~ProfilingScope() { buffer_.EndSample(name_); }

void CommandBuffer::BeginSample(const std::string& sampleName) { Record("BeginSample " + sampleName); }
void CommandBuffer::EndSample(const std::string& sampleName) { Record("EndSample " + sampleName); }

void CommandBuffer::SetViewProjectionMatrices(const Matrix4x4& view, const Matrix4x4& projection) {
    Record("SetViewProjectionMatrices " + view.ToString() + " " + projection.ToString());
}

void CommandBuffer::DrawMesh(const Mesh& mesh, const Matrix4x4& matrix, const Material* material, int submeshIndex,
                             int shaderPass) {
    Record("DrawMesh " + mesh.name + " " + matrix.ToString() + " " + (material ? material->Name() : "none") +
           " submesh " + std::to_string(submeshIndex) + " pass " + std::to_string(shaderPass));
}

const std::vector<Renderer*>& RecordingRenderContext::SceneRenderers() {
    // Without a current runtime the flag stays clear, so a later call looks again. Once found, the
    // list is kept for the life of this context, even if it is empty.
    if (!renderersFound_ && Runtime::HasCurrent()) {
        renderers_ = Runtime::Current().FindObjectsOfType<Renderer>();
        renderersFound_ = true;
    }
    return renderers_;
}

void RecordingRenderContext::DrawRenderers(const RenderCameraData& /*camera*/, const DrawingSettings& drawing,
                                           const FilteringSettings& filtering, const RenderStateBlock* stateBlock) {
    DrawRenderersCall call;
    call.shaderPassNames = drawing.shaderPassNames;
    call.sortingCriteria = drawing.sortingCriteria;
    call.overrideMaterial = drawing.overrideMaterial ? drawing.overrideMaterial->Name() : std::string();
    call.filtering = filtering;
    // Copied by value, so the record does not depend on the caller's block staying alive.
    if (stateBlock) call.stateBlock = *stateBlock;
    // Every camera sees every renderer of the loaded scenes (no frustum here), in creation order.
    for (Renderer* renderer : SceneRenderers())
        if (Takes(*renderer, filtering)) call.renderers.push_back(renderer->Owner()->Name());

    // A draw of pass Forward with the opaque queue range, a full layer mask and 3 renderers taken
    // reads "DrawRenderers [Forward] queue 0..2500 mask 4294967295 renderers 3". The override and
    // depth parts appear just when they apply.
    std::string text = "DrawRenderers [" + Joined(call.shaderPassNames) + "] queue " +
                       std::to_string(filtering.renderQueueRange.lowerBound) + ".." +
                       std::to_string(filtering.renderQueueRange.upperBound) + " mask " +
                       std::to_string(filtering.layerMask);
    if (!call.overrideMaterial.empty()) text += " override " + call.overrideMaterial;
    if (stateBlock && stateBlock->Overrides(RenderStateMask::Depth))
        text += " depth write " + std::string(stateBlock->depthState.writeEnabled ? "on" : "off") + " compare " +
                std::to_string(static_cast<int>(stateBlock->depthState.compareFunction));
    text += " renderers " + std::to_string(call.renderers.size());
    calls.push_back(std::move(text));
    draws.push_back(std::move(call));
}

}  // namespace Engine
