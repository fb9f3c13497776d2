#pragma once
// Rectangles of objects under a canvas, and conversions between screen points and rectangles.
//
// Model (2D, no rotation): each object's rectangle is computed from its parent's rectangle and its
// transform's rect data. The anchors pick a sub-rectangle of the parent (anchor min/max as fractions
// of the parent's size); the rectangle's size is that sub-rectangle's size plus the size delta; its
// pivot sits at the anchors' reference point (lerp of the anchor corners by the pivot) plus the
// anchored position. Local scale scales the rectangle about its pivot and everything inside it.
// Canvas rectangles are in root-canvas units from the root canvas's bottom-left corner; screen
// rectangles are pixels (see Canvas for the mapping). An object with no canvas above it uses its
// hierarchy root as an overlay canvas of the root's rectangle size.
#include "engine/core/Transform.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace Engine {

class Camera;
class Canvas;

namespace RectUtility {

// The nearest enabled canvas on the object or its ancestors, or null.
Canvas* FindCanvas(const Transform& t);
// The rectangle in root-canvas units.
Rect CanvasRect(const Transform& t);
// The product of the local scales from below the root canvas down to the object.
Vector2 CanvasScale(const Transform& t);
// The rectangle's bounding box on the screen, in pixels (world-space canvases project through their
// event camera; without one the result is empty).
Rect ScreenRect(const Transform& t);
Vector2 ScreenCenter(const Transform& t);
// Where a root-canvas point lies in the world (screen-space canvases: the pixel position, z = 0).
Vector3 CanvasToWorldPoint(const Transform& t, const Vector2& canvasPoint);

// The screen point as a point in the rectangle's own units relative to its pivot. For world-space
// canvases the camera is required and the point is found where its ray meets the canvas plane;
// false when it does not.
bool ScreenPointToLocalPointInRectangle(const Transform& rect, const Vector2& screen, const Camera* camera,
                                        Vector2& local);
// True when the screen point falls inside the rectangle (min edge inclusive, max edge exclusive).
bool RectangleContainsScreenPoint(const Transform& rect, const Vector2& screen, const Camera* camera);

}  // namespace RectUtility
}  // namespace Engine
