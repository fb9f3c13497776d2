// Cutting meshes by a plane: each part keeps its side and is closed where the cut opened it.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <tuple>

#include "engine/render/MeshCut.h"
#include "engine/render/MeshPrimitives.h"
#include "support/EngineFixture.h"

using namespace Engine;

namespace {

// Signed volume by the divergence theorem (positive for a closed mesh wound like the cube).
float Volume(const Mesh& m) {
    float v = 0.0f;
    for (std::size_t t = 0; t + 2 < m.triangles.size(); t += 3) {
        const Vector3& a = m.vertices[static_cast<std::size_t>(m.triangles[t])];
        const Vector3& b = m.vertices[static_cast<std::size_t>(m.triangles[t + 1])];
        const Vector3& c = m.vertices[static_cast<std::size_t>(m.triangles[t + 2])];
        v += Vector3::Dot(a, Vector3::Cross(b, c)) / 6.0f;
    }
    return v;
}

// Every directed edge (by rounded position) meets its reverse exactly as often: the surface is
// closed and consistently wound.
bool ClosedAndWound(const Mesh& m) {
    auto key = [&](int i) {
        const Vector3& p = m.vertices[static_cast<std::size_t>(i)];
        return std::make_tuple(std::lround(p.x * 1e4f), std::lround(p.y * 1e4f), std::lround(p.z * 1e4f));
    };
    std::map<std::pair<decltype(key(0)), decltype(key(0))>, int> edges;
    for (std::size_t t = 0; t + 2 < m.triangles.size(); t += 3)
        for (int e = 0; e < 3; ++e) {
            auto a = key(m.triangles[t + static_cast<std::size_t>(e)]);
            auto b = key(m.triangles[t + static_cast<std::size_t>((e + 1) % 3)]);
            if (a == b) continue;  // a degenerate sliver edge
            ++edges[{a, b}];
            --edges[{b, a}];
        }
    for (auto& [edge, balance] : edges)
        if (balance != 0) return false;
    return true;
}

class MeshCutTest : public Testing::EngineFixture {};

TEST_F(MeshCutTest, CubeCutAcrossKeepsEachHalfClosed) {
    const MeshPtr cube = MeshPrimitives::Cube();
    ASSERT_TRUE(ClosedAndWound(*cube));
    ASSERT_NEAR(Volume(*cube), 1.0f, 1e-5f);

    struct Case {
        Vector3 normal, point;
        float upperVolume;
    };
    const Case cases[] = {
        {{0, 1, 0}, {0, 0, 0}, 0.5f},       // through the middle
        {{0, 1, 0}, {0, 0.25f, 0}, 0.25f},  // off centre
        {{1, 1, 0}, {0, 0, 0}, 0.5f},       // diagonal: a rectangular section
        {{1, 1, 1}, {0.1f, 0, 0}, -1.0f},   // oblique: a hexagonal section (volume not checked)
    };
    for (const Case& c : cases) {
        const Plane plane(c.normal, c.point);
        auto parts = MeshCut::Cut(*cube, plane, Rect(0.5f, 0.5f, 0.25f, 0.25f));
        ASSERT_TRUE(parts) << c.normal.ToString();
        for (const MeshPtr& part : {parts->upper, parts->lower}) {
            EXPECT_TRUE(ClosedAndWound(*part)) << c.normal.ToString();
            EXPECT_EQ(part->normals.size(), part->vertices.size());
            EXPECT_EQ(part->uv.size(), part->vertices.size());
        }
        for (const Vector3& v : parts->upper->vertices) EXPECT_GE(plane.GetDistanceToPoint(v), -1e-5f);
        for (const Vector3& v : parts->lower->vertices) EXPECT_LE(plane.GetDistanceToPoint(v), 1e-5f);
        EXPECT_NEAR(Volume(*parts->upper) + Volume(*parts->lower), 1.0f, 1e-4f) << c.normal.ToString();
        if (c.upperVolume > 0) {
            EXPECT_NEAR(Volume(*parts->upper), c.upperVolume, 1e-4f) << c.normal.ToString();
        }
    }
}

TEST_F(MeshCutTest, CutFaceFacesOutOfItsPartAndFillsTheRegion) {
    auto parts =
        MeshCut::Cut(*MeshPrimitives::Cube(), Plane(Vector3::Up(), Vector3::Zero()), Rect(0.5f, 0.25f, 0.5f, 0.25f));
    ASSERT_TRUE(parts);
    int capVertices = 0;
    Vector2 lo(1, 1), hi(0, 0);
    const Mesh& lower = *parts->lower;
    for (std::size_t i = 0; i < lower.vertices.size(); ++i) {
        if (std::fabs(lower.vertices[i].y) > 1e-6f || lower.normals[i] != Vector3::Up()) continue;
        ++capVertices;
        lo = Vector2::Min(lo, lower.uv[i]);
        hi = Vector2::Max(hi, lower.uv[i]);
    }
    EXPECT_EQ(capVertices, 9);  // the centre and one per cut edge of the four sides (two per side)
    EXPECT_NEAR(lo.x, 0.5f, 1e-5f);
    EXPECT_NEAR(lo.y, 0.25f, 1e-5f);
    EXPECT_NEAR(hi.x, 1.0f, 1e-5f);
    EXPECT_NEAR(hi.y, 0.5f, 1e-5f);
    // The upper part's cut face looks down.
    int downward = 0;
    for (const Vector3& n : parts->upper->normals) downward += n == Vector3::Down() ? 1 : 0;
    EXPECT_EQ(downward, 9);  // the cube's bottom face stays below: only the cut face
}

TEST_F(MeshCutTest, PlaneThatMissesOrBadIndicesChangeNothing) {
    const MeshPtr cube = MeshPrimitives::Cube();
    EXPECT_FALSE(MeshCut::Cut(*cube, Plane(Vector3::Up(), Vector3(0, 2, 0)), Rect()));
    EXPECT_FALSE(MeshCut::Cut(*cube, Plane(Vector3::Up(), Vector3(0, 0.5f, 0)), Rect()));  // touches the top only
    EXPECT_FALSE(MeshCut::Cut(Mesh(), Plane(), Rect()));
    Mesh broken = *cube;
    broken.triangles.push_back(99);
    EXPECT_FALSE(MeshCut::Cut(broken, Plane(), Rect()));
    EXPECT_TRUE(log.Has(LogLevel::Error, "[MeshCut] \"Cube\" has a triangle index out of range: 99"));
}

}  // namespace
