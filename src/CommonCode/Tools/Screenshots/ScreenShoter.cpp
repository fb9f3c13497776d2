/*
 * Takes pictures of a list of objects one by one, or of six directions for a cube map, in routines
 * that wait between frames. Capture shows a scene object by switching the other listed ones off
 * and a template by creating a temporary copy, then saves through the screen or through
 * renderTexture. Its routine and the cube-map one share one handle, so starting either stops
 * whichever is running. File paths go through CaptureFiles, and a refused one means no picture.
 */
#include "CommonCode/Tools/Screenshots/ScreenShoter.h"

#include "CommonCode/Tools/Screenshots/CaptureFiles.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/io/Paths.h"
#include "engine/log/Debug.h"
#include "engine/render/ScreenCapture.h"
#include "engine/text/Invariant.h"
#include "engine/types/TypeRegistry.h"

namespace Tools::Screenshots {

ENGINE_TYPE(ScreenShoter, "Tools.Screenshots.ScreenShoter");

namespace {
constexpr const char* kTag = "ScreenShoter";

// Templates belong to no loaded scene.
bool IsSceneObject(const Engine::SceneObject& object) {
    const Engine::Scene* scene = object.GetScene();
    return scene && scene->IsLoaded() && !scene->IsTemplateStore();
}

// The template copy of one entry: removed at once after its picture, or at the end of the frame when
// the capture is stopped before that, so a restarted capture leaves no copy behind.
struct CaptureCopy {
    Engine::Ref<Engine::SceneObject> object;
    CaptureCopy() = default;
    // Two holders of the same object would both destroy it.
    CaptureCopy(const CaptureCopy&) = delete;
    CaptureCopy& operator=(const CaptureCopy&) = delete;
    ~CaptureCopy() {
        // Also runs when a stopped routine's state is released, which can happen after the runtime
        // is gone, hence the check for a current one.
        if (object && Engine::Runtime::HasCurrent()) Engine::Runtime::Current().Destroy(object.Get());
    }
    void DestroyNow() {
        if (object) Engine::Runtime::Current().DestroyImmediate(object.Get());
        // Cleared so that the destructor does not destroy the copy a second time.
        object = nullptr;
    }
};
}  // namespace

void ScreenShoter::OnCreate() { Reset(); }

void ScreenShoter::Reset() {
    if (!Camera) Camera = GetComponent<Engine::Camera>();
}

void ScreenShoter::Restart(Engine::Routine routine) {
    Engine::StopRoutine(_capture);
    _capture = Engine::StartRoutine(this, std::move(routine));
}

void ScreenShoter::StartCapture() { Restart(Capture(false)); }

void ScreenShoter::StartCaptureRender() {
    // These are warnings only: the run still starts, and SaveRender then logs an error for each
    // entry it cannot capture.
    if (!renderTexture) Engine::Debug::LogWarning("renderTexture == null", this);
    if (!Camera) Engine::Debug::LogWarning("Camera == null", this);
    Restart(Capture(true));
}

void ScreenShoter::TakeCubeMap() { Restart(CubeMap()); }

// Only listed objects that live in a scene are switched; templates and empty entries are passed
// over. A null target switches all of those scene objects off. The previous active states are not
// kept, so the last object shown stays on after a capture.
void ScreenShoter::SetActiveObject(const Engine::SceneObject* target) {
    for (const auto& entry : ObjectsToCapture)
        if (Engine::SceneObject* object = entry.Get(); object && IsSceneObject(*object))
            object->SetActive(object == target);
}

void ScreenShoter::TakeScreen() {
    TakeScreenshot(nameScreenShot, CaptureFiles::Folder(), superSize, ".png");
    i += 1;
}

bool ScreenShoter::TakeScreenshot(const std::string& name, const std::string& path, int factor,
                                  const std::string& extension) {
    auto file = CaptureFiles::PathIn(kTag, path, name, extension);
    return file && Engine::ScreenCapture::CaptureScreenshot(*file, factor);
}

// Gives file-name text with five decimals per component; no rotation reads "(0.00000, 0.00000,
// 0.00000, 1.00000)".
std::string ScreenShoter::RotationText(const Engine::Quaternion& q) {
    using Engine::Invariant::FormatFixed;
    return "(" + FormatFixed(q.x, 5) + ", " + FormatFixed(q.y, 5) + ", " + FormatFixed(q.z, 5) + ", " +
           FormatFixed(q.w, 5) + ")";
}

void ScreenShoter::SaveRender(const std::string& name) {
    Engine::Camera* camera = Camera.Get();
    auto file = CaptureFiles::PathIn(kTag, CaptureFiles::Folder(), name, ".PNG");
    if (!file) return;
    if (!camera || !renderTexture) {
        Engine::Debug::LogError("[ScreenShoter] No camera or render texture: \"" + name + "\" is not captured", this);
        return;
    }
    // The texture is still the camera's target on return; Capture detaches it after its second
    // wait.
    camera->SetTargetTexture(renderTexture);
    camera->Render();
    CaptureFiles::SaveTexture(kTag, *renderTexture, *file);
}

Engine::Routine ScreenShoter::Capture(bool throughTexture) {
    Engine::Debug::Log("Start Capture", this);
    // Works on a copy because the public list may be edited while the routine waits, which would
    // invalidate the loop.
    const std::vector<Engine::Ref<Engine::SceneObject>> entries = ObjectsToCapture;
    for (const auto& entry : entries) {
        const Engine::SceneObject* object = entry.Get();
        if (!object) {
            Engine::Debug::LogError("[ScreenShoter] NULL REF", this);
            continue;
        }
        // Taken before the first wait, since the object may be gone by the time the file is named.
        const std::string name = object->Name();
        // Lives in the routine's state across both waits, and its scope is one entry, so stopping
        // the routine in between still removes the copy.
        CaptureCopy copy;
        if (IsSceneObject(*object))
            SetActiveObject(object);
        else
            copy.object = Engine::Runtime::Current().Instantiate(*object, Engine::Vector3::Zero(),
                                                                 Engine::Quaternion::Euler(Rotation));
        // Lets a frame be drawn with the newly shown object before the picture is taken.
        co_await Engine::EndOfFrame{};
        if (throughTexture)
            SaveRender(name);
        else
            TakeScreenshot(name, CaptureFiles::Folder(), superSize, ".PNG");
        // Keeps the object in view for another frame, so that the capture requested above can
        // finish before the copy goes.
        co_await Engine::EndOfFrame{};
        // Removed immediately, so that this copy does not appear in the next entry's picture.
        copy.DestroyNow();
        if (throughTexture)
            if (Engine::Camera* camera = Camera.Get()) camera->SetTargetTexture(nullptr);
    }
    Engine::Debug::Log("Capture Finished: " + Engine::Paths::PersistentFolder(), this);
}

Engine::Routine ScreenShoter::CubeMap() {
    // Rotations and CubeMpsNames are both indexed from 0 to 5, so each needs six entries. The
    // object is left turned to the last face.
    for (int k = 0; k < 6; ++k) {
        const auto face = static_cast<std::size_t>(k);
        GetTransform().SetRotation(Engine::Quaternion::Euler(Rotations[face]));
        const std::string name =
            std::to_string(k) + CubemapName + CubeMpsNames[face] + RotationText(GetTransform().Rotation());
        TakeScreenshot(name, CaptureFiles::Folder(), superSize, ".PNG");
        // Gives each capture a second before the object turns to the next face, so the six take
        // about six seconds.
        co_await Engine::WaitSeconds{1.0};
        Engine::Debug::Log("TakeCubeMap :" + CaptureFiles::Folder() + name + ".PNG", this);
    }
}

}  // namespace Tools::Screenshots
