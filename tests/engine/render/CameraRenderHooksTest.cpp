// Render hooks of a camera's components, and render textures read back as pictures.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/camera/Camera.h"
#include "engine/camera/CameraRenderHooks.h"
#include "engine/camera/Screen.h"
#include "engine/core/SceneObject.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/ScreenCapture.h"
#include "support/EngineFixture.h"

using namespace Engine;

namespace {

// Points at the trace of the running fixture, because components made by AddComponent have no
// other link to it. The hooks use it without a null check, so they may run only while a fixture is
// alive.
std::vector<std::string>* g_trace = nullptr;

// Writes its callbacks to the trace with its tag, so one list shows the order across several
// components and the pipeline events.
struct Hooked : Component, ICameraRenderHook {
    std::string tag = "A";
    bool throwBefore = false;
    void OnPreRender() override {
        g_trace->push_back("pre " + tag);
        // Thrown after the trace entry, so the trace shows that the hook was reached even when it
        // fails.
        if (throwBefore) throw std::runtime_error("no pass");
    }
    void OnPostRender() override { g_trace->push_back("post " + tag); }
};

class CameraRenderHooksTest : public Testing::EngineFixture {
protected:
    // The handlers go into events reached through static functions, not owned by the fixture. The
    // tokens are kept so that the destructor can take out exactly these two.
    CameraRenderHooksTest() {
        g_trace = &trace;
        begin = RenderPipeline::BeginCameraRendering().Add([this](Component*) { trace.push_back("begin"); });
        end = RenderPipeline::EndCameraRendering().Add([this](Component*) { trace.push_back("end"); });
    }
    // Both handlers capture this and write to trace, so they must be gone before the members are
    // destroyed.
    ~CameraRenderHooksTest() override {
        RenderPipeline::BeginCameraRendering().Remove(begin);
        RenderPipeline::EndCameraRendering().Remove(end);
        g_trace = nullptr;
    }
    std::vector<std::string> trace;
    EventToken begin, end;
};

TEST_F(CameraRenderHooksTest, HooksOfTheCamerasObjectWrapEveryRender) {
    SceneObject* object = SceneObject::Create("Eye");
    auto* camera = object->AddComponent<Camera>();
    auto* a = object->AddComponent<Hooked>();
    auto* b = object->AddComponent<Hooked>();
    b->tag = "B";
    SceneObject::Create("Elsewhere")->AddComponent<Hooked>()->tag = "other object";

    // Rendering through the camera and directly through the pipeline must give the same six
    // entries, hence the doubled list.
    camera->Render();
    RenderPipeline::RenderCamera({camera, "Eye"});
    const std::vector<std::string> once = {"pre A", "pre B", "begin", "end", "post A", "post B"};
    std::vector<std::string> twice = once;
    twice.insert(twice.end(), once.begin(), once.end());
    EXPECT_EQ(trace, twice);
    EXPECT_EQ(camera->RenderCount(), 1);  // only the camera's own render counts

    // A disabled hook is skipped; a throwing one is logged and the render goes on.
    trace.clear();
    b->SetEnabled(false);
    a->throwBefore = true;
    camera->Render();
    // The exception from A's pre hook skips neither the pipeline events nor A's own post hook.
    EXPECT_EQ(trace, (std::vector<std::string>{"pre A", "begin", "end", "post A"}));
    EXPECT_TRUE(log.Has(LogLevel::Exception, "OnPreRender on \"Eye\" threw: no pass"));

    // A render of something that is not a camera runs no hooks.
    trace.clear();
    RenderPipeline::RenderCamera({a, "not a camera"});
    EXPECT_EQ(trace, (std::vector<std::string>{"begin", "end"}));
}

TEST_F(CameraRenderHooksTest, RenderTextureReadsBackAtItsSize) {
    // The frame size is also the screen size, so this changes global state that the test resets at
    // its end.
    ScreenCapture::SetFrame(8, 6, Color(1, 0, 0, 1));
    EXPECT_EQ(Screen::Width(), 8);
    EXPECT_EQ(ScreenCapture::FrameHeight(), 6);
    RenderTexture target{"Shot", 4, 3};
    EXPECT_EQ(target.depth, 24);
    EXPECT_EQ(target.format, RenderTextureFormat::ARGB32);
    auto blank = ScreenCapture::ReadPixels(target);
    ASSERT_TRUE(blank);
    EXPECT_EQ(blank->GetPixel(0, 0), (Texture::Pixel{0, 0, 0, 0}));  // nothing rendered into it yet

    auto* camera = SceneObject::Create("Eye")->AddComponent<Camera>();
    auto shared = std::make_shared<RenderTexture>(target);
    // The camera draws into this copy, not into target, so the picture is read back from shared.
    camera->SetTargetTexture(shared);
    camera->Render();
    auto picture = ScreenCapture::ReadPixels(*shared);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->Width(), 4);
    EXPECT_EQ(picture->Height(), 3);
    EXPECT_EQ(picture->GetPixel(3, 2), (Texture::Pixel{217, 230, 242, 255}));  // the sky below the horizon
    EXPECT_FALSE(picture->EncodeToPNG().empty());

    // A zero width gives an empty result and a logged error instead of an exception.
    EXPECT_FALSE(ScreenCapture::ReadPixels(RenderTexture{"Empty", 0, 3}));
    EXPECT_TRUE(log.Has(LogLevel::Error, "[Render] capture size 0x3 is not valid"));
    Screen::ResetDefaults();
}

}  // namespace
