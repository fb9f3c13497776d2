/*
 * Shows one banner at a time and reports taps and closing through callbacks. Show records the
 * banner in _banner, and Click and Close pass that record on, so before the first Show they call
 * nothing. The record stays after the panel is hidden. A reference that is not set is skipped, so
 * a panel may lack an icon or a close button.
 */
#include "Wrappers/Banners/BannerUIController.h"

#include <utility>

namespace Wrappers::Banners {

BannerUIController::Callback BannerUIController::OnCloseCallback;
BannerUIController::Callback BannerUIController::OnClickCallback;

void BannerUIController::OnCreate() { SetActiveView(false); }

void BannerUIController::OnEnable() {
    if (_close) closeToken_ = _close->OnClick().AddListener(this, [this] { Close(); });
}

void BannerUIController::OnDisable() {
    if (_close) _close->OnClick().RemoveListener(closeToken_);
    closeToken_ = {};
}

BannerUIController* BannerUIController::Show(const BannerInfo& info, const BannerData& data) {
    SetActiveView(true);
    _banner = info;
    if (_bannerImage) {
        // Hiding an image that has no sprite keeps the previous banner's picture from staying on
        // screen.
        _bannerImage->Owner()->SetActive(data.BannerSprite != nullptr);
        if (data.BannerSprite) _bannerImage->SetSprite(data.BannerSprite);
    }
    if (_iconImage) {
        _iconImage->Owner()->SetActive(data.IconSprite != nullptr);
        if (data.IconSprite) _iconImage->SetSprite(data.IconSprite);
    }
    return this;
}

BannerUIController* BannerUIController::OnClick(Callback callback) {
    OnClickCallback = std::move(callback);
    return this;
}

BannerUIController* BannerUIController::OnClose(Callback callback) {
    OnCloseCallback = std::move(callback);
    return this;
}

void BannerUIController::Click() {
    if (OnClickCallback && _banner) OnClickCallback(*_banner);
}

void BannerUIController::Close() {
    // Hidden before the callback runs, so a callback that shows another banner is not undone.
    SetActiveView(false);
    if (OnCloseCallback && _banner) OnCloseCallback(*_banner);
}

void BannerUIController::SetActiveView(bool active) {
    if (_Panel) _Panel->SetActive(active);
}

void BannerUIController::Disable() { SetActiveView(false); }

}  // namespace Wrappers::Banners
