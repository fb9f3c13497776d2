/*
 * Builds one navigation mesh per scene with Recast and Detour, answers queries on them and ticks
 * the agents. Sources that register or change mark their scene dirty, and EnsureBuilt rebuilds the
 * dirty scenes when a query or the agent pass next needs them. A build collects triangles and
 * solid boxes, runs Recast's stages, and converts the result to a Detour mesh with its query. Each
 * rebuild or dropped mesh raises the generation, which tells agents that their polygon references
 * may be stale. There is one system per Runtime, created on first use and erased at its teardown.
 */
#include "engine/nav/NavMeshSystem.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <map>
#include <unordered_map>

#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Debug.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshSource.h"
#include "engine/physics/BoxCollider.h"

namespace Engine {

namespace {

// Owns the systems, keyed by the runtime's address. Entries must go at teardown, or a later
// runtime at the same address would inherit stale meshes.
std::unordered_map<const Runtime*, std::unique_ptr<NavMeshSystem>>& Systems() {
    static std::unordered_map<const Runtime*, std::unique_ptr<NavMeshSystem>> systems;
    return systems;
}

// Detour allocates these objects through its own functions, so they must be released through the
// matching ones and not with delete.
struct MeshDeleter {
    void operator()(dtNavMesh* m) const { dtFreeNavMesh(m); }
    void operator()(dtNavMeshQuery* q) const { dtFreeNavMeshQuery(q); }
};

dtQueryFilter MakeFilter(int areaMask) {
    dtQueryFilter f;
    // Polygon flags hold one bit per area, so the low 16 bits of the mask serve as the filter
    // directly. A mask of -1 becomes 0xffff and admits every area, 8 admits area 3, and 0 admits
    // nothing.
    f.setIncludeFlags(static_cast<unsigned short>(static_cast<std::uint32_t>(areaMask) & 0xffffu));
    f.setExcludeFlags(0);
    return f;
}

// Bounds both the polygons and the corners of one path.
constexpr int kMaxPolys = 2048;

}  // namespace

struct NavMeshSystem::Impl {
    struct SceneMesh {
        std::unique_ptr<dtNavMesh, MeshDeleter> mesh;
        // Declared after the mesh so that it is destroyed first; the query keeps a pointer to the
        // mesh.
        std::unique_ptr<dtNavMeshQuery, MeshDeleter> query;
    };
    // Ordered by scene handle, so when two scenes are equally near, FindNearest picks the lower
    // handle.
    std::map<int, SceneMesh> meshes;
};

namespace {

// What a scene's sources give the build: their triangles with their area, the solid boxes on them
// and the bounds of it all.
struct BuildInput {
    struct Part {
        std::vector<float> verts;
        std::vector<int> tris;
        int area;
    };
    struct Solid {
        float footprint[12];
        float ymin, ymax;
    };
    std::vector<Part> parts;
    std::vector<Solid> solids;
    // Starts inside out, so the first vertex sets both ends on every axis.
    float bmin[3] = {FLT_MAX, FLT_MAX, FLT_MAX}, bmax[3] = {-FLT_MAX, -FLT_MAX, -FLT_MAX};

    void Add(const NavMeshSource& s) {
        std::vector<Vector3> tri;
        s.CollectTriangles(tri);
        // A source without triangles adds nothing, not even its boxes to the solids.
        if (tri.empty()) return;
        Part p;
        p.area = s.Area();
        for (const Vector3& v : tri) {
            p.verts.insert(p.verts.end(), {v.x, v.y, v.z});
            for (int k = 0; k < 3; ++k) {
                bmin[k] = std::min(bmin[k], v[k]);
                bmax[k] = std::max(bmax[k], v[k]);
            }
        }
        // CollectTriangles repeats shared vertices, so the indices simply count 0, 1, 2 and so on.
        for (int i = 0; i < static_cast<int>(tri.size()); ++i) p.tris.push_back(i);
        parts.push_back(std::move(p));
        // boxes are solid: nothing inside them is walkable
        for (BoxCollider* box : s.Owner()->GetComponents<BoxCollider>())
            if (!box->IsTrigger() && box->IsActiveAndEnabled()) solids.push_back(SolidOf(*box));
    }

    // The box's footprint (its four lower corners at mid height, as the box is turned) and its height span.
    static Solid SolidOf(const BoxCollider& box) {
        const Transform& t = box.GetTransform();
        Vector3 h = box.Size() * 0.5f;
        Solid sd;
        float y0 = FLT_MAX, y1 = -FLT_MAX;
        const float cx[4] = {-1, 1, 1, -1}, cz[4] = {-1, -1, 1, 1};
        for (int c = 0; c < 4; ++c) {
            Vector3 w = t.TransformPoint(box.Center() + Vector3(cx[c] * h.x, 0, cz[c] * h.z));
            sd.footprint[c * 3] = w.x;
            sd.footprint[c * 3 + 1] = w.y;
            sd.footprint[c * 3 + 2] = w.z;
        }
        // The three bits of c choose the sides: 5 is binary 101, giving +x, -y, +z. All eight
        // corners are needed because a tilted box's highest and lowest points can be any of them.
        for (int c = 0; c < 8; ++c) {
            Vector3 w = t.TransformPoint(
                box.Center() + Vector3((c & 1 ? 1 : -1) * h.x, (c & 2 ? 1 : -1) * h.y, (c & 4 ? 1 : -1) * h.z));
            y0 = std::min(y0, w.y);
            y1 = std::max(y1, w.y);
        }
        sd.ymin = y0;
        sd.ymax = y1;
        return sd;
    }
};

// Recast's settings for the input's bounds (raised by the agent's height, with a metre of margin).
rcConfig MakeConfig(const NavMeshSystem::BuildSettings& st, const BuildInput& input) {
    rcConfig cfg{};
    cfg.cs = st.cellSize;
    const float span = std::max(input.bmax[0] - input.bmin[0], input.bmax[2] - input.bmin[2]);
    // Coarsens the cells of a large scene to bound the grid. A span of 1000 with cells of 0.25
    // needs 4000; if the limit is 2000, cells grow to 0.5. This comes first because the radius,
    // edge length and detail spacing below are derived from cs.
    if (st.maxGridCells > 0 && span / cfg.cs > static_cast<float>(st.maxGridCells))
        cfg.cs = span / static_cast<float>(st.maxGridCells);
    cfg.ch = st.cellHeight;
    cfg.walkableSlopeAngle = st.maxSlope;
    // Sizes become whole cells, rounded to the cautious side: height and radius up, climb down. A
    // height of 1.9 in cells of 0.2 becomes 10, while a climb of 0.5 becomes 2.
    cfg.walkableHeight = static_cast<int>(std::ceil(st.agentHeight / cfg.ch));
    cfg.walkableClimb = static_cast<int>(std::floor(st.maxClimb / cfg.ch));
    cfg.walkableRadius = static_cast<int>(std::ceil(st.agentRadius / cfg.cs));
    cfg.maxEdgeLen = static_cast<int>(12.0f / cfg.cs);
    cfg.maxSimplificationError = 1.3f;
    // Region limits count cells: isolated regions under 4 cells are dropped, and regions under 400
    // may be merged into a neighbour.
    cfg.minRegionArea = 4;
    cfg.mergeRegionArea = 20 * 20;
    // Detour stores at most six vertices per polygon, so a larger value would make the mesh data
    // step fail.
    cfg.maxVertsPerPoly = 6;
    cfg.detailSampleDist = cfg.cs * 6.0f;
    cfg.detailSampleMaxError = cfg.ch;
    rcVcopy(cfg.bmin, input.bmin);
    rcVcopy(cfg.bmax, input.bmax);
    cfg.bmin[1] -= 1.0f;
    // Leaves room above the highest surface for an agent to stand, so its clearance lies inside
    // the grid.
    cfg.bmax[1] += st.agentHeight + 1.0f;
    // Must follow the final cell size and bounds, as the grid's width and height are computed from
    // them.
    rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);
    return cfg;
}

// Recast's stages from triangles to a polygon mesh with its detail mesh; freed together.
struct RecastBuild {
    // False turns off Recast's logging and timers; failures are reported through the name that Run
    // returns.
    rcContext ctx{false};
    rcHeightfield* hf = rcAllocHeightfield();
    rcCompactHeightfield* chf = rcAllocCompactHeightfield();
    rcContourSet* cset = rcAllocContourSet();
    rcPolyMesh* pmesh = rcAllocPolyMesh();
    rcPolyMeshDetail* dmesh = rcAllocPolyMeshDetail();

    RecastBuild() = default;
    // The raw pointers are freed in the destructor, so a copy would free them twice.
    RecastBuild(const RecastBuild&) = delete;
    RecastBuild& operator=(const RecastBuild&) = delete;
    ~RecastBuild() {
        rcFreeHeightField(hf);
        rcFreeCompactHeightfield(chf);
        rcFreeContourSet(cset);
        rcFreePolyMesh(pmesh);
        rcFreePolyMeshDetail(dmesh);
    }

    // Every stage in turn; the name of the one that failed, or null.
    const char* Run(const rcConfig& cfg, const BuildInput& input) {
        if (!rcCreateHeightfield(&ctx, *hf, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch))
            return "heightfield";
        for (const BuildInput::Part& p : input.parts) {
            int nv = static_cast<int>(p.verts.size() / 3), nt = static_cast<int>(p.tris.size() / 3);
            // Triangles start unwalkable, and Recast marks those within the slope limit. Steep
            // ones stay null but are still rasterized, so they act as obstacles.
            std::vector<unsigned char> areas(static_cast<size_t>(nt), RC_NULL_AREA);
            rcMarkWalkableTriangles(&ctx, cfg.walkableSlopeAngle, p.verts.data(), nv, p.tris.data(), nt, areas.data());
            // Recast reserves 0 for unwalkable, so indices are stored one higher: area 0 becomes 1
            // and area 3 becomes 4. CreateDetourMesh undoes the shift.
            unsigned char code =
                p.area == NavMesh::NotWalkableArea ? RC_NULL_AREA : static_cast<unsigned char>(p.area + 1);
            for (auto& a : areas)
                if (a == RC_WALKABLE_AREA) a = code;
            if (!rcRasterizeTriangles(&ctx, p.verts.data(), nv, p.tris.data(), areas.data(), nt, *hf,
                                      cfg.walkableClimb))
                return "rasterize";
        }
        // This filter makes low steps within climbing range walkable; the next two then remove
        // ledges and places without headroom. They run before compacting, which keeps the walkable
        // spans.
        rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *hf);
        rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *hf);
        rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *hf);
        if (!rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *hf, *chf))
            return "compact heightfield";
        // The range starts a cell below the box and ends one and a half cells below its top. For a
        // box from 0 to 2 with cells of 0.2, that clears heights from -0.2 to 1.7: the floor
        // inside goes and the top stays walkable. It must precede erosion so that the agent's
        // radius is also kept from the box's walls.
        for (const BuildInput::Solid& s : input.solids)
            rcMarkConvexPolyArea(&ctx, s.footprint, 4, s.ymin - cfg.ch, s.ymax - cfg.ch * 1.5f, RC_NULL_AREA, *chf);
        // Shrinks the walkable area by the agent's radius, so later queries can treat the agent as
        // a point.
        if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf)) return "erode";
        // Region building reads this field, so it has to come first.
        if (!rcBuildDistanceField(&ctx, *chf)) return "distance field";
        // The border is 0 because a scene is built as a single tile with no neighbours to join.
        if (!rcBuildRegions(&ctx, *chf, 0, cfg.minRegionArea, cfg.mergeRegionArea)) return "regions";
        if (!rcBuildContours(&ctx, *chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *cset)) return "contours";
        if (!rcBuildPolyMesh(&ctx, *cset, cfg.maxVertsPerPoly, *pmesh)) return "polygons";
        if (!rcBuildPolyMeshDetail(&ctx, *pmesh, *chf, cfg.detailSampleDist, cfg.detailSampleMaxError, *dmesh))
            return "detail";
        return nullptr;
    }
};

// Detour's mesh and its query over the polygons, whose areas become area numbers and flags (bit per
// area) here. The name of the step that failed, or null.
const char* CreateDetourMesh(rcPolyMesh& pmesh, const rcPolyMeshDetail& dmesh, const rcConfig& cfg,
                             const NavMeshSystem::BuildSettings& st, NavMeshSystem::Impl::SceneMesh& out) {
    for (int i = 0; i < pmesh.npolys; ++i) {
        // Removes the shift added for Recast: code 4 is area 3 again, and its flag becomes 1 << 3
        // = 8, the bit that MakeFilter tests.
        int area = pmesh.areas[i] == RC_NULL_AREA ? 0 : pmesh.areas[i] - 1;
        area = std::clamp(area, 0, NavMesh::MaxAreas - 1);
        pmesh.areas[i] = static_cast<unsigned char>(area);
        pmesh.flags[i] = static_cast<unsigned short>(1u << area);
    }
    dtNavMeshCreateParams params{};
    params.verts = pmesh.verts;
    params.vertCount = pmesh.nverts;
    params.polys = pmesh.polys;
    params.polyAreas = pmesh.areas;
    params.polyFlags = pmesh.flags;
    params.polyCount = pmesh.npolys;
    params.nvp = pmesh.nvp;
    params.detailMeshes = dmesh.meshes;
    params.detailVerts = dmesh.verts;
    params.detailVertsCount = dmesh.nverts;
    params.detailTris = dmesh.tris;
    params.detailTriCount = dmesh.ntris;
    // Detour takes these in world units, unlike the cell counts in the Recast config.
    params.walkableHeight = st.agentHeight;
    params.walkableRadius = st.agentRadius;
    params.walkableClimb = st.maxClimb;
    rcVcopy(params.bmin, pmesh.bmin);
    rcVcopy(params.bmax, pmesh.bmax);
    params.cs = cfg.cs;
    params.ch = cfg.ch;
    // The bounding volume tree speeds up finding polygons inside a search box.
    params.buildBvTree = true;
    unsigned char* data = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&params, &data, &size)) return "mesh data";
    out.mesh.reset(dtAllocNavMesh());
    // With DT_TILE_FREE_DATA the mesh owns the buffer once init succeeds and frees it with the
    // tile. On failure it still belongs to this function, hence the dtFree.
    if (dtStatusFailed(out.mesh->init(data, size, DT_TILE_FREE_DATA))) {
        dtFree(data);
        return "mesh init";
    }
    out.query.reset(dtAllocNavMeshQuery());
    // The query holds the mesh's address, which stays valid when the SceneMesh is moved because
    // only the owning pointers change hands. 4096 is the size of its search node pool.
    if (dtStatusFailed(out.query->init(out.mesh.get(), 4096))) return "query init";
    return nullptr;
}

}  // namespace

// Finds the current runtime's system or creates it, hooking it to the runtime exactly once at that
// point.
NavMeshSystem& NavMeshSystem::Get() {
    Runtime& rt = Runtime::Current();
    auto& all = Systems();
    auto it = all.find(&rt);
    if (it != all.end()) return *it->second;
    auto sys = std::make_unique<NavMeshSystem>();
    NavMeshSystem& ref = *sys;
    all.emplace(&rt, std::move(sys));
    Runtime* key = &rt;
    rt.AddTeardownListener([key] { Systems().erase(key); });
    rt.AddPhaseHandler(FramePhase::Routines, [key] {
        // Looks the system up again on each pass instead of capturing its address, so the handler
        // does nothing once the entry is erased.
        auto found = Systems().find(key);
        if (found != Systems().end()) found->second->UpdateAgents(key->Time().deltaTime);
    });
    return ref;
}

// Never creates a system, which lets components that are shutting down ask for one without
// bringing it back.
NavMeshSystem* NavMeshSystem::Find() {
    if (!Runtime::HasCurrent()) return nullptr;
    auto it = Systems().find(&Runtime::Current());
    return it == Systems().end() ? nullptr : it->second.get();
}

NavMeshSystem::NavMeshSystem() : impl_(std::make_unique<Impl>()) {}

NavMeshSystem::~NavMeshSystem() {
    // Components can outlive the system; a cleared flag lets them register with another one later.
    for (auto* s : sources_) s->registered_ = false;
    for (auto* a : agents_) a->registered_ = false;
}

void NavMeshSystem::Register(NavMeshSource* s) {
    if (s->registered_) return;
    s->registered_ = true;
    Scene* scene = s->Owner()->GetScene();
    // The handle is fixed at registration, so Unregister marks the same scene even if the owner's
    // scene can no longer be asked. Sources without a scene share handle 0.
    s->sceneHandle_ = scene ? scene->Handle() : 0;
    sources_.push_back(s);
    MarkDirty(s->sceneHandle_);
}

void NavMeshSystem::Unregister(NavMeshSource* s) {
    if (!s->registered_) return;
    s->registered_ = false;
    std::erase(sources_, s);
    MarkDirty(s->sceneHandle_);
}

// Just records the scene; the build waits for EnsureBuilt, so adding many sources does not rebuild
// after each.
void NavMeshSystem::MarkDirty(int sceneHandle) { dirty_.insert(sceneHandle); }

void NavMeshSystem::DropScene(int sceneHandle) {
    // The flags are cleared before the list is, while the sources can still be reached through it.
    // When they are disabled later, Unregister returns early and does not mark the dropped scene
    // dirty again.
    for (auto* s : sources_)
        if (s->sceneHandle_ == sceneHandle) s->registered_ = false;
    std::erase_if(sources_, [&](NavMeshSource* s) { return s->sceneHandle_ == sceneHandle; });
    dirty_.erase(sceneHandle);
    // Agents need to look for a mesh again only if one was really removed.
    if (impl_->meshes.erase(sceneHandle)) ++generation_;
}

bool NavMeshSystem::HasMesh(int sceneHandle) {
    EnsureBuilt();
    return impl_->meshes.count(sceneHandle) > 0;
}

void NavMeshSystem::EnsureBuilt() {
    if (dirty_.empty()) return;
    // Works on a copy and clears first, so a scene marked during a build stays marked for the next
    // call.
    auto todo = dirty_;
    dirty_.clear();
    for (int h : todo) Build(h);
    // Raised even when a scene ends up without a mesh, because its old mesh is gone and references
    // into it are invalid.
    ++generation_;
}

void NavMeshSystem::Build(int sceneHandle) {
    // The old mesh goes first, so a scene with no sources, no walkable surface or a failed build
    // ends with none.
    impl_->meshes.erase(sceneHandle);
    BuildInput input;
    for (NavMeshSource* s : sources_)
        if (s->sceneHandle_ == sceneHandle && s->IsActiveAndEnabled()) input.Add(*s);
    if (input.parts.empty()) return;

    const rcConfig cfg = MakeConfig(settings_, input);
    RecastBuild recast;
    const char* failed = recast.Run(cfg, input);
    // No polygons is a valid outcome, for example when a scene holds nothing but obstacles, so it
    // is not logged.
    if (!failed && recast.pmesh->npolys == 0) return;
    Impl::SceneMesh sm;
    if (!failed) failed = CreateDetourMesh(*recast.pmesh, *recast.dmesh, cfg, settings_, sm);
    if (failed) {
        Debug::LogError(std::string("Navigation mesh build failed at ") + failed + " (scene " +
                        std::to_string(sceneHandle) + ")");
        return;
    }
    impl_->meshes[sceneHandle] = std::move(sm);
}

// ---------------------------------------------------------------- queries

bool NavMeshSystem::FindNearest(const Vector3& p, const Vector3& ext, int areaMask, Location& loc, Vector3& out,
                                int* area) {
    // Tries every scene's mesh and keeps the closest hit. When nothing is found, loc, out and area
    // keep the caller's values.
    EnsureBuilt();
    dtQueryFilter f = MakeFilter(areaMask);
    float best = FLT_MAX;
    bool found = false;
    const float c[3] = {p.x, p.y, p.z}, e[3] = {ext.x, ext.y, ext.z};
    for (auto& [handle, sm] : impl_->meshes) {
        dtPolyRef ref = 0;
        float nearest[3];
        // Detour reports success with a zero reference when the box holds no matching polygon, so
        // both are tested.
        if (dtStatusFailed(sm.query->findNearestPoly(c, e, &f, &ref, nearest)) || !ref) continue;
        Vector3 n(nearest[0], nearest[1], nearest[2]);
        float d = (n - p).SqrMagnitude();
        if (d < best) {
            best = d;
            found = true;
            loc.scene = handle;
            loc.ref = ref;
            out = n;
            if (area) {
                unsigned char a = 0;
                sm.mesh->getPolyArea(ref, &a);
                *area = a;
            }
        }
    }
    return found;
}

bool NavMeshSystem::MoveAlong(Location& loc, const Vector3& from, const Vector3& to, int areaMask, Vector3& out) {
    EnsureBuilt();
    auto it = impl_->meshes.find(loc.scene);
    // Refuses a location whose scene has no mesh or whose polygon is unknown to it, leaving loc
    // and out unchanged.
    if (it == impl_->meshes.end() || !it->second.mesh->isValidPolyRef(static_cast<dtPolyRef>(loc.ref))) return false;
    dtQueryFilter f = MakeFilter(areaMask);
    const float s[3] = {from.x, from.y, from.z}, e[3] = {to.x, to.y, to.z};
    float r[3];
    // One move may cross up to 16 polygons; the last one visited becomes the new location.
    dtPolyRef visited[16];
    int count = 0;
    if (dtStatusFailed(
            it->second.query->moveAlongSurface(static_cast<dtPolyRef>(loc.ref), s, e, &f, r, visited, &count, 16)) ||
        count == 0)
        return false;
    dtPolyRef last = visited[count - 1];
    float h = r[1];
    // Walking the surface does not settle the height, so it is taken from the detail mesh; if that
    // fails, the walked height stays.
    if (dtStatusSucceed(it->second.query->getPolyHeight(last, r, &h))) r[1] = h;
    loc.ref = last;
    out = {r[0], r[1], r[2]};
    return true;
}

NavMeshPathStatus NavMeshSystem::PathCorners(const Location& start, const Vector3& from, const Vector3& to,
                                             int areaMask, std::vector<Vector3>& corners) {
    corners.clear();
    EnsureBuilt();
    auto it = impl_->meshes.find(start.scene);
    if (it == impl_->meshes.end()) return NavMeshPathStatus::PathInvalid;
    dtNavMeshQuery* q = it->second.query.get();
    dtQueryFilter f = MakeFilter(areaMask);
    // The target is searched within the same reach as NavMesh uses for the source, but just in the
    // start's scene, so a path never crosses between scenes.
    const float ext[3] = {2.0f, 4.0f, 2.0f};
    const float tp[3] = {to.x, to.y, to.z};
    dtPolyRef endRef = 0;
    float endPos[3];
    if (dtStatusFailed(q->findNearestPoly(tp, ext, &f, &endRef, endPos)) || !endRef)
        return NavMeshPathStatus::PathInvalid;
    const float sp[3] = {from.x, from.y, from.z};
    dtPolyRef polys[kMaxPolys];
    int npolys = 0;
    dtStatus st = q->findPath(static_cast<dtPolyRef>(start.ref), endRef, sp, endPos, &f, polys, &npolys, kMaxPolys);
    if (dtStatusFailed(st) || npolys == 0) return NavMeshPathStatus::PathInvalid;
    // When the target cannot be reached, Detour returns the way to the closest polygon it found,
    // so the last polygon differs from the wanted one.
    bool partial = polys[npolys - 1] != endRef || dtStatusDetail(st, DT_PARTIAL_RESULT);
    float target[3] = {endPos[0], endPos[1], endPos[2]};
    // Pulls the end onto the last polygon reached; the target itself lies outside the corridor.
    if (polys[npolys - 1] != endRef) q->closestPointOnPoly(polys[npolys - 1], endPos, target, nullptr);
    // Static storage keeps 24 KB of floats off the stack, and thread_local gives each thread its
    // own buffer.
    static thread_local float straight[kMaxPolys * 3];
    int n = 0;
    // Reduces the polygon corridor to its turning points. The first is the start, which is why an
    // agent begins with the second.
    q->findStraightPath(sp, target, polys, npolys, straight, nullptr, nullptr, &n, kMaxPolys);
    for (int i = 0; i < n; ++i) corners.emplace_back(straight[i * 3], straight[i * 3 + 1], straight[i * 3 + 2]);
    if (corners.empty()) return NavMeshPathStatus::PathInvalid;
    return partial ? NavMeshPathStatus::PathPartial : NavMeshPathStatus::PathComplete;
}

bool NavMeshSystem::Raycast(const Location& start, const Vector3& from, const Vector3& to, int areaMask,
                            NavMeshHit& hit) {
    EnsureBuilt();
    auto it = impl_->meshes.find(start.scene);
    if (it == impl_->meshes.end()) return false;
    dtQueryFilter f = MakeFilter(areaMask);
    const float s[3] = {from.x, from.y, from.z}, e[3] = {to.x, to.y, to.z};
    float t = 0, n[3] = {0, 0, 0};
    dtPolyRef path[64];
    int count = 0;
    if (dtStatusFailed(it->second.query->raycast(static_cast<dtPolyRef>(start.ref), s, e, &f, &t, n, path, &count, 64)))
        return false;
    unsigned char area = 0;
    if (count > 0) it->second.mesh->getPolyArea(path[count - 1], &area);
    hit.mask = 1 << area;
    // Detour leaves t at FLT_MAX when the ray meets no wall, meaning the target was reached.
    if (t == FLT_MAX) {
        hit.position = to;
        hit.distance = Vector3::Distance(from, to);
        hit.hit = false;
        return false;
    }
    // Here t is the fraction of the way to the wall: 0.3 on a line from 0 to 10 along x gives a
    // hit at 3.
    hit.position = Vector3::LerpUnclamped(from, to, t);
    hit.normal = {n[0], n[1], n[2]};
    hit.distance = Vector3::Distance(from, hit.position);
    hit.hit = true;
    return true;
}

// ---------------------------------------------------------------- agents

void NavMeshSystem::Register(NavMeshAgent* a) {
    if (a->registered_) return;
    a->registered_ = true;
    agents_.push_back(a);
}

void NavMeshSystem::Unregister(NavMeshAgent* a) {
    if (!a->registered_) return;
    a->registered_ = false;
    std::erase(agents_, a);
}

void NavMeshSystem::UpdateAgents(float dt) {
    if (agents_.empty()) return;
    // Pending builds run before the first Tick, so the agents compare against the new generation.
    EnsureBuilt();
    // Iterates over a copy, since a Tick could lead to agents being added or removed. The flag
    // check skips those unregistered in the meantime.
    auto snapshot = agents_;
    for (NavMeshAgent* a : snapshot)
        if (a->registered_ && a->IsActiveAndEnabled()) a->Tick(dt);
}

}  // namespace Engine
