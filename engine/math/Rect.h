/*
 * Describes a rectangle whose width and height may be negative. The edge accessors put each pair
 * of edges in order, and the hit tests use those accessors, so they work whichever corner x and y
 * name.
 */
#pragma once
#include "engine/math/Vector2.h"

namespace Engine {

// An axis-aligned rectangle: position of the minimum corner plus size.
struct Rect {
    float x = 0.0f, y = 0.0f, width = 0.0f, height = 0.0f;

    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float w, float h) : x(x_), y(y_), width(w), height(h) {}
    static Rect MinMax(float xmin, float ymin, float xmax, float ymax) {
        return {xmin, ymin, xmax - xmin, ymax - ymin};
    }

    float XMin() const { return width < 0 ? x + width : x; }
    float XMax() const { return width < 0 ? x : x + width; }
    float YMin() const { return height < 0 ? y + height : y; }
    float YMax() const { return height < 0 ? y : y + height; }
    Vector2 Position() const { return {x, y}; }
    Vector2 Size() const { return {width, height}; }
    Vector2 Center() const { return {x + width / 2.0f, y + height / 2.0f}; }
    Vector2 Min() const { return {XMin(), YMin()}; }
    Vector2 Max() const { return {XMax(), YMax()}; }
    // The maximum edges are excluded, so a point on the border of two adjoining rectangles belongs
    // to one of them, and an empty rectangle contains nothing.
    bool Contains(const Vector2& p) const { return p.x >= XMin() && p.x < XMax() && p.y >= YMin() && p.y < YMax(); }
    bool Overlaps(const Rect& o) const {
        return o.XMax() > XMin() && o.XMin() < XMax() && o.YMax() > YMin() && o.YMin() < YMax();
    }
    // Exact and by field: {10, 0, -10, 5} differs from {0, 0, 10, 5}, though both cover the same
    // area.
    bool operator==(const Rect&) const = default;
};

}  // namespace Engine
