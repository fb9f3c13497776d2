#pragma once
// Immediate-mode drawing, recorded (nothing is drawn headless): save and restore the drawing
// matrices, load an orthographic projection over the unit square (0..1 on both axes), and draw
// primitives from vertices given between Begin and End. Each End keeps one Draw with its vertices
// and whether the orthographic projection was loaded. Main thread only.
// - PopMatrix with nothing saved logs a warning and changes nothing.
// - Vertex outside Begin/End, or End without Begin, logs a warning and is ignored.
// - Quads take four vertices each: a quad draw whose count is no multiple of four is kept as it is,
//   with a warning.
#include <vector>

#include "engine/math/Vector3.h"

namespace Engine {

class ImmediateDrawing {
public:
    enum class Mode { Lines, Triangles, Quads };
    struct Draw {
        Mode mode = Mode::Quads;
        std::vector<Vector3> vertices;
        bool orthographic = false;
    };

    static void PushMatrix();
    static void PopMatrix();
    static void LoadOrtho();
    // Saved matrix sets (0 at rest).
    static int MatrixDepth();
    static bool Orthographic();

    static void Begin(Mode mode);
    static void Vertex3(float x, float y, float z);
    static void End();

    static const std::vector<Draw>& Draws();
    // Forgets the draws and the matrix state (tests, a fresh run).
    static void Reset();
};

}  // namespace Engine
