#pragma once
// A named region of a texture with a pivot. Sprites of the headless content may have no texture.
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector4.h"
#include "engine/resources/Texture.h"

namespace Engine {

// A rectangle in texture pixels, y from the texture's bottom row up.
struct TextureRect {
    float x = 0.0f, y = 0.0f, width = 0.0f, height = 0.0f;
    bool operator==(const TextureRect&) const = default;
};

class Sprite : public Object {
public:
    // `pivot` is normalised: (0.5, 0.5) is the centre of the rectangle.
    Sprite(std::string name, std::shared_ptr<Texture> texture, TextureRect rect, Vector2 pivot = {0.5f, 0.5f},
           float pixelsPerUnit = 100.0f);
    // A sprite over the whole texture with a centre pivot, named like the texture. Null for no texture.
    static std::shared_ptr<Sprite> FromTexture(const std::shared_ptr<Texture>& texture, float pixelsPerUnit = 100.0f);

    const std::shared_ptr<Texture>& GetTexture() const { return texture_; }
    const TextureRect& Rect() const { return rect_; }
    const Vector2& Pivot() const { return pivot_; }
    float PixelsPerUnit() const { return pixelsPerUnit_; }
    // The nine-slice border in texture pixels: x left, y bottom, z right, w top (zero: none).
    const Vector4& Border() const { return border_; }
    void SetBorder(const Vector4& border) { border_ = border; }

    // A copy sharing the texture, named name + "(Clone)".
    std::shared_ptr<Sprite> Clone() const;

private:
    std::shared_ptr<Texture> texture_;
    TextureRect rect_;
    Vector2 pivot_{0.5f, 0.5f};
    float pixelsPerUnit_ = 100.0f;
    Vector4 border_{0, 0, 0, 0};
};

}  // namespace Engine
