// The screenshot tools: object captures, single screenshots, cube maps and the resolution runs.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

#include "CommonCode/Tools/Screenshots/ResolutionCapture.h"
#include "CommonCode/Tools/Screenshots/ScreenShoter.h"
#include "engine/camera/Screen.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/io/Paths.h"
#include "engine/render/ScreenCapture.h"
#include "engine/scenes/Templates.h"
#include "support/EngineFixture.h"

using namespace Tools::Screenshots;
using Engine::SceneObject;
using Engine::Vector3;
namespace fs = std::filesystem;

namespace {

// Sends all output to a temporary folder and replaces the screen picture with a blue frame of 4 x
// 2 pixels. Tests can then judge a capture by its file name and its size alone.
class ScreenshotToolsTest : public Testing::EngineFixture {
protected:
    ScreenshotToolsTest() {
        Engine::Paths::SetPersistentFolder(temp.Str());
        Engine::ScreenCapture::SetFrame(4, 2, Engine::Color::Blue());
    }
    // Folder and screen settings are global and some tests change them, so both go back to their
    // defaults here.
    ~ScreenshotToolsTest() override {
        Engine::Screen::ResetDefaults();
        Engine::Paths::Reset();
    }

    // Gives the file names in the folder as a sorted set, so tests can compare the whole content
    // whatever order the disk lists it in. It returns a copy, which lets a caller delete files
    // while looping over the result.
    std::set<std::string> Files() const {
        std::set<std::string> out;
        for (auto& entry : fs::directory_iterator(temp.Path())) out.insert(entry.path().filename().string());
        return out;
    }
    // Width and height from a PNG's header.
    std::pair<int, int> PngSize(const std::string& name) const {
        // Binary mode matters: text mode may translate line ends on some platforms and shift the
        // offsets read below.
        std::ifstream in(temp.Path() / name, std::ios::binary);
        std::vector<unsigned char> b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // The first 24 bytes are the 8-byte signature, 8 bytes of chunk length and type, then
        // width and height of 4 bytes each. A missing or short file gives {0, 0}, which no
        // expected size matches.
        if (b.size() < 24) return {0, 0};
        // PNG stores its numbers with the highest byte first. Unsigned bytes keep values above 127
        // from turning negative before the shift.
        auto be32 = [&](std::size_t at) { return (b[at] << 24) | (b[at + 1] << 16) | (b[at + 2] << 8) | b[at + 3]; };
        return {be32(16), be32(20)};
    }
    ScreenShoter* Shoter() { return SceneObject::Create("Shoter")->AddComponent<ScreenShoter>(); }

    // As a member of the derived class it is created after the engine fixture and destroyed before
    // it.
    Engine::Templates templates;
};

TEST_F(ScreenshotToolsTest, ObjectCaptureCopiesTemplatesAndShowsSceneObjectsAlone) {
    templates.Register("A", [](SceneObject&) {});
    SceneObject* a = templates.Get("A");
    SceneObject* b = SceneObject::Create("B");
    ScreenShoter* shoter = Shoter();
    // The null entry stands in the middle, so B.PNG appears only if the run goes on after
    // reporting it.
    shoter->ObjectsToCapture = {a, nullptr, b};
    shoter->Rotation = Vector3(0, 90, 0);

    shoter->StartCapture();
    EXPECT_TRUE(log.Has("Start Capture"));
    // Looked up before any frame has run: the copy is made inside StartCapture itself.
    SceneObject* copy = runtime->FindObject("A(Clone)");
    ASSERT_NE(copy, nullptr);  // the template's copy stands at the origin, turned by Rotation
    EXPECT_EQ(copy->GetTransform().Position(), Vector3::Zero());
    EXPECT_EQ(copy->GetTransform().Rotation(), Engine::Quaternion::Euler(0, 90, 0));
    Frames(6);

    EXPECT_EQ(Files(), (std::set<std::string>{"A.PNG", "B.PNG"}));
    EXPECT_EQ(PngSize("A.PNG"), (std::pair<int, int>{12, 6}));  // the frame at superSize 3
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "[ScreenShoter] NULL REF"), 1);
    EXPECT_EQ(runtime->FindObject("A(Clone)"), nullptr);
    // b was in the scene already, so it is captured directly and not copied. It must survive the
    // run and be active again at the end.
    EXPECT_TRUE(b->ActiveSelf());
    // The template itself is left as it was: later copies are still active.
    EXPECT_TRUE(a->ActiveSelf());
    // A fresh copy would come out inactive if the capture had switched off the template instead of
    // its copy.
    EXPECT_TRUE(templates.Instantiate("A")->ActiveSelf());
    EXPECT_TRUE(log.Has("Capture Finished: " + temp.Str()));
    // The null entry is the only failure of the whole run.
    EXPECT_EQ(log.Failures(), 1);
}

TEST_F(ScreenshotToolsTest, RestartedCaptureLeavesNoCopyBehind) {
    templates.Register("A", [](SceneObject&) {});
    ScreenShoter* shoter = Shoter();
    shoter->ObjectsToCapture = {templates.Get("A")};
    shoter->StartCapture();
    // Without a standing copy the restart below would have nothing to clean up, and the test would
    // prove nothing.
    ASSERT_NE(runtime->FindObject("A(Clone)"), nullptr);
    shoter->StartCapture();  // stops the first capture while its copy stands
    Frames(6);
    EXPECT_EQ(runtime->FindObject("A(Clone)"), nullptr);
    EXPECT_EQ(Files(), (std::set<std::string>{"A.PNG"}));
    // Only the second run gets to its end. The stopped one must not report that it finished.
    EXPECT_EQ(log.Count("Capture Finished: "), 1);
}

TEST_F(ScreenshotToolsTest, SetActiveObjectShowsOnlyTheTarget) {
    SceneObject* b = SceneObject::Create("B");
    SceneObject* c = SceneObject::Create("C");
    ScreenShoter* shoter = Shoter();
    shoter->ObjectsToCapture = {b, nullptr, c};
    // Every listed object is switched, active for the target and inactive for the others, and the
    // null entry is passed over.
    shoter->SetActiveObject(c);
    EXPECT_FALSE(b->ActiveSelf());
    EXPECT_TRUE(c->ActiveSelf());
    // The target was switched off by the call before, so this also shows that an inactive object
    // is turned on again.
    shoter->SetActiveObject(b);
    EXPECT_TRUE(b->ActiveSelf());
    EXPECT_FALSE(c->ActiveSelf());
}

TEST_F(ScreenshotToolsTest, TakeScreenWritesOneFileAndNothingLeavesTheDataFolder) {
    ScreenShoter* shoter = Shoter();
    shoter->TakeScreen();
    // The file name does not contain the counter, so the second picture replaces the first: one
    // file, but i is 2.
    shoter->TakeScreen();
    EXPECT_EQ(Files(), (std::set<std::string>{"ScreenShot .png"}));
    EXPECT_EQ(shoter->i, 2);

    const std::string inside = temp.Str() + "/";
    EXPECT_TRUE(shoter->TakeScreenshot("extra", inside, 1, ".png"));
    EXPECT_EQ(PngSize("extra.png"), (std::pair<int, int>{4, 2}));
    // Three ways out of the data folder: a parent step in the name, a parent step in the folder,
    // and an unrelated absolute folder. Each one returns false and logs a refusal.
    EXPECT_FALSE(shoter->TakeScreenshot("../outside", inside, 1, ".png"));
    EXPECT_FALSE(shoter->TakeScreenshot("outside", inside + "../", 1, ".png"));
    EXPECT_FALSE(shoter->TakeScreenshot("outside", "/tmp/", 1, ".png"));
    EXPECT_FALSE(fs::exists(temp.Path().parent_path() / "outside.png"));
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "[ScreenShoter] -> Refused"), 3);
    // What remains is the picture from TakeScreen and extra.png. The refused calls added nothing.
    EXPECT_EQ(Files().size(), 2u);
}

TEST_F(ScreenshotToolsTest, CubeMapFacesAreNamedByTheirRotation) {
    ScreenShoter* shoter = Shoter();
    shoter->TakeCubeMap();
    // The name is made of the face number, the axis and the rotation as a quaternion with five
    // decimals. The first face is not turned, so it shows the identity (0, 0, 0, 1).
    const std::string first = "0CubemapZ+(0.00000, 0.00000, 0.00000, 1.00000).PNG";
    // The first face is written within the call. The other five need frames to pass.
    EXPECT_EQ(Files(), (std::set<std::string>{first}));
    for (int frame = 0; frame < 7; ++frame) Frame(1.0f);
    EXPECT_EQ(Files().size(), 6u);
    // A quarter turn about Y has the quaternion (0, sin 45, 0, cos 45), and both are 0.70711.
    EXPECT_TRUE(Files().count("1CubemapX+(0.00000, 0.70711, 0.00000, 0.70711).PNG"));
    EXPECT_TRUE(log.Has("TakeCubeMap :" + temp.Str() + "/" + first));
    EXPECT_EQ(log.Count("TakeCubeMap :"), 6);
    EXPECT_EQ(shoter->GetTransform().Rotation(), Engine::Quaternion::Euler(90, 0, 0));  // the last face, Y-
}

TEST_F(ScreenshotToolsTest, RenderCaptureWarnsWhenUnsetAndWritesTheTexturePicture) {
    SceneObject* b = SceneObject::Create("B");
    ScreenShoter* shoter = Shoter();
    shoter->ObjectsToCapture = {b};
    // Neither a camera nor a render texture is set. The run warns about each, logs an error for
    // the object and still reports its end, without writing a file.
    shoter->StartCaptureRender();
    Frames(3);
    EXPECT_TRUE(log.Has(Engine::LogLevel::Warning, "renderTexture == null"));
    EXPECT_TRUE(log.Has(Engine::LogLevel::Warning, "Camera == null"));
    EXPECT_TRUE(log.Has(Engine::LogLevel::Error, "[ScreenShoter] No camera or render texture: \"B\" is not captured"));
    EXPECT_TRUE(Files().empty());
    EXPECT_TRUE(log.Has("Capture Finished: "));

    // A camera on the same object is taken when the tool is created.
    SceneObject* eye = SceneObject::Create("Eye");
    auto* camera = eye->AddComponent<Engine::Camera>();
    // The order counts: the tool looks for a camera on its own object when it is added, so the
    // Camera has to be there first.
    auto* onCamera = eye->AddComponent<ScreenShoter>();
    EXPECT_EQ(onCamera->Camera.Get(), camera);
    onCamera->ObjectsToCapture = {b};
    onCamera->renderTexture = std::make_shared<Engine::RenderTexture>(Engine::RenderTexture{"Shot", 5, 7});
    onCamera->StartCaptureRender();
    Frames(3);
    // 5 x 7 is the size of the render texture. The 4 x 2 screen frame would show that the wrong
    // source was saved.
    EXPECT_EQ(PngSize("B.PNG"), (std::pair<int, int>{5, 7}));
    EXPECT_EQ(camera->RenderCount(), 1);
    // The target is taken off after the capture. Otherwise the camera would go on drawing into the
    // texture instead of the screen.
    EXPECT_EQ(camera->TargetTexture(), nullptr);
}

TEST_F(ScreenshotToolsTest, ResolutionRunsSwitchTheScreenAndNumberTheirFiles) {
    auto* capture = SceneObject::Create("Store")->AddComponent<ResolutionCapture>();
    // The store sizes: 1242 x 2688, 1242 x 2208 and 2048 x 2732 pixels.
    const int expected[3][2] = {{1242, 2688}, {1242, 2208}, {2048, 2732}};
    for (std::size_t k = 0; k < 3; ++k) {
        // Each entry is a smaller size that its factor multiplies up to the store's pixels, so the
        // two lists must stay matched by index.
        EXPECT_EQ(capture->Resolutions[k].x * capture->factor[k], expected[k][0]);
        EXPECT_EQ(capture->Resolutions[k].y * capture->factor[k], expected[k][1]);
    }

    // Small sizes keep the pictures small; the third size has no factor.
    capture->Resolutions = {{4, 8}, {3, 5}, {2, 2}};
    capture->factor = {2, 1};
    capture->TakeScreenshots();
    Frames(8);
    // The number in front is the run. The third size leaves no file, because it has no factor, but
    // it does not stop the other two.
    EXPECT_EQ(Files(), (std::set<std::string>{"1_screenShot_6_5_(portrait).PNG", "1_screenShot_5_5_(portrait).PNG"}));
    // The files of run 1 are removed so that the next listing shows only what the later runs
    // wrote.
    for (const auto& entry : Files()) fs::remove(temp.Path() / entry);
    capture->TakeScreenshots();
    capture->TakeScreenshots();  // stops the second run before it captured anything
    Frames(8);
    // The counter goes up with each call, even for a run that is stopped. Run 2 uses up its
    // number, and the files carry a 3.
    EXPECT_EQ(capture->Counter(), 3);
    EXPECT_EQ(Files(), (std::set<std::string>{"3_screenShot_6_5_(portrait).PNG", "3_screenShot_5_5_(portrait).PNG"}));
    // Size 0 is 4 x 8 with factor 2, giving 8 x 16. Size 1 has factor 1 and stays 3 x 5.
    EXPECT_EQ(PngSize("3_screenShot_6_5_(portrait).PNG"), (std::pair<int, int>{8, 16}));
    EXPECT_EQ(PngSize("3_screenShot_5_5_(portrait).PNG"), (std::pair<int, int>{3, 5}));
    EXPECT_TRUE(log.Has(Engine::LogLevel::Error, "[ResolutionCapture] Size 2 has no factor or file-name part"));
    EXPECT_FALSE(Engine::Screen::FullScreen());
    ASSERT_EQ(capture->renderTextures.size(), 3u);
    EXPECT_EQ(capture->renderTextures[1]->width, 3);
    EXPECT_EQ(capture->renderTextures[1]->height, 5);
    EXPECT_EQ(capture->renderTextures[1]->depth, 24);
    EXPECT_EQ(capture->renderTextures[1]->format, Engine::RenderTextureFormat::ARGB32);

    // With a third factor the last size can run as well, which gives the file with 12_9 in its
    // name. This is run 4.
    capture->factor = {1, 1, 1};
    capture->TakeRenderTexture(nullptr);
    Frames(8);
    EXPECT_TRUE(Files().count("4_screenShot_12_9_(portrait).PNG"));

    // The per-size save renders a camera into that size's texture under the run's file name.
    auto* camera = SceneObject::Create("Eye")->AddComponent<Engine::Camera>();
    // Run 4 already wrote this file. Removing it makes sure that the size check below reads what
    // SaveRenderTexture wrote.
    fs::remove(temp.Path() / "4_screenShot_5_5_(portrait).PNG");
    capture->SaveRenderTexture(camera, 1);
    EXPECT_EQ(PngSize("4_screenShot_5_5_(portrait).PNG"), (std::pair<int, int>{3, 5}));
    EXPECT_EQ(camera->TargetTexture(), nullptr);
    // There are only three textures, so index 7 must end in an error rather than a read past the
    // list.
    capture->SaveRenderTexture(camera, 7);
    EXPECT_TRUE(log.Has(Engine::LogLevel::Error, "[ResolutionCapture] No camera or render texture for size 7"));
}

}  // namespace
