/*
 * Computes the renderer tint from a stored base and two independent fades, one for r, g, b and one
 * for alpha. Nothing advances per frame: each read samples the fades against the runtime clock.
 * Setters and new fades first sample the current tint where they must carry it on, so an
 * interrupted fade continues without a jump.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/Runtime.h"
#include "engine/math/Mathf.h"

namespace Engine {

double Graphic::Now(bool realTime) {
    if (!Runtime::HasCurrent()) return 0.0;
    auto& t = Runtime::Current().Time();
    return realTime ? t.unscaledTime : t.time;
}

float Graphic::Progress(const Fade& f) {
    // An inactive or zero-length fade counts as finished, which also avoids dividing by zero.
    if (!f.active || f.duration <= 0.0f) return 1.0f;
    return Mathf::Clamp01(static_cast<float>((Now(f.realTime) - f.start) / f.duration));
}

float Graphic::Channel(const Fade& f, int i) const {
    float p = Progress(f);
    return f.from[i] + (f.to[i] - f.from[i]) * p;
}

Color Graphic::RendererColor() const {
    Color c = tint_;
    // A finished fade stays active and keeps yielding its end value, until a later call replaces
    // or drops it.
    if (colorFade_.active) {
        c.r = Channel(colorFade_, 0);
        c.g = Channel(colorFade_, 1);
        c.b = Channel(colorFade_, 2);
    }
    if (alphaFade_.active) c.a = Channel(alphaFade_, 3);
    return c;
}

void Graphic::SetRendererColor(const Color& c) {
    tint_ = c;
    colorFade_.active = false;
    alphaFade_.active = false;
}

float Graphic::RendererAlpha() const { return RendererColor().a; }

void Graphic::SetRendererAlpha(float a) {
    // Stores the sampled colour before dropping finished fades, or their end values would be lost.
    // A colour fade still running goes on.
    tint_ = RendererColor();
    tint_.a = a;
    colorFade_.active = colorFade_.active && Progress(colorFade_) < 1.0f;
    alphaFade_.active = false;
}

void Graphic::CrossFadeColor(const Color& target, float duration, bool ignoreTimeScale, bool useAlpha) {
    // Starts from the tint as it is now: a fade from 1 to 0 interrupted halfway restarts from 0.5.
    Color now = RendererColor();
    tint_ = now;
    auto begin = [&](Fade& f) {
        f.from[0] = now.r, f.from[1] = now.g, f.from[2] = now.b, f.from[3] = now.a;
        f.to[0] = target.r, f.to[1] = target.g, f.to[2] = target.b, f.to[3] = target.a;
        f.start = Now(ignoreTimeScale);
        f.duration = duration;
        f.realTime = ignoreTimeScale;
        f.active = true;
    };
    if (duration <= 0.0f) {
        tint_ = Color(target.r, target.g, target.b, useAlpha ? target.a : now.a);
        colorFade_.active = false;
        // Without useAlpha, a running alpha fade carries on untouched.
        if (useAlpha) alphaFade_.active = false;
        return;
    }
    begin(colorFade_);
    if (useAlpha) begin(alphaFade_);
}

void Graphic::CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale) {
    Color now = RendererColor();
    if (duration <= 0.0f) {
        tint_ = now;
        tint_.a = alpha;
        alphaFade_.active = false;
        return;
    }
    // Only index 3 is filled, since RendererColor reads no other channel of this fade.
    alphaFade_.from[3] = now.a;
    alphaFade_.to[3] = alpha;
    alphaFade_.start = Now(ignoreTimeScale);
    alphaFade_.duration = duration;
    alphaFade_.realTime = ignoreTimeScale;
    alphaFade_.active = true;
}

bool Graphic::IsFading() const {
    return (colorFade_.active && Progress(colorFade_) < 1.0f) || (alphaFade_.active && Progress(alphaFade_) < 1.0f);
}

}  // namespace Engine
