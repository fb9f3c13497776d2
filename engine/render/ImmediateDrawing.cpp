/*
 * Records immediate-mode calls as a small state machine over one shared State. Begin opens a draw,
 * Vertex3 appends to it and End moves it to the finished list, while the matrix calls track just
 * an orthographic flag and a stack of its saved values.
 */
#include "engine/render/ImmediateDrawing.h"

#include <optional>

#include "engine/log/Debug.h"

namespace Engine {

namespace {
struct State {
    std::vector<bool> saved;  // the orthographic flag of each saved set
    bool orthographic = false;
    std::optional<ImmediateDrawing::Draw> open;
    std::vector<ImmediateDrawing::Draw> draws;
};
// Built on the first call, so it is ready even when used during static initialisation elsewhere.
State& S() {
    static State state;
    return state;
}
}  // namespace

void ImmediateDrawing::PushMatrix() { S().saved.push_back(S().orthographic); }

void ImmediateDrawing::PopMatrix() {
    auto& s = S();
    if (s.saved.empty()) {
        Debug::LogWarning("[ImmediateDrawing] PopMatrix with no saved matrices");
        return;
    }
    s.orthographic = s.saved.back();
    s.saved.pop_back();
}

void ImmediateDrawing::LoadOrtho() { S().orthographic = true; }
int ImmediateDrawing::MatrixDepth() { return static_cast<int>(S().saved.size()); }
bool ImmediateDrawing::Orthographic() { return S().orthographic; }

void ImmediateDrawing::Begin(Mode mode) {
    auto& s = S();
    if (s.open) Debug::LogWarning("[ImmediateDrawing] Begin inside Begin: the open draw is dropped");
    // The projection flag is captured here, so a LoadOrtho between Begin and End affects the next
    // draw, not this one.
    s.open = Draw{mode, {}, s.orthographic};
}

void ImmediateDrawing::Vertex3(float x, float y, float z) {
    auto& s = S();
    if (!s.open) {
        Debug::LogWarning("[ImmediateDrawing] Vertex outside Begin/End");
        return;
    }
    s.open->vertices.emplace_back(x, y, z);
}

void ImmediateDrawing::End() {
    auto& s = S();
    if (!s.open) {
        Debug::LogWarning("[ImmediateDrawing] End without Begin");
        return;
    }
    if (s.open->mode == Mode::Quads && s.open->vertices.size() % 4 != 0)
        Debug::LogWarning("[ImmediateDrawing] A quad draw of " + std::to_string(s.open->vertices.size()) + " vertices");
    s.draws.push_back(std::move(*s.open));
    // An optional stays engaged after its value is moved out; without the reset, later vertices
    // would still be accepted.
    s.open.reset();
}

const std::vector<ImmediateDrawing::Draw>& ImmediateDrawing::Draws() { return S().draws; }

void ImmediateDrawing::Reset() { S() = State{}; }

}  // namespace Engine
