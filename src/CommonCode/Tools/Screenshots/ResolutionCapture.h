#pragma once
// Store screenshots at fixed resolutions: each run switches the screen (windowed) through
// `Resolutions` in order and saves one capture per size, enlarged by its `factor`, as
// <data folder>/<run>_screenShot_<SavePostFix>.PNG. With the defaults the captures are
// 1242 x 2688, 1242 x 2208 and 2048 x 2732 pixels. Each run gets one render texture per size
// (24-bit depth, 8 bits per ARGB channel). One run at a time: a start stops the one in progress.
#include <memory>
#include <string>
#include <vector>

#include "engine/camera/Camera.h"
#include "engine/core/Component.h"
#include "engine/math/VectorInt.h"
#include "engine/routines/Routine.h"

namespace Tools::Screenshots {

class ResolutionCapture : public Engine::Component {
public:
    void TakeScreenshots();
    // Starts the same run as TakeScreenshots(); the camera is not used.
    void TakeRenderTexture(Engine::Camera* camera);
    // Renders `camera` into size k's render texture and saves the picture under the file name of
    // size k's capture in this run; the camera's target is cleared after. Nothing calls it yet.
    void SaveRenderTexture(Engine::Camera* camera, int k);

    // The capture's file name of size k in the current run.
    std::string FileName(int k) const;
    int Counter() const { return _counter; }

    std::vector<Engine::Vector2Int> Resolutions{{414, 896}, {414, 736}, {1024, 1366}};
    std::vector<int> factor{3, 3, 2};
    std::vector<std::string> SavePostFix{"6_5_(portrait)", "5_5_(portrait)", "12_9_(portrait)"};
    std::vector<std::shared_ptr<Engine::RenderTexture>> renderTextures;

private:
    Engine::Routine Run();
    Engine::Routine CaptureSize(Engine::Vector2Int size, int k);
    // False (logged) for a size without its factor or file-name part.
    bool HasSettings(int k) const;

    int _counter = 0;
    Engine::RoutineHandle _captureScreenshot;
};

}  // namespace Tools::Screenshots
