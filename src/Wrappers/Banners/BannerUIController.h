#pragma once
// The promo banner's panel: hidden when created; Show fills the banner and icon images (each only
// when the banner has that picture) and shows the panel; while enabled the close button hides it
// and calls the close callback; Click (bound to the banner's button) calls the click callback. The
// two callbacks are shared by every panel; OnClick / OnClose replace them.
#include <functional>
#include <memory>
#include <optional>

#include "Wrappers/Banners/BannerData.h"
#include "Wrappers/Banners/BannerInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/events/Event.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace Wrappers::Banners {

class BannerUIController : public Engine::Component {
public:
    using Callback = std::function<void(const BannerInfo&)>;

    Engine::Ref<Engine::SceneObject> _Panel;
    Engine::Ref<Engine::Image> _bannerImage;
    Engine::Ref<Engine::Image> _iconImage;
    Engine::Ref<Engine::Button> _close;

    static Callback OnCloseCallback;
    static Callback OnClickCallback;

    BannerUIController* Show(const BannerInfo& info, const BannerData& data);
    BannerUIController* OnClick(Callback callback);
    BannerUIController* OnClose(Callback callback);
    void Click();
    void Close();
    void SetActiveView(bool active);
    void Disable();

    const std::optional<BannerInfo>& Banner() const { return _banner; }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    std::optional<BannerInfo> _banner;
    Engine::EventToken closeToken_;
};

ENGINE_TYPE(BannerUIController, "Wrappers.Banners.BannerUIController").Base<Engine::Component>();

}  // namespace Wrappers::Banners
