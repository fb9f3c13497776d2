/*
 * Splits a triangle mesh along a plane into two closed meshes. Cut measures each vertex's signed
 * distance once, then AddClipped feeds both Part builders the piece of each triangle on their
 * side, along with the edges that lie on the plane. After the last triangle, Close chains those
 * edges into loops and caps them, and Take hands the mesh over. Both parts read the same distances
 * and compute cut points identically, which is what lets the edges join by exact position.
 */
#include "engine/render/MeshCut.h"

#include <array>
#include <cmath>
#include <cstring>
#include <limits>
#include <map>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/log/Debug.h"

namespace Engine {

namespace {

// A corner of a clipped triangle: source vertex `a` (a == b), or the cut point on the edge (a, b).
struct Corner {
    int a = 0;
    int b = 0;
    bool OnEdge() const { return a != b; }
};

// Exact position bits: cut points of a shared edge are computed alike from both sides, so loops
// close on equal bits.
struct PointKey {
    // Keys are positions rather than vertex indices, so edges still join where the mesh repeats a
    // vertex for a different normal or uv.
    std::array<std::uint32_t, 3> bits{};
    explicit PointKey(const Vector3& p) {
        std::memcpy(&bits[0], &p.x, 4);
        std::memcpy(&bits[1], &p.y, 4);
        std::memcpy(&bits[2], &p.z, 4);
    }
    bool operator==(const PointKey&) const = default;
};
// Collisions cost only time, because equality still compares all the bits.
struct PointKeyHash {
    std::size_t operator()(const PointKey& k) const noexcept {
        return (static_cast<std::size_t>(k.bits[0]) * 73856093u) ^ (static_cast<std::size_t>(k.bits[1]) * 19349663u) ^
               (static_cast<std::size_t>(k.bits[2]) * 83492791u);
    }
};

// Orders points by x, then y, then z, so (1, 5, 0) comes before (2, 0, 0). Equal points are not
// before each other.
bool Before(const Vector3& p, const Vector3& q) {
    if (p.x != q.x) return p.x < q.x;
    if (p.y != q.y) return p.y < q.y;
    return p.z < q.z;
}

// One side of the cut being built.
class Part {
public:
    // An attribute is carried over only when it has one entry per source vertex. These flags then
    // decide every push, which keeps the output arrays the same length as the vertices.
    Part(const Mesh& source, const std::vector<float>& distance) : src_(source), dist_(distance) {
        const std::size_t n = source.vertices.size();
        normals_ = source.normals.size() == n;
        colors_ = source.colors.size() == n;
        uv_ = source.uv.size() == n;
        uv2_ = source.uv2.size() == n;
        uv3_ = source.uv3.size() == n;
        out_.name = source.name;
    }

    int Vertex(const Corner& c) { return c.OnEdge() ? CutPoint(c.a, c.b) : SourceVertex(c.a); }

    // Goes through Vertex, so asking for a position adds the corner to the part if it is not there
    // yet.
    Vector3 Position(const Corner& c) { return out_.vertices[static_cast<std::size_t>(Vertex(c))]; }

    void AddTriangle(int a, int b, int c) { out_.triangles.insert(out_.triangles.end(), {a, b, c}); }

    // A polygon edge lying on the plane, in the polygon's winding.
    void AddCutEdge(const Vector3& from, const Vector3& to) { edges_.emplace_back(from, to); }

    // Closes the part: every loop of cut edges becomes a face wound against the edges (so it meets
    // the faces around it edge to edge), its normal `outward`.
    void Close(const Vector3& outward, const Rect& region) {
        // Indexed by each edge's second point, because the backward walk enters an edge there. For
        // edges A-B, B-C, C-D, D-A the walk from the first one collects B, A, D, C and stops on
        // returning to B.
        std::unordered_map<PointKey, std::vector<std::size_t>, PointKeyHash> byStart;
        for (std::size_t i = 0; i < edges_.size(); ++i) byStart[PointKey(edges_[i].second)].push_back(i);
        std::vector<bool> used(edges_.size(), false);
        std::vector<std::vector<Vector3>> loops;
        for (std::size_t first = 0; first < edges_.size(); ++first) {
            if (used[first]) continue;
            // The face walks each edge backwards: from its end to its start.
            std::vector<Vector3> loop;
            std::size_t at = first;
            for (;;) {
                used[at] = true;
                loop.push_back(edges_[at].second);
                const Vector3 next = edges_[at].first;
                if (PointKey(next) == PointKey(edges_[first].second)) break;
                auto found = byStart.find(PointKey(next));
                std::size_t follow = edges_.size();
                if (found != byStart.end())
                    for (std::size_t candidate : found->second)
                        if (!used[candidate]) {
                            follow = candidate;
                            break;
                        }
                if (follow == edges_.size()) {  // an open chain: close it where it stops
                    loop.push_back(next);
                    break;
                }
                at = follow;
            }
            // Fewer than three points enclose no area, so no cap is made for them.
            if (loop.size() >= 3) loops.push_back(std::move(loop));
        }
        AddCaps(loops, outward, region);
    }

    // Moves the mesh out, so this must be the last call on the part, after Close.
    MeshPtr Take() { return std::make_shared<Mesh>(std::move(out_)); }

private:
    int SourceVertex(int i) {
        // Each source vertex is copied once per part; later triangles get the same output index,
        // which keeps shared vertices shared.
        auto [it, added] = fromSource_.try_emplace(i, static_cast<int>(out_.vertices.size()));
        if (added) {
            const auto s = static_cast<std::size_t>(i);
            out_.vertices.push_back(src_.vertices[s]);
            if (normals_) out_.normals.push_back(src_.normals[s]);
            if (colors_) out_.colors.push_back(src_.colors[s]);
            if (uv_) out_.uv.push_back(src_.uv[s]);
            if (uv2_) out_.uv2.push_back(src_.uv2[s]);
            if (uv3_) out_.uv3.push_back(src_.uv3[s]);
        }
        return it->second;
    }

    int CutPoint(int a, int b) {
        // Interpolated from the lower endpoint by position, so both triangles of an edge agree.
        if (Before(src_.vertices[static_cast<std::size_t>(b)], src_.vertices[static_cast<std::size_t>(a)]))
            std::swap(a, b);
        auto [it, added] = fromEdge_.try_emplace({a, b}, static_cast<int>(out_.vertices.size()));
        if (!added) return it->second;
        const auto p = static_cast<std::size_t>(a), q = static_cast<std::size_t>(b);
        // The endpoints lie strictly on opposite sides, so the divisor is never zero and t stays
        // within 0 to 1. Distances 1 and -3 give 1 / 4 = 0.25, a quarter of the way from p to q.
        const float t = dist_[p] / (dist_[p] - dist_[q]);
        out_.vertices.push_back(Vector3::LerpUnclamped(src_.vertices[p], src_.vertices[q], t));
        if (normals_) out_.normals.push_back(Vector3::LerpUnclamped(src_.normals[p], src_.normals[q], t).Normalized());
        if (colors_) out_.colors.push_back(Color::LerpUnclamped(src_.colors[p], src_.colors[q], t));
        if (uv_) out_.uv.push_back(Vector2::Lerp(src_.uv[p], src_.uv[q], t));
        if (uv2_) out_.uv2.push_back(Vector2::Lerp(src_.uv2[p], src_.uv2[q], t));
        if (uv3_) out_.uv3.push_back(Vector2::Lerp(src_.uv3[p], src_.uv3[q], t));
        return it->second;
    }

    // Cap vertices are always new, even where a surface vertex has the same position, because the
    // cap needs its own normal and uv. Every active attribute gets an entry, so the arrays stay
    // parallel.
    int AddCapVertex(const Vector3& p, const Vector3& normal, const Vector2& uv) {
        out_.vertices.push_back(p);
        if (normals_) out_.normals.push_back(normal);
        if (colors_) out_.colors.push_back(Color::White());
        if (uv_) out_.uv.push_back(uv);
        if (uv2_) out_.uv2.emplace_back();
        if (uv3_) out_.uv3.emplace_back();
        return static_cast<int>(out_.vertices.size()) - 1;
    }

    void AddCaps(const std::vector<std::vector<Vector3>>& loops, const Vector3& outward, const Rect& region) {
        if (loops.empty()) return;
        // Texture axes in the plane; the section's extent along them maps onto the region.
        const Vector3 u =
            Vector3::Cross(outward, std::fabs(outward.y) < 0.9f ? Vector3::Up() : Vector3::Right()).Normalized();
        const Vector3 v = Vector3::Cross(outward, u);
        const float inf = std::numeric_limits<float>::infinity();
        // The extent covers all loops together, so separate sections of one cut share a single
        // mapping instead of each filling the region.
        Vector2 lo(inf, inf), hi(-inf, -inf);
        for (auto& loop : loops)
            for (auto& p : loop) {
                const Vector2 q(Vector3::Dot(p, u), Vector3::Dot(p, v));
                lo = Vector2::Min(lo, q);
                hi = Vector2::Max(hi, q);
            }
        auto uvOf = [&](const Vector3& p) {
            // A zero extent maps to 0 instead of dividing by zero. With an extent of 2 to 6, the
            // value 3 gives 0.25; in a region with x 0.5 and width 0.2 that becomes 0.55.
            auto unit = [](float value, float min, float max) {
                return max > min ? (value - min) / (max - min) : 0.0f;
            };
            return Vector2(region.x + unit(Vector3::Dot(p, u), lo.x, hi.x) * region.width,
                           region.y + unit(Vector3::Dot(p, v), lo.y, hi.y) * region.height);
        };
        for (auto& loop : loops) {
            Vector3 centre;
            for (auto& p : loop) centre += p;
            centre /= static_cast<float>(loop.size());
            const int hub = AddCapVertex(centre, outward, uvOf(centre));
            std::vector<int> rim;
            for (auto& p : loop) rim.push_back(AddCapVertex(p, outward, uvOf(p)));
            // The modulo joins the last rim point to the first. A loop of four points yields five
            // vertices and four triangles around the hub.
            for (std::size_t k = 0; k < rim.size(); ++k) AddTriangle(hub, rim[k], rim[(k + 1) % rim.size()]);
        }
    }

    // Both are references, so the source mesh and the distances must outlive the part.
    const Mesh& src_;
    const std::vector<float>& dist_;
    Mesh out_;
    bool normals_ = false, colors_ = false, uv_ = false, uv2_ = false, uv3_ = false;
    std::unordered_map<int, int> fromSource_;
    std::map<std::pair<int, int>, int> fromEdge_;
    std::vector<std::pair<Vector3, Vector3>> edges_;
};

// The triangle's part on one side (side +1: distance >= 0, -1: distance <= 0), as a fan; its
// edges on the plane become cut edges of the part.
void AddClipped(Part& part, const std::array<int, 3>& tri, const std::vector<float>& dist, float side) {
    // Corners are gathered in the triangle's own order, which preserves its winding. With
    // distances 1, -1, -1 the positive side gets vertex 0 and two cut points, a triangle; the
    // negative side gets two cut points and vertices 1 and 2, a quad.
    std::vector<Corner> poly;
    for (int e = 0; e < 3; ++e) {
        const int i = tri[static_cast<std::size_t>(e)], j = tri[static_cast<std::size_t>((e + 1) % 3)];
        const float di = dist[static_cast<std::size_t>(i)], dj = dist[static_cast<std::size_t>(j)];
        if (side * di >= 0.0f) poly.push_back({i, i});
        // Strict comparisons: a vertex exactly on the plane is already a corner itself and must
        // not add a cut point as well.
        if ((di < 0.0f && dj > 0.0f) || (di > 0.0f && dj < 0.0f)) poly.push_back({i, j});
    }
    auto onPlane = [&](const Corner& c) { return c.OnEdge() || dist[static_cast<std::size_t>(c.a)] == 0.0f; };
    std::size_t off = 0;
    for (auto& c : poly) off += onPlane(c) ? 0 : 1;
    // A triangle beyond the plane, or touching it from the other side with a vertex or an edge,
    // leaves fewer than three corners here.
    if (poly.size() < 3 || off == 0) return;
    std::vector<int> index;
    for (auto& c : poly) index.push_back(part.Vertex(c));
    // A clipped triangle is convex with three or four corners, so a fan from its first corner
    // covers it.
    for (std::size_t k = 1; k + 1 < index.size(); ++k) part.AddTriangle(index[0], index[k], index[k + 1]);
    for (std::size_t k = 0; k < poly.size(); ++k) {
        const Corner& from = poly[k];
        const Corner& to = poly[(k + 1) % poly.size()];
        if (onPlane(from) && onPlane(to)) part.AddCutEdge(part.Position(from), part.Position(to));
    }
}

}  // namespace

std::optional<MeshCutResult> MeshCut::Cut(const Mesh& mesh, const Plane& plane, const Rect& crossRegion) {
    const int count = static_cast<int>(mesh.vertices.size());
    // All indices are checked before any work, because the later lookups into the vertices and
    // distances are unchecked.
    for (int i : mesh.triangles)
        if (i < 0 || i >= count) {
            Debug::LogError("[MeshCut] \"" + mesh.name + "\" has a triangle index out of range: " + std::to_string(i));
            return std::nullopt;
        }
    std::vector<float> dist(mesh.vertices.size());
    bool above = false, below = false;
    for (std::size_t i = 0; i < dist.size(); ++i) {
        float d = plane.GetDistanceToPoint(mesh.vertices[i]);
        // Snapping makes the exact comparisons with zero reliable later on, and avoids sliver
        // triangles beside vertices that almost touch the plane.
        if (std::fabs(d) < OnPlane) d = 0.0f;
        dist[i] = d;
        above = above || d > 0.0f;
        below = below || d < 0.0f;
    }
    // A mesh that lies on one side, or merely touches the plane, is not cut; unlike a bad index,
    // this is not logged.
    if (!above || !below) return std::nullopt;

    Part upper(mesh, dist), lower(mesh, dist);
    // One or two leftover indices at the end of the list are ignored.
    for (std::size_t t = 0; t + 2 < mesh.triangles.size(); t += 3) {
        const std::array<int, 3> tri = {mesh.triangles[t], mesh.triangles[t + 1], mesh.triangles[t + 2]};
        const auto d = [&](int k) { return dist[static_cast<std::size_t>(tri[static_cast<std::size_t>(k)])]; };
        // AddClipped would discard such a triangle for both sides, so it is added here, to one
        // part only and without cut edges.
        if (d(0) == 0.0f && d(1) == 0.0f && d(2) == 0.0f) {  // lying in the plane: kept below
            lower.AddTriangle(lower.Vertex({tri[0], tri[0]}), lower.Vertex({tri[1], tri[1]}),
                              lower.Vertex({tri[2], tri[2]}));
            continue;
        }
        AddClipped(upper, tri, dist, 1.0f);
        AddClipped(lower, tri, dist, -1.0f);
    }
    // The upper part lies on the side the normal points to, so its cap faces the opposite way; the
    // lower part's cap faces along the normal.
    upper.Close(-plane.normal, crossRegion);
    lower.Close(plane.normal, crossRegion);
    return MeshCutResult{upper.Take(), lower.Take()};
}

}  // namespace Engine
