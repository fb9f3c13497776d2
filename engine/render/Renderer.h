/*
 * Holds the state of renderer components: the base class carries the material list and the
 * visibility flag, and the derived types add line points or trail state. The shared and the
 * instance accessors work on one list, so the order of calls decides which materials a caller
 * sees.
 */
#pragma once
// Renderer records. Materials() hands out the renderer's own copies (made from the shared materials
// on first use, named "<name> (Instance)"); SharedMaterials() are the assets themselves.
// Visibility to cameras is a flag tests set.
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/Material.h"

namespace Engine {

class Renderer : public Component {
public:
    const std::vector<MaterialPtr>& SharedMaterials() const { return shared_; }
    void SetSharedMaterials(std::vector<MaterialPtr> m);
    MaterialPtr SharedMaterial() const { return shared_.empty() ? nullptr : shared_.front(); }
    void SetSharedMaterial(MaterialPtr m);
    const std::vector<MaterialPtr>& Materials();
    void SetMaterials(std::vector<MaterialPtr> m);
    MaterialPtr GetMaterial();
    void SetMaterial(MaterialPtr m);

    bool IsVisible() const { return visible_; }
    void SetVisibleForTest(bool v) { visible_ = v; }
    // The owner object's layer.
    int Layer() const;

private:
    std::vector<MaterialPtr> shared_;
    // Set once the entries are the renderer's own. It stops Materials() from copying again, which
    // would lose changes made to the first copies.
    bool instanced_ = false;
    bool visible_ = true;
};

// Adds no members; the separate type lets the rasterizer look these renderers up by type.
class MeshRenderer : public Renderer {};
class SkinnedMeshRenderer : public Renderer {};

class LineRenderer : public Renderer {
public:
    int PositionCount() const { return static_cast<int>(positions_.size()); }
    // A negative count becomes 0; cast directly it would wrap to a huge size. Growing adds default
    // points, shrinking drops the last ones.
    void SetPositionCount(int n) { positions_.resize(static_cast<std::size_t>(n < 0 ? 0 : n)); }
    void SetPosition(int index, const Vector3& p);
    Vector3 GetPosition(int index) const;
    void SetPositions(std::vector<Vector3> p) { positions_ = std::move(p); }
    const std::vector<Vector3>& Positions() const { return positions_; }
    float startWidth = 1.0f, endWidth = 1.0f;
    Color startColor = Color::White(), endColor = Color::White();
    bool useWorldSpace = true;
    bool loop = false;

private:
    std::vector<Vector3> positions_;
};

class TrailRenderer : public Renderer {
public:
    bool Emitting() const { return emitting_; }
    void SetEmitting(bool v) { emitting_ = v; }
    float time = 5.0f;
    // Counts the calls, as no trail points are stored here.
    void Clear() { ++clears_; }
    int ClearCount() const { return clears_; }

private:
    bool emitting_ = true;
    int clears_ = 0;
};

}  // namespace Engine
