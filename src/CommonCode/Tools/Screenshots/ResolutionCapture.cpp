/*
 * Steps through the sizes in a routine that spans many frames: Run makes a texture for each size,
 * waits for CaptureSize to switch the screen and request the picture, then moves on.
 * SaveRenderTexture is a separate way to a picture that relies on the textures and the run number
 * left by Run, so it needs a run to have reached that size.
 */
#include "CommonCode/Tools/Screenshots/ResolutionCapture.h"

#include "CommonCode/Tools/Screenshots/CaptureFiles.h"
#include "engine/camera/Screen.h"
#include "engine/log/Debug.h"
#include "engine/render/ScreenCapture.h"
#include "engine/types/TypeRegistry.h"

namespace Tools::Screenshots {

ENGINE_TYPE(ResolutionCapture, "Tools.Screenshots.ResolutionCapture");

namespace {
constexpr const char* kTag = "ResolutionCapture";
}

void ResolutionCapture::TakeScreenshots() {
    // Two runs at once would switch the screen under each other and share renderTextures.
    Engine::StopRoutine(_captureScreenshot);
    _captureScreenshot = Engine::StartRoutine(this, Run());
}

void ResolutionCapture::TakeRenderTexture(Engine::Camera* /*camera*/) { TakeScreenshots(); }

// Indexes SavePostFix unchecked, so k must have passed HasSettings. In run 1, size 0 gives
// "1_screenShot_6_5_(portrait).PNG"; the extension is included, which is why PathIn is passed an
// empty one.
std::string ResolutionCapture::FileName(int k) const {
    return std::to_string(_counter) + "_screenShot_" + SavePostFix[static_cast<std::size_t>(k)] + ".PNG";
}

bool ResolutionCapture::HasSettings(int k) const {
    // The three lists can be edited separately, so a size added to Resolutions alone ends up here
    // and is skipped.
    if (k >= 0 && static_cast<std::size_t>(k) < factor.size() && static_cast<std::size_t>(k) < SavePostFix.size())
        return true;
    Engine::Debug::LogError(
        "[ResolutionCapture] Size " + std::to_string(k) + " has no factor or file-name part; it is not captured", this);
    return false;
}

Engine::Routine ResolutionCapture::Run() {
    // Raised at the beginning, so a run stopped halfway does not share its number with the next.
    _counter += 1;
    renderTextures.assign(Resolutions.size(), nullptr);
    // Copied because Resolutions is public and may change while the routine waits between frames.
    const std::vector<Engine::Vector2Int> sizes = Resolutions;
    for (std::size_t k = 0; k < sizes.size(); ++k) {
        if (!renderTextures[k]) {
            auto texture = std::make_shared<Engine::RenderTexture>();
            texture->width = sizes[k].x;
            texture->height = sizes[k].y;
            texture->depth = 24;
            texture->format = Engine::RenderTextureFormat::ARGB32;
            renderTextures[k] = texture;
        }
        // Waits for the whole nested routine, so sizes do not overlap; the further frame keeps the
        // next switch of resolution away from the capture just requested.
        co_await CaptureSize(sizes[k], static_cast<int>(k));
        co_await Engine::NextFrame{};
    }
    co_await Engine::NextFrame{};
}

Engine::Routine ResolutionCapture::CaptureSize(Engine::Vector2Int size, int k) {
    if (!HasSettings(k)) co_return;
    const std::string name = FileName(k);
    Engine::Screen::SetResolution(size.x, size.y, false);
    // Leaves a frame between the change of resolution and the capture, so that the picture is
    // taken at the new size.
    co_await Engine::NextFrame{};
    if (auto file = CaptureFiles::PathIn(kTag, CaptureFiles::Folder(), name, ""))
        Engine::ScreenCapture::CaptureScreenshot(*file, factor[static_cast<std::size_t>(k)]);
}

void ResolutionCapture::SaveRenderTexture(Engine::Camera* camera, int k) {
    // The range is tested before the entry is read, and HasSettings comes last so that FileName
    // can index its list below.
    if (k < 0 || static_cast<std::size_t>(k) >= renderTextures.size() || !renderTextures[static_cast<std::size_t>(k)] ||
        !camera || !HasSettings(k)) {
        Engine::Debug::LogError("[ResolutionCapture] No camera or render texture for size " + std::to_string(k), this);
        return;
    }
    auto file = CaptureFiles::PathIn(kTag, CaptureFiles::Folder(), FileName(k), "");
    if (!file) return;
    const auto& texture = renderTextures[static_cast<std::size_t>(k)];
    camera->SetTargetTexture(texture);
    camera->Render();
    CaptureFiles::SaveTexture(kTag, *texture, *file);
    // Reached even when saving failed, so the camera does not go on drawing into the texture.
    camera->SetTargetTexture(nullptr);
}

}  // namespace Tools::Screenshots
