/*
 * Places the box at a clamped screen point and fills its title and description. Repaint leaves
 * visibility alone; SetActive switches the content object separately. Text or content references
 * that are not set are skipped.
 */
#include "Game/Import/Rewards/Views/ItemInfoBoxView.h"

#include "engine/camera/Screen.h"

namespace Patterns::Scripts::Offers::MVC::Views {

void ItemInfoBoxView::Repaint(const std::string& name, const std::string& description,
                              const Engine::Vector3& position) {
    GetTransform().SetPosition(ValidatePosition(position));
    if (auto* title = titleText.Get()) title->SetText(name);
    if (auto* text = descriptionText.Get()) text->SetText(description);
}

Engine::Vector3 ItemInfoBoxView::ValidatePosition(const Engine::Vector3& p) const {
    const float px = padding.x, py = padding.y;
    // The rect size is multiplied by the canvas scale before it is compared with screen pixels.
    // Without a canvas the scale is 1; without a box the half sizes are 0 and just the padding is
    // kept.
    const Engine::Vector3 scale = rectCanvas ? rectCanvas->LocalScale() : Engine::Vector3(1.0f, 1.0f, 1.0f);
    const float halfW = rectBox ? rectBox->RectWidth() * scale.x * 0.5f : 0.0f;
    const float halfH = rectBox ? rectBox->RectHeight() * scale.y * 0.5f : 0.0f;
    const auto width = static_cast<float>(Engine::Screen::Width());
    const auto height = static_cast<float>(Engine::Screen::Height());
    float x = p.x;
    // The point is treated as the box's centre. With a half width of 100 and padding 20, x = 50
    // becomes 120; on a screen 1000 wide, x = 950 becomes 880.
    if (x - halfW - px < 0.0f) x = halfW + px;
    if (width - (px + halfW + x) < 0.0f) x = width - px - halfW;
    float y = p.y;
    if (height - (halfH + y + py) < 0.0f) y = height - halfH - py;
    if (y - halfH - py < 0.0f) y = halfH + py;
    return {x, y, p.z};
}

void ItemInfoBoxView::SetActive(bool state) {
    if (auto* content = contentObject.Get()) content->SetActive(state);
}

}  // namespace Patterns::Scripts::Offers::MVC::Views
