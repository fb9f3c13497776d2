/*
 * Furnishes the game scene with working examples of the mesh, placement and screenshot tools. The
 * screenshot camera, the stump and the line hang under one "Tools" object, while the lantern,
 * crates, fence, meadow, signpost and goat are scene objects of their own. Each helper creates the
 * objects a tool works on before it sets the tool up, and nothing is kept for later calls. The
 * screenshot step looks up fires by name, so those must already be in the scene when the build
 * runs.
 */
#include "ToolsSceneContent.h"

#include <string>

#include "CommonCode/Tools/Meshes/MeshDeformer.h"
#include "CommonCode/Tools/Meshes/MeshSlicer.h"
#include "CommonCode/Tools/Meshes/UltimateLineRenderer.h"
#include "CommonCode/Tools/Meshes/VertexTools.h"
#include "CommonCode/Tools/Meshes/VolumetricLight.h"
#include "CommonCode/Tools/Placement/CameraFogLayer.h"
#include "CommonCode/Tools/Placement/GridObjectsGroup.h"
#include "CommonCode/Tools/Placement/ObjectsGroup.h"
#include "CommonCode/Tools/Placement/RadialLayoutGroup.h"
#include "CommonCode/Tools/Placement/RaycastSyncer.h"
#include "CommonCode/Tools/Placement/Rotator.h"
#include "CommonCode/Tools/Placement/ScreenEdgeColliders.h"
#include "CommonCode/Tools/Placement/SimpleNavMeshController.h"
#include "CommonCode/Tools/Screenshots/AttachScreenOnSave.h"
#include "CommonCode/Tools/Screenshots/ResolutionCapture.h"
#include "CommonCode/Tools/Screenshots/ScreenShoter.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Light.h"
#include "engine/render/MeshPrimitives.h"
#include "engine/render/Renderer.h"
#include "engine/scenes/Templates.h"
#include "engine/ui/Image.h"

namespace Content::Scenes {

namespace {

using namespace Tools;

// A box with its renderer.
Engine::SceneObject* Box(Engine::SceneObject& parent, const std::string& name, const Engine::Vector3& size) {
    // The size goes into the mesh and not into the transform, so the box keeps its own scale and a
    // layout tool can move it freely.
    Engine::SceneObject* box = Engine::CreateChild(parent, name);
    box->AddComponent<Engine::MeshFilter>()->SetSharedMesh(Engine::MeshPrimitives::Cube(size));
    box->AddComponent<Engine::MeshRenderer>();
    return box;
}

// The store camera: its pictures are taken without fog, and its view's border is an edge collider.
void AddScreenshotTools(Engine::SceneObject& tools) {
    Engine::SceneObject* shots = Engine::CreateChild(tools, "Screenshots");
    shots->GetTransform().SetPosition({0, 3, -12});
    auto* camera = shots->AddComponent<Engine::Camera>();
    shots->AddComponent<Placement::CameraFogLayer>()->EnableFog = false;
    auto* shoter = shots->AddComponent<Screenshots::ScreenShoter>();
    // Reset runs before the list below is filled, so it cannot disturb the entries. The fires are
    // looked up by name in the current runtime; one that is not found is skipped, and the list is
    // simply shorter.
    shoter->Reset();
    // The store pictures show the fires.
    for (const char* name : {"CampFire", "Torch"})
        if (Engine::SceneObject* fire = Engine::Runtime::Current().FindObject(name))
            shoter->ObjectsToCapture.emplace_back(fire);
    shots->AddComponent<Screenshots::ResolutionCapture>();
    shots->AddComponent<Screenshots::AttachScreenOnSave>();
    // Created inside the scene's batch: the edges are computed once the camera is set.
    auto* edges = Engine::CreateChild(*shots, "ScreenEdges")->AddComponent<Placement::ScreenEdgeColliders>();
    edges->ReferencedCamera = camera;
    edges->Distance = 5.0f;
}

// A lantern swinging on its hook, its beam shown as a light cone.
void AddLantern() {
    Engine::SceneObject* lantern = Engine::SceneObject::Create("Lantern");
    lantern->GetTransform().SetPosition({-6, 2.5f, 5});
    auto* light = lantern->AddComponent<Engine::Light>();
    light->color = Engine::Color(1.0f, 0.8f, 0.5f, 1.0f);
    light->range = 6.0f;
    light->spotAngle = 40.0f;
    // The filter gets no mesh here. Filter, renderer and light are all on the object before the
    // cone component is added and reset.
    lantern->AddComponent<Engine::MeshFilter>();
    lantern->AddComponent<Engine::MeshRenderer>();
    auto* cone = lantern->AddComponent<Meshes::VolumetricLight>();
    cone->Reset();
    cone->Corners = 16;
    cone->OpasityFactor = 0.35f;
    // Called by hand after the corner count and opacity are set, so it works with the final values
    // and not with those left by Reset.
    cone->OnValidate();
    auto* swing = lantern->AddComponent<Placement::Rotator>();
    swing->RotationSpeed = Engine::Vector3(0, 20, 0);
    swing->RotationMirror = 30.0f;
}

void AddPlacedObjects() {
    Engine::SceneObject* crates = Engine::SceneObject::Create("Crates");
    crates->GetTransform().SetPosition({6, 0.5f, -2});
    // Four crates for a grid of 2 x 1 x 2 = 4 cells; a different count needs a different Size
    // below.
    for (int k = 1; k <= 4; ++k) Box(*crates, "Crate " + std::to_string(k), {0.9f, 0.9f, 0.9f});
    auto* grid = crates->AddComponent<Placement::GridObjectsGroup>();
    grid->Size = {2, 1, 2};
    grid->Scale = Engine::Vector3(1.1f, 1, 1.1f);
    // The boxes already exist and the grid's fields are set, so OnValidate and Sync can arrange
    // all four crates at once.
    grid->OnValidate();
    grid->Sync();

    Engine::SceneObject* fence = Engine::SceneObject::Create("FencePosts");
    // Half the post height of 1.2, so posts centred on this height reach from 0 up to 1.2.
    fence->GetTransform().SetPosition({0, 0.6f, -6});
    for (int k = 1; k <= 5; ++k) Box(*fence, "Post " + std::to_string(k), {0.15f, 1.2f, 0.15f});
    fence->AddComponent<Placement::ObjectsGroup>()->CyclePositionOffset = Engine::Vector3(1.5f, 0, 0);

    // The meadow the tools stand on: walkable ground for the navigation mesh.
    Engine::SceneObject* meadow = Engine::SceneObject::Create("Meadow");
    // With a box 12 x 1 x 12 the top face lies at -0.5 + 0.5 = 0, and the ground covers x from 0
    // to 12 and z from -10 to 2. The signpost at (8, -4) and the goat at (2, -8) are both inside;
    // moving either beyond these limits leaves it without this ground.
    meadow->GetTransform().SetPosition({6, -0.5f, -4});
    meadow->AddComponent<Engine::BoxCollider>()->SetSize({12, 1, 12});
    meadow->AddComponent<Engine::NavMeshSource>()->SetArea(Engine::NavMesh::WalkableArea);

    // The signpost settles on the ground under it; the goat walks over to it.
    Engine::SceneObject* sign = Engine::SceneObject::Create("Signpost");
    // Starts 0.5 above the meadow's top face, so there is ground below it to settle on.
    sign->GetTransform().SetPosition({8, 0.5f, -4});
    sign->AddComponent<Placement::RaycastSyncer>()->Mode = Placement::Mode::Runtime;
    Engine::SceneObject* goat = Engine::SceneObject::Create("Goat");
    goat->GetTransform().SetPosition({2, 0, -8});
    goat->AddComponent<Engine::NavMeshAgent>();
    auto* follow = goat->AddComponent<Placement::SimpleNavMeshController>();
    // The agent was added just before, so the lookup finds it; the controller needs this link to
    // move the goat.
    follow->_agent = goat->GetComponent<Engine::NavMeshAgent>();
    // The target is the signpost's transform and not a copied position, so the signpost has to be
    // created first and must stay alive as long as the goat follows it.
    follow->_targeTranform = &sign->GetTransform();
    // The same area constant as on the meadow's source above; the two must agree for the goat to
    // use that ground.
    follow->shift = Engine::NavMesh::WalkableArea;
}

void AddMeshTools(Engine::SceneObject& tools) {
    Engine::SceneObject* stump = Box(tools, "Stump", {0.6f, 0.5f, 0.6f});
    // Half the stump's height of 0.5, so it rests on height 0.
    stump->GetTransform().SetPosition({3, 0.25f, 7});
    stump->AddComponent<Meshes::MeshDeformer>()->Reset();
    // Box has already given the stump its mesh filter, which the slicer is linked to here.
    stump->AddComponent<Meshes::MeshSlicer>()->meshFilter = stump->GetComponent<Engine::MeshFilter>();
    stump->AddComponent<Meshes::VertexTools>();
    Engine::CreateChild(tools, "Line")->AddComponent<Meshes::UltimateLineRenderer>();
}

void AddRadialSlots(Engine::SceneObject& canvas) {
    Engine::SceneObject* radial = Engine::CreateChild(canvas, "RadialMenu");
    for (int k = 1; k <= 4; ++k)
        Engine::CreateChild(*radial, "Slot " + std::to_string(k))->AddComponent<Engine::Image>();
    // Added after the four slots, so the layout finds its children in place.
    auto* layout = radial->AddComponent<Placement::RadialLayoutGroup>();
    layout->Radius = 120.0f;
    layout->SetFill = true;
}

}  // namespace

void ToolsSceneContent::BuildGameScene(const GameSceneContext& scene) {
    Engine::SceneObject* canvas = scene.canvas;
    Engine::SceneObject* tools = Engine::SceneObject::Create("Tools");
    AddScreenshotTools(*tools);
    AddMeshTools(*tools);
    AddLantern();
    AddPlacedObjects();
    // The canvas is optional here: without one, only the radial slots are left out.
    if (canvas) AddRadialSlots(*canvas);
}

}  // namespace Content::Scenes
