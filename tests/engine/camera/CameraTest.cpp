/*
 * Checks how cameras are picked and how points pass between world, viewport, screen and canvas
 * space. Most expected values follow from the default 1920 by 1080 screen and a camera at z = -10
 * looking along z. The screen size is shared state, so the fixture resets it before and after each
 * test. The last test carries screen points on into rectangles of a screen canvas and a world
 * canvas.
 */
#include <gtest/gtest.h>

#include "engine/camera/Camera.h"
#include "engine/camera/Screen.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectUtility.h"
#include "support/EngineFixture.h"

using namespace Engine;

class CameraTest : public Testing::EngineFixture {
protected:
    CameraTest() { Screen::ResetDefaults(); }
    ~CameraTest() override { Screen::ResetDefaults(); }
    // Tags the object as a main camera unless told otherwise, and adds the component last, when
    // the tag and the placement are already set.
    Camera* Make(const char* name, const Vector3& pos, const Vector3& euler, bool main = true) {
        auto* o = SceneObject::Create(name);
        if (main) o->SetTag(Camera::MainCameraTag);
        o->GetTransform().SetPosition(pos);
        o->GetTransform().SetEulerAngles(euler);
        return o->AddComponent<Camera>();
    }
};

static void ExpectNear(const Vector3& a, const Vector3& b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

TEST_F(CameraTest, MainCameraIsTheFirstEnabledTaggedOne) {
    EXPECT_EQ(Camera::Main(), nullptr);
    // Made first but without the tag, so it must never be picked.
    Make("Other", {}, {}, false);
    auto* a = Make("A", {}, {});
    auto* b = Make("B", {}, {});
    EXPECT_EQ(Camera::Main(), a);
    a->SetEnabled(false);
    EXPECT_EQ(Camera::Main(), b);
    // An inactive object rules its camera out just as a disabled component does.
    b->Owner()->SetActive(false);
    EXPECT_EQ(Camera::Main(), nullptr);
}

TEST_F(CameraTest, KnownProjections) {
    auto* cam = Make("C", {0, 0, -10}, {});
    // Straight ahead lands in the middle of the screen, depth = distance along forward.
    ExpectNear(cam->WorldToScreenPoint({0, 0, 0}), {960, 540, 10});
    // Top edge of a 60 degree view at depth 10: y = 10 tan 30.
    ExpectNear(cam->WorldToViewportPoint({0, 10.0f * std::tan(30.0f * Mathf::Deg2Rad), 0}), {0.5f, 1.0f, 10});
    cam->SetOrthographic(true);
    cam->SetOrthographicSize(5);
    // The orthographic size is half the view's height, so y = 5 is the top edge at any depth.
    // Depth is still measured from the camera: 3 + 10 = 13.
    ExpectNear(cam->WorldToViewportPoint({0, 5, 3}), {0.5f, 1.0f, 13});
    // Half the width is 5 * 16 / 9, about 8.89, which puts this point on the left edge.
    ExpectNear(cam->WorldToViewportPoint({-5 * 16.0f / 9.0f, 0, 0}), {0.0f, 0.5f, 10});
}

TEST_F(CameraTest, WorldScreenRoundTripsAndRays) {
    struct Case {
        Vector3 pos, euler;
        bool ortho;
        int w, h;
    } cases[] = {
        {{0, 0, -10}, {0, 0, 0}, false, 1920, 1080},
        {{3, 12, -4}, {35, 20, 0}, false, 1080, 1920},
        {{-7, 2, 5}, {10, 200, 15}, true, 800, 600},
    };
    Vector3 points[] = {{0, 0, 0}, {1.5f, -2, 4}, {-3, 5, 1}};
    for (const auto& c : cases) {
        Screen::SetResolution(c.w, c.h);
        auto* cam = Make("C", c.pos, c.euler);
        cam->SetOrthographic(c.ortho);
        for (const Vector3& p : points) {
            Vector3 s = cam->WorldToScreenPoint(p);
            // Points at or behind the camera have no place on the screen to come back from.
            if (s.z <= 0.0f) continue;
            ExpectNear(cam->ScreenToWorldPoint(s), p);
            // The ray through the screen point passes through the world point.
            Ray r = cam->ScreenPointToRay(Vector2(s.x, s.y));
            // The dot product gives the distance along the ray to the spot nearest p, so the ray
            // passes through p exactly when that spot is p. This relies on a direction of unit
            // length.
            Vector3 onRay = r.GetPoint(Vector3::Dot(p - r.origin, r.direction));
            ExpectNear(onRay, p);
            ExpectNear(cam->ViewportToScreenPoint(cam->WorldToViewportPoint(p)), s);
        }
        runtime->DestroyImmediate(cam->Owner());
    }
}

TEST_F(CameraTest, RenderTargetsAreRecordedAndSetTheSize) {
    auto* cam = Make("C", {}, {});
    auto tex = std::make_shared<RenderTexture>(RenderTexture{"Preview", 256, 128});
    cam->SetTargetTexture(tex);
    cam->Render();
    EXPECT_EQ(tex->renderCount, 1);
    // With a target texture the camera takes its size from the texture and not from the screen:
    // 256 / 128 gives the aspect of 2, and the middle moves to (128, 64).
    EXPECT_EQ(cam->PixelWidth(), 256);
    EXPECT_FLOAT_EQ(cam->Aspect(), 2.0f);
    ExpectNear(cam->WorldToScreenPoint({0, 0, 5}), {128, 64, 5});
}

TEST_F(CameraTest, ScreenSettingsAndBadInput) {
    EXPECT_EQ(Screen::Width(), 1920);
    EXPECT_EQ(Screen::Height(), 1080);
    EXPECT_FLOAT_EQ(Screen::Dpi(), 160.0f);
    // A size with a zero side is refused as a whole, and the old one stays.
    Screen::SetResolution(0, 100);
    EXPECT_EQ(Screen::Width(), 1920);
    EXPECT_TRUE(log.Has(LogLevel::Error, "invalid size 0x100"));
    auto* cam = Make("C", {}, {});
    // A zero field of view is refused too, leaving the default of 60.
    cam->SetFieldOfView(0);
    EXPECT_FLOAT_EQ(cam->FieldOfView(), 60.0f);
}

TEST_F(CameraTest, ScreenPointToRectLocalPointOnScreenAndWorldCanvases) {
    auto* screenCanvas = SceneObject::Create("Canvas");
    screenCanvas->AddComponent<Canvas>()->SetScaleFactor(2.0f);
    auto* r = SceneObject::Create("R");
    r->GetTransform().SetParent(&screenCanvas->GetTransform(), false);
    r->GetTransform().SetAnchoredPosition({100, 50});  // centre anchors, centre pivot
    Vector2 local;
    // Screen points are divided by the scale factor of 2, so (1160, 660) is (580, 330) on the
    // canvas, 10 above the pivot.
    ASSERT_TRUE(RectUtility::ScreenPointToLocalPointInRectangle(r->GetTransform(), {1160, 660}, nullptr, local));
    EXPECT_EQ(local, Vector2(0, 10));  // screen centre (960,540) = canvas (480,270); pivot at (580,320)
    EXPECT_TRUE(RectUtility::RectangleContainsScreenPoint(r->GetTransform(), {1160, 660}, nullptr));
    // 1300 / 2 = 650 is 70 canvas units to the right of the pivot, beyond the edge of a rectangle
    // of default size.
    EXPECT_FALSE(RectUtility::RectangleContainsScreenPoint(r->GetTransform(), {1300, 660}, nullptr));

    // A world canvas 10 units in front of the camera, one canvas unit = 0.01 world units.
    auto* cam = Make("Cam", {0, 0, -10}, {});
    auto* world = SceneObject::Create("World");
    auto* wc = world->AddComponent<Canvas>();
    wc->SetRenderMode(CanvasRenderMode::WorldSpace);
    wc->SetWorldCamera(cam);
    world->GetTransform().SetSizeDelta({400, 200});
    world->GetTransform().SetLocalScale({0.01f, 0.01f, 0.01f});
    // Start from a known world point and let the camera find its pixel: 0.5 / 0.01 = 50 and 0.25 /
    // 0.01 = 25 are then the local values to get back.
    Vector3 s = cam->WorldToScreenPoint({0.5f, 0.25f, 0});
    ASSERT_TRUE(RectUtility::ScreenPointToLocalPointInRectangle(world->GetTransform(), {s.x, s.y}, cam, local));
    EXPECT_NEAR(local.x, 50.0f, 1e-2f);
    EXPECT_NEAR(local.y, 25.0f, 1e-2f);
    // Without a camera argument the call fails on a world canvas, even though the canvas has a
    // camera of its own set.
    EXPECT_FALSE(RectUtility::ScreenPointToLocalPointInRectangle(world->GetTransform(), {s.x, s.y}, nullptr, local));
    Rect sr = RectUtility::ScreenRect(world->GetTransform());
    EXPECT_NEAR(sr.Center().x, 960.0f, 1e-2f);
    EXPECT_NEAR(sr.Center().y, 540.0f, 1e-2f);
}
