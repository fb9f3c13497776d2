/*
 * Works out where a rectangle lies by walking from the object up to its root and composing
 * anchors, offsets and scales on the way back down. The other functions build on that result: they
 * turn it into canvas or screen rectangles, or map a screen point back into the rectangle's own
 * units. Nothing is cached, so each call reads the current transforms and costs time in proportion
 * to the depth. Screen-space canvases need only a scale factor, while world-space ones go through
 * a camera.
 */
#include "engine/ui/RectUtility.h"

#include <cmath>

#include "engine/camera/Camera.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"

namespace Engine::RectUtility {
namespace {

// An object's rectangle: its unscaled size, and the map from its pivot-relative units to
// root-canvas units (canvas = origin + scale * local).
struct Node {
    Vector2 size;
    Vector2 pivot;
    // Position of the pivot in root-canvas units, because local coordinates are zero at the pivot.
    Vector2 origin;
    Vector2 scale{1, 1};
};

// Sets rootCanvas as well as returning the root. With no canvas found it is null, which the
// helpers below treat as screen space with a factor of 1.
const Transform& TreeRoot(const Transform& t, const Canvas*& rootCanvas) {
    const Canvas* c = FindCanvas(t);
    rootCanvas = c ? c->RootCanvas() : nullptr;
    if (rootCanvas) return rootCanvas->GetTransform();
    const Transform* r = &t;
    while (r->Parent()) r = r->Parent();
    return *r;
}

// Example: under a 200x100 root with a centred pivot, take anchors (0, 0) to (1, 0), size delta
// (-20, 30), pivot (0.5, 0) and anchored position (0, 10). The span is (200, 0), so the size is
// (180, 30); the pivot is at (0, -40) from the root's pivot, which gives origin (100, 10) and a
// rectangle from (10, 10) to (190, 40).
Node Compute(const Transform& t, const Transform& root, const Canvas* rootCanvas) {
    Node n;
    n.pivot = t.Pivot();
    // The root's own scale, anchors and anchored position are not applied; its bottom-left corner
    // is the zero point of canvas units.
    if (&t == &root || !t.Parent()) {
        n.size = (&t == &root && rootCanvas) ? rootCanvas->Size() : t.RectSize();
        n.origin = Vector2::Scale(n.size, n.pivot);
        return n;
    }
    Node p = Compute(*t.Parent(), root, rootCanvas);
    Vector2 pMin = -Vector2::Scale(p.size, p.pivot);
    Vector2 aMin = pMin + Vector2::Scale(p.size, t.AnchorMin());
    Vector2 aMax = pMin + Vector2::Scale(p.size, t.AnchorMax());
    Vector2 span = aMax - aMin;
    n.size = span + t.SizeDelta();
    Vector2 pivotInParent = aMin + Vector2::Scale(span, n.pivot) + t.AnchoredPosition();
    // Only the parent's scale applies here, since an object's own scale leaves its pivot in place.
    n.origin = p.origin + Vector2::Scale(p.scale, pivotInParent);
    Vector3 ls = t.LocalScale();
    n.scale = Vector2::Scale(p.scale, Vector2(ls.x, ls.y));
    return n;
}

Node NodeOf(const Transform& t, const Canvas*& rootCanvas, const Transform*& root) {
    root = &TreeRoot(t, rootCanvas);
    return Compute(t, *root, rootCanvas);
}

bool ScreenSpace(const Canvas* rootCanvas) {
    return !rootCanvas || rootCanvas->RenderMode() != CanvasRenderMode::WorldSpace;
}
float Factor(const Canvas* rootCanvas) { return rootCanvas ? rootCanvas->ScaleFactor() : 1.0f; }

// Root-canvas point under a screen point; false when it cannot be found.
bool ScreenToCanvas(const Transform& root, const Canvas* rootCanvas, const Vector2& screen, const Camera* camera,
                    Vector2& out) {
    if (ScreenSpace(rootCanvas)) {
        // With a factor of 2, pixel (300, 100) is canvas point (150, 50). The camera is not used
        // in this branch.
        out = screen / Factor(rootCanvas);
        return true;
    }
    if (!camera) return false;
    Ray ray = camera->ScreenPointToRay(screen);
    Vector3 normal = root.Forward();
    float denom = Vector3::Dot(ray.direction, normal);
    // A ray almost parallel to the canvas plane has no usable intersection, and the division below
    // would blow up.
    if (std::fabs(denom) < 1e-6f) return false;
    float d = Vector3::Dot(root.Position() - ray.origin, normal) / denom;
    // The plane lies behind the start of the ray.
    if (d < 0.0f) return false;
    Vector3 local = root.InverseTransformPoint(ray.GetPoint(d));
    // The root's local point is relative to its pivot; adding size times pivot moves the zero
    // point to the bottom-left corner. CanvasToWorldPoint subtracts the same amount, so the two
    // must change together.
    out = Vector2(local.x, local.y) + Vector2::Scale(rootCanvas->Size(), root.Pivot());
    return true;
}

}  // namespace

// A disabled canvas does not end the search; it goes on to the ancestors.
Canvas* FindCanvas(const Transform& t) {
    for (const Transform* p = &t; p; p = p->Parent())
        for (Canvas* c : p->Owner()->GetComponents<Canvas>())
            if (c->Enabled()) return c;
    return nullptr;
}

Rect CanvasRect(const Transform& t) {
    const Canvas* rc;
    const Transform* root;
    Node n = NodeOf(t, rc, root);
    Vector2 a = n.origin - Vector2::Scale(n.scale, Vector2::Scale(n.size, n.pivot));
    Vector2 b = a + Vector2::Scale(n.scale, n.size);
    // A negative scale swaps the edges: origin 100, size 50, pivot 0 and scale -1 give a = 100 and
    // b = 50, which become 50 to 100.
    return Rect::MinMax(std::fmin(a.x, b.x), std::fmin(a.y, b.y), std::fmax(a.x, b.x), std::fmax(a.y, b.y));
}

Vector2 CanvasScale(const Transform& t) {
    const Canvas* rc;
    const Transform* root;
    return NodeOf(t, rc, root).scale;
}

Vector3 CanvasToWorldPoint(const Transform& t, const Vector2& p) {
    const Canvas* rc;
    const Transform& root = TreeRoot(t, rc);
    if (ScreenSpace(rc)) {
        Vector2 s = p * Factor(rc);
        return {s.x, s.y, 0.0f};
    }
    Vector2 rel = p - Vector2::Scale(rc->Size(), root.Pivot());
    return root.TransformPoint(Vector3(rel.x, rel.y, 0.0f));
}

Rect ScreenRect(const Transform& t) {
    const Canvas* rc;
    // Called only to fill rc; the returned root is not needed.
    TreeRoot(t, rc);
    Rect r = CanvasRect(t);
    if (ScreenSpace(rc)) {
        float f = Factor(rc);
        return {r.x * f, r.y * f, r.width * f, r.height * f};
    }
    const Camera* cam = rc->EventCamera();
    if (!cam) return {};
    // All four corners are projected because a turned canvas or perspective can make any of them
    // the outermost.
    Vector2 corners[4] = {{r.XMin(), r.YMin()}, {r.XMax(), r.YMin()}, {r.XMin(), r.YMax()}, {r.XMax(), r.YMax()}};
    float x0 = Mathf::Infinity, y0 = Mathf::Infinity, x1 = -Mathf::Infinity, y1 = -Mathf::Infinity;
    for (auto& c : corners) {
        Vector3 s = cam->WorldToScreenPoint(CanvasToWorldPoint(t, c));
        x0 = std::fmin(x0, s.x);
        y0 = std::fmin(y0, s.y);
        x1 = std::fmax(x1, s.x);
        y1 = std::fmax(y1, s.y);
    }
    return Rect::MinMax(x0, y0, x1, y1);
}

Vector2 ScreenCenter(const Transform& t) { return ScreenRect(t).Center(); }

bool ScreenPointToLocalPointInRectangle(const Transform& rect, const Vector2& screen, const Camera* camera,
                                        Vector2& local) {
    const Canvas* rc;
    const Transform* root;
    Node n = NodeOf(rect, rc, root);
    Vector2 cp;
    if (!ScreenToCanvas(*root, rc, screen, camera, cp)) return false;
    // A zero scale flattens the rectangle, so the mapping has no inverse; local is left unwritten.
    if (n.scale.x == 0.0f || n.scale.y == 0.0f) return false;
    Vector2 d = cp - n.origin;
    local = {d.x / n.scale.x, d.y / n.scale.y};
    return true;
}

bool RectangleContainsScreenPoint(const Transform& rect, const Vector2& screen, const Camera* camera) {
    Vector2 local;
    if (!ScreenPointToLocalPointInRectangle(rect, screen, camera, local)) return false;
    const Canvas* rc;
    const Transform* root;
    Vector2 size = NodeOf(rect, rc, root).size;
    Vector2 mn = -Vector2::Scale(size, rect.Pivot());
    Vector2 mx = mn + size;
    // The test is in unscaled units around the pivot: size 100 with pivot 0.5 accepts -50 up to
    // but not including 50. Rectangles that share an edge therefore do not both claim a point on
    // it.
    return local.x >= mn.x && local.x < mx.x && local.y >= mn.y && local.y < mx.y;
}

}  // namespace Engine::RectUtility
