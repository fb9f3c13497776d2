/*
 * Draws a canvas by walking its transform tree and blending images and text straight into the
 * frame, parent before child, so later siblings cover earlier ones. DrawCanvas builds one Context
 * that the whole walk shares; Walk narrows the clip rectangle on the way down and sends each
 * graphic to the screen-space or the world-space path. Both image paths ask ImageShader for a
 * texel per pixel centre, which settles fill, slicing and tiling before it samples. Screen and
 * canvas coordinates have y up, while frame and texture rows run from the top, so y is flipped on
 * entering each.
 */
#include "engine/render/CanvasRasterizer.h"

#include <algorithm>
#include <cmath>

#include "engine/camera/Camera.h"
#include "engine/camera/Screen.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SceneRasterizer.h"
#include "engine/render/TextDrawing.h"
#include "engine/resources/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectUtility.h"
#include "engine/ui/Text.h"

namespace Engine {

namespace {

constexpr float kTau = 6.28318530718f;

// One instance lives for a single DrawCanvas call and goes by reference through the walk, so count
// and drawn accumulate over all nodes. It only refers to the frame and the canvas, which must
// outlive it.
struct Context {
    FrameBuffer& frame;
    float scale = 1.0f;  // frame pixels per screen pixel
    const Canvas& canvas;
    bool world = false;
    std::vector<CanvasRasterizer::Drawn>* drawn = nullptr;
    int count = 0;
};

// Flipping y also swaps the edges: YMax becomes the smaller y0. On a screen 1080 high at scale
// 0.5, a rect spanning y 980 to 1080 covers frame rows 0 to 50.
FrameRect ToFrame(const Rect& r, const Context& ctx) {
    const float h = static_cast<float>(Screen::Height());
    return {r.XMin() * ctx.scale, (h - r.YMax()) * ctx.scale, r.XMax() * ctx.scale, (h - r.YMin()) * ctx.scale};
}

// The pixel index range whose centres lie in [lo, hi).
int First(float lo) { return static_cast<int>(std::ceil(lo - 0.5f)); }

// Callers clamp the product of colour and texel, not the factors: a colour of 2 over a texel of
// 0.25 shows 0.5, where clamping first would show 0.25.
Color Clamp01(const Color& c) {
    auto f = [](float v) { return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v); };
    return {f(c.r), f(c.g), f(c.b), f(c.a)};
}

// ---- filled images

bool InsideFill(const Image& image, float u, float v, float w, float h) {
    // u and v run from 0 to 1 from the bottom-left; w and h are the rect's size in pixels. Past
    // the two early exits the amount lies strictly between 0 and 1.
    const float amount = image.FillAmount();
    if (amount <= 0.0f) return false;
    if (amount >= 1.0f) return true;
    // The origin indexes four-entry tables below, so it is forced into 0 to 3.
    const int origin = std::clamp(image.FillOrigin(), 0, 3);
    switch (image.GetFillMethod()) {
        // An odd origin fills from the far side: at amount 0.25 an even origin shows u below 0.25,
        // an odd one u from 0.75 up.
        case FillMethod::Horizontal: return (origin & 1) ? u >= 1.0f - amount : u < amount;
        case FillMethod::Vertical: return (origin & 1) ? v >= 1.0f - amount : v < amount;
        default: break;
    }
    const Vector2 up{0, 1}, down{0, -1}, left{-1, 0}, right{1, 0};
    Vector2 pivot, start;
    float total = kTau;
    const bool cw = image.FillClockwise();
    switch (image.GetFillMethod()) {
        case FillMethod::Radial90: {
            // Corners run bottom-left, top-left, top-right, bottom-right. Each start direction
            // lies along a rect edge such that a quarter turn the chosen way stays inside the
            // rect: from the bottom-left, clockwise starts up and counter-clockwise starts right.
            static const Vector2 corners[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
            const Vector2 cwStart[4] = {up, right, down, left}, ccwStart[4] = {right, down, left, up};
            pivot = corners[origin];
            start = cw ? cwStart[origin] : ccwStart[origin];
            total = kTau / 4.0f;
            break;
        }
        case FillMethod::Radial180: {
            static const Vector2 edges[4] = {{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}};
            // The pivot is the middle of the bottom, left, top or right edge, and the start runs
            // along that edge so the half turn sweeps through the rect.
            const Vector2 cwStart[4] = {left, up, right, down}, ccwStart[4] = {right, down, left, up};
            pivot = edges[origin];
            start = cw ? cwStart[origin] : ccwStart[origin];
            total = kTau / 2.0f;
            break;
        }
        default: {
            // A full turn covers the rect either way round, so one start direction per origin
            // serves both senses.
            const Vector2 starts[4] = {down, right, up, left};
            pivot = {0.5f, 0.5f};
            start = starts[origin];
            break;
        }
    }
    // Offsets go back to pixels so that angles are true on a rect that is not square. The cross
    // and dot products with start then give the counter-clockwise angle from it, which is moved
    // into 0 to one full turn.
    const float dx = (u - pivot.x) * w, dy = (v - pivot.y) * h;
    float ccw = std::atan2(start.x * dy - start.y * dx, start.x * dx + start.y * dy);
    if (ccw < 0.0f) ccw += kTau;
    // Example: a clockwise quarter from the bottom-left starts up. A pixel on the 45 degree
    // diagonal has a counter-clockwise angle of 315, so 45 clockwise, and appears once amount
    // reaches 0.5. The zero case keeps pixels exactly on the start line at 0 instead of a full
    // turn.
    float angle = cw ? (ccw > 0.0f ? kTau - ccw : 0.0f) : ccw;
    return angle <= total && angle <= amount * total;
}

// ---- texels

// Bilinear sample at a point in texture pixels (y from the top row), kept inside the region.
Color Sample(const Texture& tex, float x, float y, int rx0, int ry0, int rx1, int ry1) {
    const auto& px = tex.Pixels();
    const float fx = x - 0.5f, fy = y - 0.5f;
    // Texel centres sit at half positions: x = 3.5 gives x0 = 3 with tx = 0, and x = 4.0 mixes
    // texels 3 and 4 evenly. It has to be floor, because near the left edge fx is negative and a
    // plain cast would round towards zero.
    int x0 = static_cast<int>(std::floor(fx)), y0 = static_cast<int>(std::floor(fy));
    const float tx = fx - static_cast<float>(x0), ty = fy - static_cast<float>(y0);
    auto at = [&](int ix, int iy) {
        // Clamping to the sprite's region, not the texture, keeps neighbouring sprites in a shared
        // texture from bleeding in. It needs rx0 < rx1 and ry0 < ry1, which the ImageShader
        // constructor ensures.
        ix = std::clamp(ix, rx0, rx1 - 1);
        iy = std::clamp(iy, ry0, ry1 - 1);
        const std::uint8_t* p =
            &px[(static_cast<std::size_t>(iy) * static_cast<std::size_t>(tex.Width()) + static_cast<std::size_t>(ix)) *
                4];
        return Color(p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f);
    };
    Color a = Color::LerpUnclamped(at(x0, y0), at(x0 + 1, y0), tx);
    Color b = Color::LerpUnclamped(at(x0, y0 + 1), at(x0 + 1, y0 + 1), tx);
    return Color::LerpUnclamped(a, b, ty);
}

// One axis of a sliced image: a destination offset (frame pixels) to a source offset (texture
// pixels). The borders keep their pixel size (times px) unless they overlap.
float SliceAxis(float d, float length, float srcLength, float lo, float hi, float px) {
    // Example with lo = hi = 10, px = 2, length 100 and srcLength 64: both borders take 20, so d =
    // 10 maps to 5, d = 50 to 10 + 30 * 44 / 60 = 32, and d = 90 to 59.
    float a = lo * px, b = hi * px;
    // When the borders do not fit they shrink by the same factor and the middle vanishes: at
    // length 30 the two borders of 20 become 15 each.
    if (a + b > length && a + b > 0.0f) {
        float k = length / (a + b);
        a *= k;
        b *= k;
    }
    if (d < a) return a > 0.0f ? d * lo / a : 0.0f;
    if (d >= length - b) return b > 0.0f ? srcLength - hi + (d - (length - b)) * hi / b : srcLength;
    const float middle = length - a - b;
    return middle > 0.0f ? lo + (d - a) * (srcLength - lo - hi) / middle : lo;
}

// What an image shows at a point of its rect: offsets from the rect's bottom-left in frame pixels.
class ImageShader {
public:
    // The sprite and texture are borrowed as raw pointers and the image by reference, so a shader
    // is made for one draw and dropped with it.
    ImageShader(const Image& image, float width, float height, float pixelsPerTexel)
        : image_(image), width_(width), height_(height), px_(pixelsPerTexel) {
        sprite_ = image.ActiveSprite().get();
        texture_ = sprite_ ? sprite_->GetTexture().get() : nullptr;
        // A texture without pixels counts as none; the clamps below need a width and height of at
        // least 1 for their upper bounds to be valid.
        if (texture_ && (texture_->Width() < 1 || texture_->Height() < 1)) texture_ = nullptr;
        if (texture_) {
            const TextureRect& r = sprite_->Rect();
            const float th = static_cast<float>(texture_->Height());
            // A sprite rect without width or height stands for the whole texture along that axis,
            // with its offset ignored.
            srcW_ = r.width > 0 ? r.width : static_cast<float>(texture_->Width());
            srcH_ = r.height > 0 ? r.height : th;
            left_ = r.width > 0 ? r.x : 0.0f;
            bottom_ = r.height > 0 ? r.y : 0.0f;
            rx0_ = std::clamp(static_cast<int>(left_), 0, texture_->Width() - 1);
            // The lower bound rx0_ + 1 keeps the region at least one texel wide even for a rect
            // lying outside the texture.
            rx1_ = std::clamp(static_cast<int>(std::ceil(left_ + srcW_)), rx0_ + 1, texture_->Width());
            // Sprite rects count y from the bottom, rows count from the top: in a texture 64 high,
            // a sprite with y = 0 and height 16 takes rows 48 to 63.
            ry0_ = std::clamp(static_cast<int>(th - (bottom_ + srcH_)), 0, texture_->Height() - 1);
            ry1_ = std::clamp(static_cast<int>(std::ceil(th - bottom_)), ry0_ + 1, texture_->Height());
        }
        type_ = image.Type();
        if (type_ == ImageType::Sliced) {
            const Vector4 b = sprite_ ? sprite_->Border() : Vector4{};
            // Slicing without a texture or any border falls back to plain stretching. Texel relies
            // on this: a type that is still Sliced implies a texture and so a sprite to read the
            // border from.
            if (!texture_ || (b.x <= 0 && b.y <= 0 && b.z <= 0 && b.w <= 0)) type_ = ImageType::Simple;
        }
        if (type_ == ImageType::Tiled && !texture_) type_ = ImageType::Simple;
    }

    bool HasTexture() const { return texture_ != nullptr; }
    float SpriteAspect() const { return texture_ && srcH_ > 0 ? srcW_ / srcH_ : 0.0f; }

    // False where a filled image shows nothing.
    bool Texel(float dx, float dy, Color& out) const {
        // A rect without width or height would divide by zero, so the coordinate becomes 0.
        const float u = width_ > 0 ? dx / width_ : 0.0f, v = height_ > 0 ? dy / height_ : 0.0f;
        if (type_ == ImageType::Filled && !InsideFill(image_, u, v, width_, height_)) return false;
        if (!texture_) {
            out = Color::White();
            return true;
        }
        float sx = u * srcW_, sy = v * srcH_;
        if (type_ == ImageType::Sliced) {
            const Vector4 b = sprite_->Border();
            sx = SliceAxis(dx, width_, srcW_, b.x, b.z, px_);
            sy = SliceAxis(dy, height_, srcH_, b.y, b.w, px_);
        } else if (type_ == ImageType::Tiled) {
            // Tiles start at the bottom-left and keep their pixel size: with px_ = 2 and a sprite
            // 16 wide, dx = 40 is 20 texels in and wraps to 4. Sampling clamps at the region's
            // edge, so a seam does not mix in the opposite side.
            sx = std::fmod(dx / px_, srcW_);
            sy = std::fmod(dy / px_, srcH_);
        }
        const float th = static_cast<float>(texture_->Height());
        out = Sample(*texture_, left_ + sx, th - (bottom_ + sy), rx0_, ry0_, rx1_, ry1_);
        return true;
    }

private:
    const Image& image_;
    const Sprite* sprite_ = nullptr;
    const Texture* texture_ = nullptr;
    ImageType type_ = ImageType::Simple;
    float width_, height_, px_;
    float srcW_ = 0, srcH_ = 0, left_ = 0, bottom_ = 0;
    int rx0_ = 0, rx1_ = 1, ry0_ = 0, ry1_ = 1;
};

// A sprite without a texture: a tile of its name's hue, a darker 1-pixel border and its first
// letter in black.
void DrawPlaceholderLetter(const std::string& name, const FrameRect& rect, const FrameRect& clip, float alpha,
                           FrameBuffer& frame) {
    if (name.empty()) return;
    std::size_t n = 1;
    while (n < name.size() && (static_cast<unsigned char>(name[n]) & 0xC0) == 0x80) ++n;
    TextStyleSpec spec;
    spec.alignment = TextAnchor::MiddleCenter;
    spec.rich = false;
    spec.horizontal = HorizontalWrapMode::Overflow;
    spec.vertical = VerticalWrapMode::Overflow;
    spec.pixelSize = rect.Height() * 0.5f;
    TextDrawing::Draw(name.substr(0, n), spec, Color(0, 0, 0, alpha), rect, clip, frame);
}

// Answers false only when nothing of the rect is left after clipping; an image that is fully
// transparent still counts as drawn.
bool DrawImage(const Image& image, FrameRect rect, const FrameRect& clip, const Color& color, Context& ctx) {
    const float pixelsPerTexel = ctx.canvas.ScaleFactor() * ctx.scale;
    // The probe exists for the sprite's aspect ratio. The rect may change next, so the shader that
    // draws is built afterwards from the final size.
    ImageShader probe(image, rect.Width(), rect.Height(), pixelsPerTexel);
    if (image.PreserveAspect() && probe.SpriteAspect() > 0.0f &&
        (image.Type() == ImageType::Simple || image.Type() == ImageType::Filled)) {
        const float aspect = probe.SpriteAspect();
        float w = rect.Width(), h = rect.Height();
        // The rect shrinks around its centre along the longer side: a square sprite in a 200 by
        // 100 rect is 100 wide and starts 50 further right.
        if (w / h > aspect) {
            float nw = h * aspect;
            rect.x0 += (w - nw) * 0.5f;
            rect.x1 = rect.x0 + nw;
        } else {
            float nh = w / aspect;
            rect.y0 += (h - nh) * 0.5f;
            rect.y1 = rect.y0 + nh;
        }
    }
    const FrameRect area = rect.Intersect(clip).Intersect(ctx.frame.Bounds());
    if (area.Empty()) return false;
    ImageShader shader(image, rect.Width(), rect.Height(), pixelsPerTexel);
    const Sprite* sprite = image.ActiveSprite().get();
    const bool placeholder = sprite && !shader.HasTexture();
    Color fill = Color::White(), edge = Color::White();
    if (placeholder) {
        fill = CanvasRasterizer::PlaceholderColor(sprite->Name());
        const std::uint32_t h = SceneRasterizer::Fnv1a(sprite->Name());
        edge = SceneRasterizer::FromHsv(static_cast<float>(h % 360u) / 360.0f, 0.35f, 0.375f);
    }
    const int x0 = First(area.x0), x1 = First(area.x1), y0 = First(area.y0), y1 = First(area.y1);
    // The border comes from the unclipped rect, so a placeholder cut by a mask does not gain a new
    // edge along the cut.
    const int ex0 = First(rect.x0), ex1 = First(rect.x1) - 1, ey0 = First(rect.y0), ey1 = First(rect.y1) - 1;
    for (int y = y0; y < y1; ++y) {
        const float dy = rect.y1 - (static_cast<float>(y) + 0.5f);
        for (int x = x0; x < x1; ++x) {
            Color texel;
            if (!shader.Texel(static_cast<float>(x) + 0.5f - rect.x0, dy, texel)) continue;
            if (placeholder) texel = (x == ex0 || x == ex1 || y == ey0 || y == ey1) ? edge : fill;
            ctx.frame.Blend(x, y, Clamp01(color * texel));
        }
    }
    // The letter goes on after the tile, which would otherwise cover it, and keeps to the same
    // clipped area.
    if (placeholder) DrawPlaceholderLetter(sprite->Name(), rect, area, Clamp01(color).a, ctx.frame);
    return true;
}

// A world-space image: the quad of its projected corners, sampled without depth test.
bool DrawWorldImage(const Image& image, const Transform& t, const FrameRect& clip, const Color& color, Context& ctx) {
    const Camera* cam = ctx.canvas.RootCanvas()->EventCamera();
    if (!cam) return false;
    const Rect r = RectUtility::CanvasRect(t);
    const Vector2 corners[4] = {{r.XMin(), r.YMin()}, {r.XMax(), r.YMin()}, {r.XMax(), r.YMax()}, {r.XMin(), r.YMax()}};
    const float h = static_cast<float>(Screen::Height());
    float sx[4] = {}, sy[4] = {};
    for (int i = 0; i < 4; ++i) {
        Vector3 s = cam->WorldToScreenPoint(RectUtility::CanvasToWorldPoint(t, corners[i]));
        // One corner at or before the near plane drops the whole image, since quads are not cut at
        // that plane.
        if (s.z <= cam->NearClipPlane()) return false;  // behind the camera: not drawn
        sx[i] = s.x * ctx.scale;
        sy[i] = (h - s.y) * ctx.scale;
    }
    // Shading uses the canvas size, not the projected one, so sliced borders and tiles keep their
    // proportions at any distance. The texel scale is in the same unit.
    const float w = r.width * ctx.canvas.ScaleFactor(), hh = r.height * ctx.canvas.ScaleFactor();
    ImageShader shader(image, std::fabs(w), std::fabs(hh), ctx.canvas.ScaleFactor());
    const FrameRect area = clip.Intersect(ctx.frame.Bounds());
    bool any = false;
    // Two triangles: corners 0-1-2 and 0-2-3, with (u, v) at each corner.
    const float us[4] = {0, 1, 1, 0}, vs[4] = {0, 0, 1, 1};
    const int tris[2][3] = {{0, 1, 2}, {0, 2, 3}};
    for (const auto& tri : tris) {
        const int a = tri[0], b = tri[1], c = tri[2];
        // Twice the signed area. The weights below are divided by it, so both signs cancel and a
        // quad seen from behind is filled too; a triangle that is edge-on has almost no area and
        // is skipped.
        const float area2 = (sx[b] - sx[a]) * (sy[c] - sy[a]) - (sy[b] - sy[a]) * (sx[c] - sx[a]);
        if (std::fabs(area2) < 1e-9f) continue;
        const int bx0 = std::max(First(area.x0), First(std::min({sx[a], sx[b], sx[c]})));
        const int bx1 = std::min(First(area.x1), First(std::max({sx[a], sx[b], sx[c]})) + 1);
        const int by0 = std::max(First(area.y0), First(std::min({sy[a], sy[b], sy[c]})));
        const int by1 = std::min(First(area.y1), First(std::max({sy[a], sy[b], sy[c]})) + 1);
        for (int y = by0; y < by1; ++y)
            for (int x = bx0; x < bx1; ++x) {
                const float px = static_cast<float>(x) + 0.5f, py = static_cast<float>(y) + 0.5f;
                const float w0 = ((sx[c] - sx[b]) * (py - sy[b]) - (sy[c] - sy[b]) * (px - sx[b])) / area2;
                const float w1 = ((sx[a] - sx[c]) * (py - sy[c]) - (sy[a] - sy[c]) * (px - sx[c])) / area2;
                const float w2 = 1.0f - w0 - w1;
                // Half-open on the shared diagonal so no pixel blends twice.
                if (w0 < 0.0f || w1 < 0.0f || w2 < 0.0f || (tri[1] == 2 && w1 == 0.0f)) continue;
                // The coordinates are interpolated linearly in frame space, without a divide by
                // depth.
                const float u = w0 * us[a] + w1 * us[b] + w2 * us[c];
                const float v = w0 * vs[a] + w1 * vs[b] + w2 * vs[c];
                Color texel;
                if (!shader.Texel(u * std::fabs(w), v * std::fabs(hh), texel)) continue;
                ctx.frame.Blend(x, y, Clamp01(color * texel));
                any = true;
            }
    }
    return any;
}

bool DrawText(const Text& text, const FrameRect& rect, const FrameRect& clip, const Color& color, const Context& ctx,
              float unitPixels) {
    TextStyleSpec spec = TextDrawing::SpecOf(text, unitPixels);
    TextDrawing::Draw(text.GetText(), spec, Clamp01(color), rect, clip, ctx.frame);
    // Text counts as drawn whatever its string or clip, unlike a world image, which must have
    // blended a pixel.
    return true;
}

bool OwnCanvas(const SceneObject& object, const Canvas& drawing) {
    auto* c = object.GetComponent<Canvas>();
    return c && c != &drawing && c->Enabled() && c->OverrideSorting();
}

// The clip is passed by value, so narrowing it here reaches this node's descendants but not its
// siblings. An inactive object ends the walk for its whole subtree.
void Walk(const Transform& t, FrameRect clip, Context& ctx) {
    const SceneObject& object = *t.Owner();
    if (!object.ActiveInHierarchy()) return;
    const Rect screen = RectUtility::ScreenRect(t);
    const FrameRect rect = ToFrame(screen, ctx);
    const Mask* mask = object.GetComponent<Mask>();
    if (mask && !mask->Enabled()) mask = nullptr;
    const float alpha = CanvasGroup::CombinedAlpha(&object);
    bool masking = false;
    for (Graphic* g : object.GetComponents<Graphic>()) {
        if (!g->Enabled()) continue;
        // A mask takes effect only through an enabled graphic on the same object. It is noted
        // before the ShowMaskGraphic test, so a hidden mask graphic still clips.
        masking = masking || mask;
        if (mask && !mask->ShowMaskGraphic()) continue;
        Color color = g->ShownColor();
        color.a *= alpha;
        bool drew = false;
        if (auto* image = dynamic_cast<const Image*>(g)) {
            drew = ctx.world ? DrawWorldImage(*image, t, clip, color, ctx) : DrawImage(*image, rect, clip, color, ctx);
        } else if (auto* text = dynamic_cast<const Text*>(g)) {
            // World-space text is laid out in its projected bounds at the projected size.
            const Rect local = RectUtility::CanvasRect(t);
            // Frame pixels per canvas unit: a scale factor of 2, a canvas scale of 1 and a frame
            // at half size give 1.
            float unit = ctx.canvas.ScaleFactor() * RectUtility::CanvasScale(t).y * ctx.scale;
            // In world space the projection sets the size: a rect 200 units high that covers 50
            // frame pixels gives 0.25. A rect without height gives 0, and the text is skipped.
            if (ctx.world) unit = local.height != 0.0f ? rect.Height() / std::fabs(local.height) : 0.0f;
            drew = unit > 0.0f && DrawText(*text, rect, clip, color, ctx, unit);
        }
        if (drew) {
            ++ctx.count;
            if (ctx.drawn) ctx.drawn->push_back({g, screen});
        }
    }
    // This comes after the object's own graphics, so a mask limits its children only. It cuts to
    // the rect, not to the shape of the graphic; RectMask2D does the same without needing a
    // graphic.
    if (masking) clip = clip.Intersect(rect);
    if (auto* r2d = object.GetComponent<RectMask2D>(); r2d && r2d->Enabled()) clip = clip.Intersect(rect);
    for (const Transform* child : t.Children()) {
        if (OwnCanvas(*child->Owner(), ctx.canvas)) continue;
        Walk(*child, clip, ctx);
    }
}

}  // namespace

Color CanvasRasterizer::PlaceholderColor(const std::string& spriteName) {
    return SceneRasterizer::NameColor(spriteName);
}

std::vector<Canvas*> CanvasRasterizer::WorldCanvases() {
    std::vector<Canvas*> out;
    if (!Runtime::HasCurrent()) return out;
    for (Canvas* c : Runtime::Current().FindObjectsOfType<Canvas>())
        if (c->IsRootCanvas() && !c->IsScreenSpace()) out.push_back(c);
    return out;
}

std::vector<Canvas*> CanvasRasterizer::ScreenCanvases() {
    std::vector<Canvas*> out;
    if (!Runtime::HasCurrent()) return out;
    for (Canvas* c : Runtime::Current().FindObjectsOfType<Canvas>())
        if (c->IsScreenSpace() && (c->IsRootCanvas() || c->OverrideSorting())) out.push_back(c);
    // The sort has to be stable, or canvases of equal order would lose the order they were found
    // in.
    std::stable_sort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) {
        return a->EffectiveSortingOrder() < b->EffectiveSortingOrder();
    });
    return out;
}

int CanvasRasterizer::DrawCanvas(const Canvas& canvas, FrameBuffer& frame, float scale, std::vector<Drawn>* drawn) {
    if (!canvas.Owner() || !canvas.Owner()->ActiveInHierarchy()) return 0;
    Context ctx{frame, scale, canvas, !canvas.IsScreenSpace(), drawn, 0};
    // The walk starts with the whole frame as its clip, so a nested canvas drawn in its own turn
    // is not cut by masks on its ancestors.
    Walk(canvas.GetTransform(), frame.Bounds(), ctx);
    return ctx.count;
}

}  // namespace Engine
