/*
 * Renders a camera's view of the scene into a frame buffer in software. DrawCamera clears the
 * frame as the camera asks, then CollectScene turns meshes, and the colliders of objects without a
 * renderer, into batches of coloured world-space triangles. Raster moves each triangle into view
 * space, clips it at the near plane, projects it and fills its pixels. Opaque batches go first and
 * write depth; transparent ones follow from far to near, tested against that depth and blended
 * without writing it.
 */
#include "engine/render/SceneRasterizer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/camera/Camera.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Matrix4x4.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/TerrainCollider.h"
#include "engine/render/FrameBuffer.h"
#include "engine/render/Light.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace Engine {

namespace {

constexpr float kPi = 3.14159265358979f;

// World-space corners with one unlit colour; Raster::Draw adds the shading.
struct Triangle {
    Vector3 a, b, c;
    Color color;
};

// One object's triangles in world space and how they blend.
struct Batch {
    std::vector<Triangle> triangles;
    bool transparent = false;
    float distance = 0.0f;  // from the camera, for back-to-front order
};

Matrix4x4 WorldMatrix(const Transform& t) {
    Matrix4x4 m = Matrix4x4::Identity();
    // Walks up to the root, putting each parent's matrix on the left, so a point passes through
    // the object's own placement first. Multiplying whole matrices keeps the shear that a rotated
    // child gets under an unevenly scaled parent.
    for (const Transform* p = &t; p; p = p->Parent())
        m = Matrix4x4::TRS(p->LocalPosition(), p->LocalRotation(), p->LocalScale()) * m;
    return m;
}

void AddIndexed(const Matrix4x4& world, const std::vector<Vector3>& vertices, const std::vector<int>& indices,
                const Color& color, std::vector<Triangle>& out) {
    const int n = static_cast<int>(vertices.size());
    std::vector<Vector3> w(vertices.size());
    for (std::size_t i = 0; i < vertices.size(); ++i) w[i] = world.MultiplyPoint(vertices[i]);
    // Takes whole triples and ignores one or two leftover indices. Adding to i, instead of
    // subtracting from the unsigned size, keeps an empty list from wrapping around.
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        int i0 = indices[i], i1 = indices[i + 1], i2 = indices[i + 2];
        // A bad index drops its own triangle and leaves the rest of the mesh.
        if (i0 < 0 || i1 < 0 || i2 < 0 || i0 >= n || i1 >= n || i2 >= n) continue;
        out.push_back(
            {w[static_cast<std::size_t>(i0)], w[static_cast<std::size_t>(i1)], w[static_cast<std::size_t>(i2)], color});
    }
}

void AddBox(const Matrix4x4& world, const Vector3& center, const Vector3& size, const Color& color,
            std::vector<Triangle>& out) {
    std::vector<Vector3> v;
    // The bits of i pick the sides, bit 0 for x, bit 1 for y and bit 2 for z: corner 5 (binary
    // 101) is at +x, -y, +z. The face table relies on this numbering.
    for (int i = 0; i < 8; ++i)
        v.push_back(center + Vector3((i & 1) ? size.x * 0.5f : -size.x * 0.5f, (i & 2) ? size.y * 0.5f : -size.y * 0.5f,
                                     (i & 4) ? size.z * 0.5f : -size.z * 0.5f));
    // Two triangles per side, in the order -z, +z, -y, +y, -x, +x.
    static const std::vector<int> faces = {0, 2, 3, 0, 3, 1, 4, 5, 7, 4, 7, 6, 0, 1, 5, 0, 5, 4,
                                           2, 6, 7, 2, 7, 3, 0, 4, 6, 0, 6, 2, 1, 3, 7, 1, 7, 5};
    AddIndexed(world, v, faces, color, out);
}

// A faceted sphere (12 segments around, 8 rings); the capsule's halves stretch apart along its axis.
void AddSphere(const Vector3& center, float radius, const Vector3& axis, float halfLength, const Color& color,
               std::vector<Triangle>& out) {
    constexpr int kSegments = 12, kRings = 8;
    Vector3 up = axis.Normalized();
    // The cross product with Up shrinks to nothing as the axis nears vertical, so Right takes its
    // place there.
    Vector3 side = std::fabs(up.y) < 0.99f ? Vector3::Cross(up, Vector3::Up()).Normalized() : Vector3::Right();
    Vector3 other = Vector3::Cross(side, up);
    auto point = [&](int ring, int seg) {
        // Ring 0 is the top pole, ring 4 the equator and ring 8 the bottom pole.
        float theta = kPi * static_cast<float>(ring) / kRings;  // from the top pole
        float phi = 2.0f * kPi * static_cast<float>(seg) / kSegments;
        float h = std::cos(theta);
        Vector3 p = center + (up * h + (side * std::cos(phi) + other * std::sin(phi)) * std::sin(theta)) * radius;
        return p + up * (ring <= kRings / 2 ? halfLength : -halfLength);
    };
    for (int r = 0; r < kRings; ++r)
        for (int s = 0; s < kSegments; ++s) {
            Vector3 a = point(r, s), b = point(r, s + 1), c = point(r + 1, s), d = point(r + 1, s + 1);
            // All points of a pole ring coincide, so one triangle of each quad there has no area:
            // the top row leaves out this one, and the bottom row of a plain sphere the next.
            if (r > 0) out.push_back({a, b, d, color});
            if (r < kRings - 1 || halfLength > 0.0f) out.push_back({a, d, c, color});
        }
    if (halfLength > 0.0f) {
        // The tube between the two equators.
        for (int s = 0; s < kSegments; ++s) {
            Vector3 a = point(kRings / 2, s), b = point(kRings / 2, s + 1);
            Vector3 c = a - up * (2.0f * halfLength), d = b - up * (2.0f * halfLength);
            out.push_back({a, b, d, color});
            out.push_back({a, d, c, color});
        }
    }
}

Color TerrainColor(float height) {
    if (height < 0.5f) return SceneRasterizer::SandColor;
    if (height <= 8.0f) return SceneRasterizer::GrassColor;
    return SceneRasterizer::RockColor;
}

// The height field as a grid, coloured by height unless a colour is given.
void AddTerrain(const TerrainCollider& terrain, const Matrix4x4& world, const Color* color,
                std::vector<Triangle>& out) {
    const int cx = terrain.CountX(), cz = terrain.CountZ();
    // A single sample along a side forms no cell, and the spacing below would divide by zero.
    if (cx < 2 || cz < 2) return;
    const auto& h = terrain.Heights();
    std::vector<Vector3> w(static_cast<std::size_t>(cx) * static_cast<std::size_t>(cz));
    for (int z = 0; z < cz; ++z)
        for (int x = 0; x < cx; ++x) {
            std::size_t i = static_cast<std::size_t>(z) * static_cast<std::size_t>(cx) + static_cast<std::size_t>(x);
            // Samples are spread evenly from 0 to the full size: with 5 samples over 100 units, x
            // = 1 lies at 25.
            w[i] = world.MultiplyPoint({terrain.SizeX() * static_cast<float>(x) / static_cast<float>(cx - 1), h[i],
                                        terrain.SizeZ() * static_cast<float>(z) / static_cast<float>(cz - 1)});
        }
    auto at = [&](int x, int z) { return w[static_cast<std::size_t>(z) * static_cast<std::size_t>(cx) + x]; };
    for (int z = 0; z + 1 < cz; ++z)
        for (int x = 0; x + 1 < cx; ++x) {
            Vector3 a = at(x, z), b = at(x + 1, z), c = at(x, z + 1), d = at(x + 1, z + 1);
            // The colour follows the mean world height of the corners: 0.2, 0.4 and 1.2 average
            // 0.6, which is grass, although two corners are in the sand range.
            out.push_back({a, c, d, color ? *color : TerrainColor((a.y + c.y + d.y) / 3.0f)});
            out.push_back({a, d, b, color ? *color : TerrainColor((a.y + d.y + b.y) / 3.0f)});
        }
}

Color MaterialColor(const Renderer& renderer) {
    MaterialPtr m = renderer.SharedMaterial();
    if (!m) return Color::White();
    // _Color wins over _BaseColor when a material has both.
    if (m->HasProperty("_Color")) return m->GetColor("_Color");
    if (m->HasProperty("_BaseColor")) return m->GetColor("_BaseColor");
    return Color::White();
}

bool OnMask(const Camera& camera, const SceneObject& object) {
    int layer = object.Layer();
    // Keeps the shift below within the 32 bits of the mask; an object on any other layer is not
    // drawn.
    if (layer < 0 || layer >= 32) return false;
    return (static_cast<std::uint32_t>(camera.CullingMask()) >> layer) & 1u;
}

int WaterLayer() {
    int layer = LayerMask::NameToLayer("Water");
    // A negative answer is taken as no such layer, and 4 is used instead.
    return layer >= 0 ? layer : 4;
}

// The collider shapes of an object without a renderer.
void AddColliders(const SceneObject& object, Batch& batch) {
    const Transform& t = object.GetTransform();
    const bool water = object.Layer() == WaterLayer();
    const Color color = water ? SceneRasterizer::WaterColor : SceneRasterizer::NameColor(object.Name());
    batch.transparent = water;
    Matrix4x4 world = WorldMatrix(t);
    for (Collider* c : object.GetComponents<Collider>()) {
        if (!c->Enabled() || c->IsTrigger()) continue;
        if (auto* box = dynamic_cast<BoxCollider*>(c)) {
            AddBox(world, box->Center(), box->Size(), color, batch.triangles);
        } else if (auto* sphere = dynamic_cast<SphereCollider*>(c)) {
            Vector3 s = t.LossyScale();
            // The sphere stays round under uneven scale, with the largest absolute axis scale
            // setting its size: radius 0.5 under scale (1, -3, 2) gives 1.5.
            float r = std::fabs(sphere->Radius()) * std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)});
            AddSphere(t.TransformPoint(sphere->Center()), r, Vector3::Up(), 0.0f, color, batch.triangles);
        } else if (auto* capsule = dynamic_cast<CapsuleCollider*>(c)) {
            Vector3 a, b;
            capsule->WorldSegment(a, b);
            Vector3 axis = b - a;
            float half = axis.Magnitude() * 0.5f;
            // A segment of almost no length has no direction to normalise, so the object's up axis
            // stands in and the shape is close to a plain sphere.
            AddSphere((a + b) * 0.5f, capsule->WorldRadius(), half > 1e-6f ? axis : t.Up(), half, color,
                      batch.triangles);
        } else if (auto* mesh = dynamic_cast<MeshCollider*>(c)) {
            AddIndexed(world, mesh->Vertices(), mesh->Triangles(), color, batch.triangles);
        } else if (auto* terrain = dynamic_cast<TerrainCollider*>(c)) {
            // Water keeps its single colour; other terrain passes null and is coloured by height
            // instead of by name.
            AddTerrain(*terrain, world, water ? &color : nullptr, batch.triangles);
        }
    }
}

// A point in the camera's view: x right, y up, z forward.
struct ViewPoint {
    float x, y, z;
};

struct ScreenPoint {
    float x, y;   // pixels, y down from the top row
    float depth;  // perspective: 1 / z; orthographic: z
};

// Reads the camera's placement, lens and light once, at construction, so a later change to the
// camera needs a new Raster. The frame is held by reference and must outlive it.
class Raster {
public:
    Raster(const Camera& camera, FrameBuffer& frame) : frame_(frame) {
        const Transform& t = camera.GetTransform();
        position_ = t.Position();
        inverse_ = Quaternion::Inverse(t.Rotation());
        forward_ = t.Forward();
        // The frame's own proportions set the view's width, so its height must not be zero;
        // DrawCamera checks that first.
        float aspect = static_cast<float>(frame.Width()) / static_cast<float>(frame.Height());
        // Half the view's height: in world units when orthographic, at distance 1 in perspective,
        // where a 60 degree field gives tan(30°), about 0.577.
        halfH_ =
            camera.Orthographic() ? camera.OrthographicSize() : std::tan(camera.FieldOfView() * 0.5f * Mathf::Deg2Rad);
        halfW_ = halfH_ * aspect;
        // Perspective divides by z, so its near plane is held above zero. An orthographic view has
        // no such division and keeps the camera's value.
        near_ = camera.Orthographic() ? camera.NearClipPlane() : std::max(camera.NearClipPlane(), 1e-4f);
        far_ = camera.FarClipPlane();
        perspective_ = !camera.Orthographic();
        light_ = LightDirection();
    }

    Vector3 CameraPosition() const { return position_; }
    // Signed distance along the view direction, not the straight-line distance; negative behind
    // the camera.
    float ViewDepth(const Vector3& p) const { return Vector3::Dot(p - position_, forward_); }

    void Draw(const Triangle& tri, bool transparent) {
        Vector3 n = Vector3::Cross(tri.b - tri.a, tri.c - tri.a);
        // A triangle without area has no normal to light.
        if (n.SqrMagnitude() <= 0.0f) return;
        n = n.Normalized();
        // Faces are lit on the side the camera sees.
        Vector3 toEye = perspective_ ? position_ - tri.a : forward_ * -1.0f;
        if (Vector3::Dot(n, toEye) < 0.0f) n = n * -1.0f;
        // A face turned to the light gets 1, one 60 degrees off 0.35 + 0.65 * 0.5 = 0.675, and one
        // turned away keeps 0.35.
        float shade = 0.35f + 0.65f * std::max(0.0f, Vector3::Dot(n, light_));
        Color color{tri.color.r * shade, tri.color.g * shade, tri.color.b * shade, transparent ? tri.color.a : 1.0f};

        ViewPoint in[3] = {View(tri.a), View(tri.b), View(tri.c)};
        // Clip against the near plane (a triangle becomes at most a quad).
        ViewPoint poly[4] = {};
        int count = 0;
        for (int i = 0; i < 3; ++i) {
            const ViewPoint& p = in[i];
            const ViewPoint& q = in[(i + 1) % 3];
            // Each edge adds its start if that is inside, then the crossing point if its ends
            // differ, which also means the division below is not by zero. With near 1 and corners
            // at z 0.5, 3 and 3, the first edge crosses at s = 0.5 / 2.5 = 0.2 and four points
            // result.
            bool pIn = p.z >= near_, qIn = q.z >= near_;
            if (pIn) poly[count++] = p;
            if (pIn != qIn) {
                float s = (near_ - p.z) / (q.z - p.z);
                poly[count++] = {p.x + (q.x - p.x) * s, p.y + (q.y - p.y) * s, near_};
            }
        }
        if (count < 3) return;
        ScreenPoint sp[4] = {};
        for (int i = 0; i < count; ++i) sp[i] = Project(poly[i]);
        // A fan from the first point: a quad becomes (0, 1, 2) and (0, 2, 3).
        for (int i = 1; i + 1 < count; ++i) Fill(sp[0], sp[i], sp[i + 1], color, transparent);
    }

private:
    Vector3 LightDirection() const {
        // The first directional light found is used, its direction reversed so that light_ points
        // towards the light. The fixed direction below serves scenes without one.
        if (Runtime::HasCurrent())
            for (Light* l : Runtime::Current().FindObjectsOfType<Light>())
                if (l->type == LightType::Directional) return (l->GetTransform().Forward() * -1.0f).Normalized();
        return Vector3(-0.4f, 1.0f, -0.6f).Normalized();
    }

    ViewPoint View(const Vector3& world) const {
        Vector3 l = inverse_ * (world - position_);
        return {l.x, l.y, l.z};
    }

    ScreenPoint Project(const ViewPoint& p) const {
        float x = p.x, y = p.y;
        if (perspective_) {
            x /= p.z;
            y /= p.z;
        }
        float w = static_cast<float>(frame_.Width()), h = static_cast<float>(frame_.Height());
        // Maps -halfW_..halfW_ to 0..width and turns y over so that the top is row 0. In a frame
        // 200 wide, x = halfW_ / 2 lands at 0.75 * 200 = 150.
        return {(0.5f + x / (2.0f * halfW_)) * w, (0.5f - y / (2.0f * halfH_)) * h, perspective_ ? 1.0f / p.z : p.z};
    }

    // Twice the signed area of a, b and the point: zero on the line through a and b, with the sign
    // telling the side.
    static float Edge(const ScreenPoint& a, const ScreenPoint& b, float px, float py) {
        return (b.x - a.x) * (py - a.y) - (b.y - a.y) * (px - a.x);
    }

    // The weights are stepped along each row, one add per pixel.
    void Fill(const ScreenPoint& a, const ScreenPoint& b, const ScreenPoint& c, const Color& color, bool transparent) {
        float area = Edge(a, b, c.x, c.y);
        // The negated comparison rejects a NaN area as well as a tiny one.
        if (!(std::fabs(area) > 1e-12f)) return;
        // The bounding box is cut to the frame, which keeps the pixel accesses below in range.
        int x0 = std::max(0, static_cast<int>(std::floor(std::min({a.x, b.x, c.x}))));
        int x1 = std::min(frame_.Width() - 1, static_cast<int>(std::ceil(std::max({a.x, b.x, c.x}))));
        int y0 = std::max(0, static_cast<int>(std::floor(std::min({a.y, b.y, c.y}))));
        int y1 = std::min(frame_.Height() - 1, static_cast<int>(std::ceil(std::max({a.y, b.y, c.y}))));
        if (x0 > x1 || y0 > y1) return;
        // Dividing by the signed area makes the weights positive inside for either winding, so
        // both sides of a face are drawn.
        const float inv = 1.0f / area;
        // How each weight changes from one pixel to the next along a row.
        const float a0 = -(c.y - b.y) * inv, a1 = -(a.y - c.y) * inv, a2 = -(b.y - a.y) * inv;
        const float px0 = static_cast<float>(x0) + 0.5f;
        for (int y = y0; y <= y1; ++y) {
            const float py = static_cast<float>(y) + 0.5f;
            // Each weight comes from the edge opposite its corner, so it is 1 at that corner and 0
            // along that edge. Samples are taken at pixel centres.
            float w0 = Edge(b, c, px0, py) * inv, w1 = Edge(c, a, px0, py) * inv, w2 = Edge(a, b, px0, py) * inv;
            bool entered = false;
            for (int x = x0; x <= x1; ++x, w0 += a0, w1 += a1, w2 += a2) {
                if (w0 < 0.0f || w1 < 0.0f || w2 < 0.0f) {
                    if (entered) break;  // a row crosses a triangle once
                    continue;
                }
                entered = true;
                float d = w0 * a.depth + w1 * b.depth + w2 * c.depth;
                // In perspective 1 / z is linear across the screen and z is not. Midway between
                // depths 2 and 4 the stored 0.5 and 0.25 give 0.375, a distance of about 2.67 and
                // not 3.
                float z = perspective_ ? (d > 0.0f ? 1.0f / d : FrameBuffer::FarDepth) : d;
                // At equal depth the pixel drawn first stays, and the negated test also drops a
                // NaN depth.
                if (z > far_ || !(z < frame_.Depth(x, y))) continue;
                if (transparent) {
                    frame_.Blend(x, y, color);
                } else {
                    frame_.SetColor(x, y, color);
                    frame_.SetDepth(x, y, z);
                }
            }
        }
    }

    FrameBuffer& frame_;
    Vector3 position_, forward_, light_;
    Quaternion inverse_;
    float halfW_ = 1, halfH_ = 1, near_ = 0.3f, far_ = 1000.0f;
    bool perspective_ = true;
};

std::vector<Batch> CollectScene(const Camera& camera, const Raster& raster) {
    std::vector<Batch> batches;
    if (!Runtime::HasCurrent()) return batches;
    Runtime& runtime = Runtime::Current();
    auto addRenderer = [&](Renderer* r) {
        const SceneObject& object = *r->Owner();
        if (!OnMask(camera, object)) return;
        auto* filter = object.GetComponent<MeshFilter>();
        MeshPtr mesh = filter ? filter->SharedMesh() : nullptr;
        if (!mesh) return;
        Batch batch;
        MaterialPtr m = r->SharedMaterial();
        batch.transparent = m && m->RenderQueue() >= SceneRasterizer::TransparentQueue;
        AddIndexed(WorldMatrix(object.GetTransform()), mesh->vertices, mesh->triangles, MaterialColor(*r),
                   batch.triangles);
        // Taken from the object's origin, so a whole batch is ordered as one, not triangle by
        // triangle.
        batch.distance = raster.ViewDepth(object.GetTransform().Position());
        batches.push_back(std::move(batch));
    };
    for (MeshRenderer* r : runtime.FindObjectsOfType<MeshRenderer>()) addRenderer(r);
    for (SkinnedMeshRenderer* r : runtime.FindObjectsOfType<SkinnedMeshRenderer>()) addRenderer(r);

    const SceneObject* last = nullptr;
    for (Collider* c : runtime.FindObjectsOfType<Collider>()) {
        const SceneObject* object = c->Owner();
        // Compares with the previous object alone, so it relies on the search giving an object's
        // colliders next to each other.
        if (object == last) continue;  // one batch per object, however many colliders it holds
        last = object;
        // An object with a renderer is not drawn from its colliders, even when that renderer has
        // no mesh.
        if (object->GetComponent<Renderer>() || !OnMask(camera, *object)) continue;
        Batch batch;
        AddColliders(*object, batch);
        batch.distance = raster.ViewDepth(object->GetTransform().Position());
        if (!batch.triangles.empty()) batches.push_back(std::move(batch));
    }
    return batches;
}

}  // namespace

std::uint32_t SceneRasterizer::Fnv1a(const std::string& text) {
    std::uint32_t h = 2166136261u;
    // The unsigned char keeps bytes above 127 from being sign-extended before the XOR, and the
    // unsigned product wraps by definition, so a name hashes the same in every run.
    for (unsigned char c : text) {
        h ^= c;
        h *= 16777619u;
    }
    return h;
}

Color SceneRasterizer::FromHsv(float h, float s, float v) {
    // Wraps the hue into one turn: 1.25 and -0.75 both become 0.25.
    h = h - std::floor(h);
    float f = h * 6.0f;
    // The sector of the colour wheel. The remainder covers a tiny negative hue that rounds up to
    // 1, which would give sector 6. Hue 0.25 with s and v at 1 gives f = 1.5, sector 1 and q =
    // 0.5, so (0.5, 1, 0).
    int i = static_cast<int>(f) % 6;
    float frac = f - std::floor(f);
    float p = v * (1 - s), q = v * (1 - s * frac), t = v * (1 - s * (1 - frac));
    switch (i) {
        case 0: return {v, t, p, 1};
        case 1: return {q, v, p, 1};
        case 2: return {p, v, t, 1};
        case 3: return {p, q, v, 1};
        case 4: return {t, p, v, 1};
        default: return {v, p, q, 1};
    }
}

Color SceneRasterizer::NameColor(const std::string& name) {
    // The name picks one of 360 hues, so an object keeps its colour between frames; different
    // names can share a hue.
    return FromHsv(static_cast<float>(Fnv1a(name) % 360u) / 360.0f, 0.35f, 0.75f);
}

void SceneRasterizer::ClearToSky(const Camera& camera, FrameBuffer& frame) {
    const Transform& t = camera.GetTransform();
    const float halfH = camera.Orthographic() ? 0.0f : std::tan(camera.FieldOfView() * 0.5f * Mathf::Deg2Rad);
    const Vector3 forward = t.Forward(), up = t.Up();
    // The elevation of the ray through each row's centre; the top row's is the gradient's top.
    auto elevation = [&](float row) {
        // Orthographic rays are parallel, so every row gets the elevation of the view direction.
        float ly = camera.Orthographic() ? 0.0f : (1.0f - 2.0f * row / static_cast<float>(frame.Height())) * halfH;
        Vector3 dir = (forward + up * ly).Normalized();
        // Rounding can push a unit vector's y just past 1, where asin would give NaN.
        return std::asin(std::clamp(dir.y, -1.0f, 1.0f));
    };
    const float top = elevation(0.0f);
    for (int y = 0; y < frame.Height(); ++y) {
        float e = elevation(static_cast<float>(y) + 0.5f);
        // Rows at or below the horizon take the horizon colour, and testing top first avoids
        // dividing by zero when the camera looks down. With top at 30 degrees, a row at 15 is
        // halfway up the gradient.
        float s = (top > 0.0f && e > 0.0f) ? std::min(1.0f, e / top) : 0.0f;
        Color c = Color::LerpUnclamped(SkyHorizon, SkyTop, s);
        for (int x = 0; x < frame.Width(); ++x) frame.SetColor(x, y, c);
    }
}

void SceneRasterizer::DrawCamera(const Camera& camera, FrameBuffer& frame) {
    if (frame.Width() < 1 || frame.Height() < 1) return;
    switch (camera.ClearFlags()) {
        case CameraClearFlags::Skybox:
            ClearToSky(camera, frame);
            frame.ClearDepth();
            break;
        case CameraClearFlags::SolidColor:
            frame.Clear(camera.BackgroundColor());
            frame.ClearDepth();
            break;
        // The colours already in the frame stay, so this camera draws over an earlier picture;
        // Nothing keeps the old depth as well.
        case CameraClearFlags::Depth: frame.ClearDepth(); break;
        case CameraClearFlags::Nothing: break;
    }
    Raster raster(camera, frame);
    std::vector<Batch> batches = CollectScene(camera, raster);
    // Opaque triangles need no sorting, since the depth test settles which is in front. They must
    // all be down before the blended ones test against them.
    for (const Batch& b : batches)
        if (!b.transparent)
            for (const Triangle& tri : b.triangles) raster.Draw(tri, false);
    std::vector<const Batch*> transparent;
    for (const Batch& b : batches)
        if (b.transparent) transparent.push_back(&b);
    // Farther batches come first because blending lays each surface over what is already there:
    // distances 3, 12 and 7 are drawn as 12, 7, 3. Equal distances keep the order of collection.
    std::stable_sort(transparent.begin(), transparent.end(),
                     [](const Batch* a, const Batch* b) { return a->distance > b->distance; });
    for (const Batch* b : transparent)
        for (const Triangle& tri : b->triangles) raster.Draw(tri, true);
}

}  // namespace Engine
