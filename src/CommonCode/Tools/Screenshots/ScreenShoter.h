#pragma once
// Photographs objects for store pages and artwork, one after another: a scene object is shown alone
// (every other listed object deactivated), a template is copied to the origin for its picture and
// the copy removed after it. Also single screenshots, and the six faces of a cube map taken by
// turning its own object. Every file goes to the persistent data folder (CaptureFiles).
//
// One capture runs at a time: each start stops the one in progress. Started from editor controls or
// bound buttons; no game code calls it.
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/camera/Camera.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Vector3.h"
#include "engine/routines/Routine.h"

namespace Tools::Screenshots {

class ScreenShoter : public Engine::Component {
public:
    static constexpr const char* CUBEMAP_KEY = "/";

    // Takes the camera of its own object when none is set.
    void OnCreate() override;
    // Editor reset: the same.
    void Reset();

    // Logs "Start Capture", photographs every entry of ObjectsToCapture in order (each between two
    // ends of frame) as <data folder>/<entry name>.PNG, then logs "Capture Finished: <data folder>".
    // An empty entry logs "[ScreenShoter] NULL REF" and is skipped.
    void StartCapture();
    // The same through `Camera` rendering into `renderTexture`, read back and written as PNG. Warns
    // "renderTexture == null" / "Camera == null" when one is missing (and starts anyway: each entry
    // then logs an error and writes nothing).
    void StartCaptureRender();
    // Face k (0..5): the object turned to Rotations[k], captured as
    // <data folder>/<k><CubemapName><CubeMpsNames[k]><rotation (x, y, z, w) with five decimals>.PNG,
    // then one second later "TakeCubeMap :<file>".
    void TakeCubeMap();
    // Every scene object of ObjectsToCapture becomes active when it is `target`, inactive otherwise.
    // Templates are left as they are (their copies would inherit the change).
    void SetActiveObject(const Engine::SceneObject* target);
    // Writes <data folder>/<nameScreenShot>.png (the same file every time); `i` counts the calls.
    void TakeScreen();
    // Screen capture to path + name + extension at `superSize`. The path must lie in the data folder
    // and name + extension be a plain file name; false (logged) otherwise or when it cannot be written.
    bool TakeScreenshot(const std::string& name, const std::string& path, int superSize, const std::string& extension);

    // The world rotation's text for a cube-map file name: "(x, y, z, w)" with five decimals each.
    static std::string RotationText(const Engine::Quaternion& rotation);

    Engine::Ref<Engine::Camera> Camera;
    int superSize = 3;
    std::vector<Engine::Ref<Engine::SceneObject>> ObjectsToCapture;
    Engine::Vector3 Rotation;
    std::shared_ptr<Engine::RenderTexture> renderTexture;
    std::string nameScreenShot = "ScreenShot ";
    int i = 0;
    std::string CubemapName = "Cubemap";
    std::array<std::string, 6> CubeMpsNames{"Z+", "X+", "Z-", "X-", "Y+", "Y-"};
    std::array<Engine::Vector3, 6> Rotations{Engine::Vector3(0, 0, 0),   Engine::Vector3(0, 90, 0),
                                             Engine::Vector3(0, 180, 0), Engine::Vector3(0, 270, 0),
                                             Engine::Vector3(270, 0, 0), Engine::Vector3(90, 0, 0)};

private:
    Engine::Routine Capture(bool throughTexture);
    Engine::Routine CubeMap();
    // Renders `Camera` into `renderTexture` and saves the picture as <data folder>/<name>.PNG.
    void SaveRender(const std::string& name);
    void Restart(Engine::Routine routine);

    Engine::RoutineHandle _capture;
};

}  // namespace Tools::Screenshots
