#pragma once
// Something a canvas shows: a colour, a raycast-target flag, and a renderer tint kept apart from the
// colour (what a cross-fade animates). Shown colour = Color() * RendererColor(). Nothing is drawn.
//
// Cross-fades run on scaled game time, or on real time when ignoreTimeScale is set, and are sampled
// when read, so a test sees the value for the time the frame loop has reached.
#include "engine/core/Component.h"
#include "engine/math/Color.h"

namespace Engine {

class Graphic : public Component {
public:
    Color GetColor() const { return color_; }
    virtual void SetColor(const Color& c) { color_ = c; }
    // Pointer raycasts hit this graphic only when set.
    bool RaycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool v) { raycastTarget_ = v; }

    Color RendererColor() const;
    // Sets the tint at once (ends a running colour fade; the alpha fade is kept apart).
    void SetRendererColor(const Color& c);
    float RendererAlpha() const;
    void SetRendererAlpha(float a);
    // Fades the tint's colour (and its alpha when useAlpha) to target over the duration.
    // A duration of 0 or less sets it at once.
    void CrossFadeColor(const Color& target, float duration, bool ignoreTimeScale, bool useAlpha);
    void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);
    bool IsFading() const;
    Color ShownColor() const { return color_ * RendererColor(); }

private:
    struct Fade {
        float from[4] = {1, 1, 1, 1};
        float to[4] = {1, 1, 1, 1};
        double start = 0.0;
        float duration = 0.0f;
        bool realTime = false;
        bool active = false;
    };
    static double Now(bool realTime);
    static float Progress(const Fade& f);
    float Channel(const Fade& f, int i) const;

    Color color_ = Color::White();
    bool raycastTarget_ = true;
    Color tint_ = Color::White();  // tint when no fade runs
    Fade colorFade_;               // channels r, g, b
    Fade alphaFade_;               // channel a
};

}  // namespace Engine
