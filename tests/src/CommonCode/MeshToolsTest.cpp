// The light cone, the mesh deformer, slicer and UV tools, the stage switcher and the line record.
#include <gtest/gtest.h>

#include <cmath>

#include "Architecture/Common/Exceptions.h"
#include "CommonCode/Tools/Meshes/MeshDeformer.h"
#include "CommonCode/Tools/Meshes/MeshSlicer.h"
#include "CommonCode/Tools/Meshes/UltimateLineRenderer.h"
#include "CommonCode/Tools/Meshes/VertexTools.h"
#include "CommonCode/Tools/Meshes/VolumetricLight.h"
#include "Game/Retired/MeshChange.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshPrimitives.h"
#include "engine/scenes/Templates.h"
#include "support/EngineFixture.h"
#include "support/VectorExpect.h"

using namespace Tools::Meshes;
using Engine::SceneObject;
using Engine::Vector3;
using Testing::ExpectNear;

namespace {

class MeshToolsTest : public Testing::EngineFixture {
protected:
    // The light and the filter are added before the cone. The tests read cone->Light and
    // cone->MeshFilter without assigning them, so both must be on the object by the time Reset
    // runs.
    VolumetricLight* Cone(int corners) {
        SceneObject* object = SceneObject::Create("Lantern");
        auto* light = object->AddComponent<Engine::Light>();
        light->range = 4.0f;
        light->spotAngle = 90.0f;  // rim radius tan(45) x 4 = 4
        light->color = Engine::Color(1.0f, 0.5f, 0.25f, 0.8f);
        object->AddComponent<Engine::MeshFilter>();
        auto* cone = object->AddComponent<VolumetricLight>();
        // Reset comes before Corners and OpasityFactor are set, so it cannot overwrite the values
        // a test asks for.
        cone->Reset();
        cone->Corners = corners;
        cone->OpasityFactor = 0.5f;
        return cone;
    }
};

TEST_F(MeshToolsTest, ConeHasAFanOfCornersAroundTheTip) {
    struct Case {
        int corners, expectedCorners, step;
    };
    // Counts below 2 are raised to 2. The step is in whole degrees: 360 / 7 gives 51, so six steps
    // reach 306 and the closing wedge spans 54 degrees, not 51.
    for (const Case c : {Case{0, 2, 180}, Case{1, 2, 180}, Case{2, 2, 180}, Case{7, 7, 51}}) {
        VolumetricLight* cone = Cone(c.corners);
        EXPECT_EQ(cone->Light->type, Engine::LightType::Spot);  // the reset made it a spot light
        Engine::MeshPtr mesh = cone->BakeMesh();
        // BakeMesh writes the corrected count back to the component, so a cone set to 0 reads 2
        // afterwards.
        EXPECT_EQ(cone->Corners, c.expectedCorners);
        // One tip plus one rim vertex for each corner.
        ASSERT_EQ(mesh->vertices.size(), static_cast<std::size_t>(c.expectedCorners + 1));
        ExpectNear(mesh->vertices[0], Vector3::Zero(), "tip");
        for (int k = 1; k <= c.expectedCorners; ++k) {
            // Space (90, 0, 0) turns the rim at height 4 onto the light's forward axis.
            const float a = static_cast<float>(c.step * (k - 1)) * 0.017453292f;
            // A 90-degree turn about x maps (x, y, z) to (x, -z, y). The rim point (4 cos a, 4, 4
            // sin a) therefore becomes (4 cos a, -4 sin a, 4), which explains the minus sign on
            // the sine.
            ExpectNear(mesh->vertices[static_cast<std::size_t>(k)], {std::cos(a) * 4.0f, -std::sin(a) * 4.0f, 4.0f},
                       "rim " + std::to_string(k) + " of " + std::to_string(c.corners));
        }
        // The tip's alpha is the light's 0.8 times the factor 0.5. Green stays at the light's 0.5,
        // so the factor touches alpha only, and the rim fades to 0.
        EXPECT_FLOAT_EQ(mesh->colors[0].a, 0.4f);
        EXPECT_FLOAT_EQ(mesh->colors[0].g, 0.5f);
        EXPECT_FLOAT_EQ(mesh->colors.back().a, 0.0f);
        ASSERT_EQ(mesh->triangles.size(), static_cast<std::size_t>(3 * c.expectedCorners));
        // The last triangle wraps round to the first rim vertex: with 7 corners it is {0, 7, 1}.
        // With 2 corners the list is {0, 1, 2} and {0, 2, 1}, the two sides of one flat triangle.
        const std::vector<int> closing(mesh->triangles.end() - 3, mesh->triangles.end());
        EXPECT_EQ(closing, (std::vector<int>{0, c.expectedCorners, 1}));
        EXPECT_EQ(std::vector<int>(mesh->triangles.begin(), mesh->triangles.begin() + 3), (std::vector<int>{0, 1, 2}));
        EXPECT_TRUE(mesh->dynamic);
        EXPECT_TRUE(mesh->readable);
    }
}

TEST_F(MeshToolsTest, OnlySpotLightsBakeAndTheFilterKeepsItsMesh) {
    VolumetricLight* cone = Cone(5);
    // OnValidate bakes and hands the mesh to the filter, so the filter and the component share one
    // object. Five corners give 6 vertices.
    cone->OnValidate();
    Engine::MeshPtr baked = cone->MeshFilter->SharedMesh();
    ASSERT_EQ(baked, cone->Mesh());
    EXPECT_EQ(baked->vertices.size(), 6u);

    cone->Light->type = Engine::LightType::Point;
    // Called directly, BakeMesh throws for any light that is not a spot. OnValidate below meets
    // the same state but logs the exception and does not let it escape.
    EXPECT_THROW(cone->BakeMesh(), std::logic_error);
    // Nine corners would bake to 10 vertices, so the 6 still found afterwards prove that the
    // failed bake left the old mesh in place.
    cone->Corners = 9;
    cone->OnValidate();
    EXPECT_TRUE(log.Has(Engine::LogLevel::Exception, "Only Spots Lights"));
    EXPECT_EQ(cone->MeshFilter->SharedMesh(), baked);
    EXPECT_EQ(baked->vertices.size(), 6u);
}

TEST_F(MeshToolsTest, DeformerPushesTheNearestVertexInward) {
    SceneObject* object = SceneObject::Create("Rock");
    // Moving the object off the origin makes a mix-up of world and local points visible.
    object->GetTransform().SetPosition({10, 0, 0});
    object->AddComponent<Engine::MeshFilter>()->SetSharedMesh(Engine::MeshPrimitives::Cube());
    auto* deformer = object->AddComponent<MeshDeformer>();
    deformer->Reset();

    const Engine::MeshPtr cubeMesh = Engine::MeshPrimitives::Cube();
    const Engine::Mesh& cube = *cubeMesh;
    const auto found = MeshDeformer::FindClosest(cube, {0.6f, 0.6f, 0.6f});
    EXPECT_EQ(found.index, 2);  // the first of the three vertices at that corner
    // The corner is at 0.5 on each axis, so the squared distance is 3 x 0.1 x 0.1 = 0.03.
    EXPECT_NEAR(found.sqrMagnitude, 0.03f, 1e-6f);
    ExpectNear(found.vertexNormal, Vector3::Right(), "normal of the first face");

    // AddShift takes a world point. Less the object's x of 10 it is the local (0.6, 0.6, 0.6) used
    // above, so vertex 2 is again the nearest, and its x goes from 0.5 to 0.4.
    deformer->AddShift({10.6f, 0.6f, 0.6f});
    const Engine::MeshPtr own = deformer->meshFilter->GetMesh();
    ExpectNear(own->vertices[2], {0.4f, 0.5f, 0.5f}, "shifted by 0.1 against its normal");
    ExpectNear(deformer->meshFilter->SharedMesh()->vertices[3], cube.vertices[3], "the others stay");

    // With no vertices the search returns index -1. Deform has to stop on that value, since using
    // it as an index would read outside the mesh; it logs an error instead.
    Engine::Mesh empty;
    EXPECT_EQ(MeshDeformer::FindClosest(empty, Vector3::Zero()).index, -1);
    deformer->Deform(empty, Vector3::Zero());
    EXPECT_TRUE(log.Has(Engine::LogLevel::Error, "Vertex Not Found"));
}

TEST_F(MeshToolsTest, SlicerKeepsTheLowerHalf) {
    SceneObject* object = SceneObject::Create("Log");
    // With the log at y = 3, its cube spans 2.5 to 3.5 in the world. A plane at world height 3 is
    // therefore the local plane y = 0.
    object->GetTransform().SetPosition({0, 3, 0});
    auto* filter = object->AddComponent<Engine::MeshFilter>();
    filter->SetSharedMesh(Engine::MeshPrimitives::Cube());
    auto* slicer = object->AddComponent<MeshSlicer>();
    slicer->meshFilter = filter;

    slicer->TrySlice({0, 10, 0}, Vector3::Up());  // above the log: nothing changes
    // 24 is the uncut cube: six faces with four vertices each.
    EXPECT_EQ(filter->SharedMesh()->vertices.size(), 24u);
    slicer->TrySlice({0, 3, 0}, Vector3::Up());  // through its middle, in world space
    const Engine::MeshPtr lower = filter->SharedMesh();
    // Both start values lie beyond the cube's range of -0.5 to 0.5, so the first vertex replaces
    // them.
    float top = -1, bottom = 1;
    for (const Vector3& v : lower->vertices) {
        top = std::fmax(top, v.y);
        bottom = std::fmin(bottom, v.y);
    }
    // Mesh vertices are local, so the cut shows up at 0 and not at 3. What remains is the side the
    // normal points away from.
    EXPECT_NEAR(top, 0.0f, 1e-6f);
    EXPECT_NEAR(bottom, -0.5f, 1e-6f);
    // The list holds three indices per triangle. Four sides and the bottom take at least 10
    // triangles, or 30 indices, so anything above that has to include the cap.
    EXPECT_GT(lower->triangles.size(), 30u);  // the lower sides, the bottom and the cut face
}

TEST_F(MeshToolsTest, StageSwitcherShowsOneRendererPerStage) {
    SceneObject* object = SceneObject::Create("Tree");
    auto* change = object->AddComponent<Game::Retired::MeshChange>();
    std::vector<Engine::Renderer*> stages;
    for (int k = 0; k < 4; ++k) {
        // The raw pointers in stages let the test read each renderer's state independently of the
        // list that UpdateMesh works on.
        stages.push_back(
            Engine::CreateChild(*object, "Stage " + std::to_string(k))->AddComponent<Engine::MeshRenderer>());
        change->renderers.emplace_back(stages.back());
    }

    // Returns the index of the single enabled renderer, -1 when none is enabled and -2 when
    // several are, so a stage left on by mistake cannot pass for a correct one.
    auto shown = [&] {
        int k = -1;
        for (int n = 0; n < 4; ++n)
            if (stages[static_cast<std::size_t>(n)]->Enabled()) k = k == -1 ? n : -2;
        return k;
    };
    struct Case {
        float percents;
        int stage;
        const char* line;
    };
    // A full 1 shows the first stage and 0 the last. At 1 the log says -1 while stage 0 is shown,
    // so the line reports the index before it is brought into range.
    for (const Case c : {Case{0.0f, 3, "0renderers.Length 4    cureent Mesh 3"},
                         Case{1.0f, 0, "1renderers.Length 4    cureent Mesh -1"},
                         Case{0.6f, 0, "0.6renderers.Length 4    cureent Mesh 0"}}) {
        change->UpdateMesh(c.percents);
        EXPECT_EQ(shown(), c.stage) << c.percents;
        EXPECT_TRUE(log.Has(c.line)) << c.line;
    }

    // Starting at 2, the first Next reaches 3, the last index. The second finds nothing further
    // and does not wrap to 0.
    change->i = 2;
    change->Next();
    EXPECT_EQ(change->GetCurrentCut(), 3);
    change->Next();
    EXPECT_EQ(change->GetCurrentCut(), 3);  // the last stage stays
    EXPECT_EQ(shown(), 3);

    // An empty entry counts as a stage and is skipped.
    change->renderers.emplace_back(nullptr);
    // With five entries, 0 selects index 4, the empty one. The real stages are all hidden, hence
    // -1, and the null must not be dereferenced.
    change->UpdateMesh(0.0f);
    EXPECT_EQ(shown(), -1);
    EXPECT_TRUE(log.Has("0renderers.Length 5    cureent Mesh 4"));

    object->GetTransform().SetPosition({1, 2, 3});
    // cut_obj is still unset here; the call warns and carries on without it.
    change->SetDeltaCut();
    EXPECT_TRUE(log.Has(Engine::LogLevel::Warning, "[MeshChange] No cut object"));
    change->cut_obj = Engine::CreateChild(*object, "Cut");
    change->cut_obj->GetTransform().SetPosition({1, 5, 3});
    change->SetDeltaCut();
    // The delta is the cut object's position minus the owner's: (1, 5, 3) - (1, 2, 3).
    // GetCutPosition adds it back to the owner's position.
    ExpectNear(change->deltaCut, {0, 3, 0}, "delta");
    ExpectNear(change->GetCutPosition(), {1, 5, 3}, "cut position");
}

TEST_F(MeshToolsTest, VertexToolsScaleTheSecondAndThirdSetsAndBack) {
    SceneObject* object = SceneObject::Create("Leaf");
    auto mesh = Engine::MeshPrimitives::Cube();
    // The second and third sets are far shorter than the cube's 24 vertices, so each must be
    // walked by its own length and not by the vertex count.
    mesh->uv2 = {{0.1f, 0.2f}, {0.3f, 0.7f}};
    mesh->uv3 = {{0.33f, 0.01f}};
    // Copies are needed because the tools change this very mesh in place.
    const auto uv2 = mesh->uv2, uv3 = mesh->uv3, uv = mesh->uv;
    object->AddComponent<Engine::MeshFilter>()->SetSharedMesh(mesh);
    auto* tools = object->AddComponent<VertexTools>();

    // Both sets are multiplied by 100: 0.7 becomes 70 and 0.33 becomes 33. The scaled uv2 pairs
    // are also logged with two decimals.
    tools->RewriteUV();
    EXPECT_TRUE(mesh->dynamic);
    EXPECT_NEAR(mesh->uv2[1].y, 70.0f, 1e-4f);
    EXPECT_NEAR(mesh->uv3[0].x, 33.0f, 1e-4f);
    EXPECT_TRUE(log.Has("(10.00, 20.00)"));
    EXPECT_TRUE(log.Has("(30.00, 70.00)"));
    tools->RevertUV();
    // Scaling up and back in floats need not give the exact starting bits, hence the tolerance.
    for (std::size_t k = 0; k < uv2.size(); ++k) {
        EXPECT_NEAR(mesh->uv2[k].x, uv2[k].x, 1e-6f);
        EXPECT_NEAR(mesh->uv2[k].y, uv2[k].y, 1e-6f);
    }
    EXPECT_NEAR(mesh->uv3[0].x, uv3[0].x, 1e-6f);
    EXPECT_EQ(mesh->uv.size(), uv.size());
    // One upload for the rewrite and one for the revert.
    EXPECT_EQ(mesh->uploads, 2);
    EXPECT_TRUE(mesh->readable);
}

TEST_F(MeshToolsTest, LineRecordStoresValuesAndRefusesReadingPoints) {
    auto* line = SceneObject::Create("Line")->AddComponent<UltimateLineRenderer>();
    line->positionCount = 3;
    // Passing a single point leaves positionCount at 3, as checked below: the count is a stored
    // value that does not follow the list.
    line->SetPositions({{1, 2, 3}});
    line->SetPosition(0, {4, 5, 6});
    line->Simplify(0.5f);
    // BakeMesh adds no geometry, so a mesh that starts empty stays empty.
    Engine::Mesh baked;
    line->BakeMesh(baked, true);
    EXPECT_TRUE(baked.vertices.empty());
    EXPECT_EQ(line->positionCount, 3);
    EXPECT_FLOAT_EQ(line->widthCurve.Evaluate(0.5f), 1.0f);
    EXPECT_EQ(line->colorGradient.colorKeys.size(), 2u);
    std::vector<Vector3> points;
    // EXPECT_THROW would not check the message, so the exception is caught by hand; ADD_FAILURE
    // covers the case where the call returns normally.
    try {
        line->GetPositions(points);
        ADD_FAILURE() << "GetPositions returned";
    } catch (const Architecture::NotImplementedException& e) {
        EXPECT_STREQ(e.what(), "Not Implemented");
    }
    // Index 0 was set above, and reading it is still refused.
    EXPECT_THROW(line->GetPosition(0), Architecture::NotImplementedException);
}

}  // namespace
