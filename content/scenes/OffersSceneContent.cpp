/*
 * Puts the offers model, its controllers, the condition sources and a small listener on one
 * object, and later reports their state as a single line. The listener gathers the ids the
 * controller announces, while the model holds the offers with their windows and purchase counts.
 * Static references to the model and the listener link the build to Summary(), which returns an
 * empty string when there is no model.
 */
#include "OffersSceneContent.h"

#include <set>

#include "Architecture/Core/Controller/ControllerInitHelper.h"
#include "Game/Offers/MVC/Controllers/OffersAnalyticController.h"
#include "Game/Offers/MVC/Controllers/OffersController.h"
#include "Game/Offers/MVC/Models/OffersModel.h"
#include "Game/Offers/Sources/OfferConditionSources.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"

namespace Content::Scenes {

using Scripts::Offers::MVC::Controllers::OffersAnalyticController;
using Scripts::Offers::MVC::Controllers::OffersController;
using Scripts::Offers::MVC::Models::OffersModel;

namespace {

// The ids the controller announced in the latest frame that announced any (the last evaluation).
class ReadyOffers : public Engine::Component {
public:
    void Watch(OffersController& controller) {
        // The first announcement in a new frame empties the set. If 101 and 103 come in frame 50
        // the set holds both; 104 in frame 80 then leaves 104 alone. Frames without an
        // announcement change nothing, so an evaluation that activates no offer keeps the earlier
        // ids.
        controller.OnOfferActivation.Add(this, [this](const Scripts::Offers::MVC::Controllers::OfferPtr& offer) {
            // Without a runtime the frame counts as 0, so such announcements all gather in one
            // set.
            const long long frame = Engine::Runtime::HasCurrent() ? Engine::Runtime::Current().Time().frameCount : 0;
            if (frame != frame_) ids.clear();
            frame_ = frame;
            if (offer) ids.insert(offer->OfferId);
        });
    }
    // A set, so an offer announced twice is listed once and the ids print in ascending order.
    std::set<int> ids;

private:
    // Matches no real frame number, so the first announcement always starts a new set.
    long long frame_ = -1;
};

Engine::Ref<OffersModel>& Model() {
    static Engine::Ref<OffersModel> model;
    return model;
}
Engine::Ref<ReadyOffers>& Ready() {
    static Engine::Ref<ReadyOffers> ready;
    return ready;
}

// Gives "1 group" but "0 groups" and "4 conditions"; it only adds an s, so it suits regular words.
std::string Plural(std::size_t n, const char* word) { return std::to_string(n) + " " + word + (n == 1 ? "" : "s"); }

}  // namespace

void OffersSceneContent::BuildGameScene(const GameSceneContext& /*scene*/) {
    Engine::SceneObject* host = Engine::SceneObject::Create("Offers");
    auto* model = host->AddComponent<OffersModel>();
    model->IconCollection = std::make_shared<Scripts::Offers::SpriteAssetCollection>("OfferIcons");
    // Both ends are included, which makes five sprites. They have names and a 64x64 area but no
    // texture.
    for (int id = 101; id <= 105; ++id)
        model->IconCollection->assetsList.push_back(std::make_shared<Engine::Sprite>(
            "OfferIcon" + std::to_string(id), nullptr, Engine::TextureRect{0, 0, 64, 64}));
    auto* controller = host->AddComponent<OffersController>();
    auto* counter = host->AddComponent<OffersAnalyticController>();
    host->AddComponent<Architecture::Core::Controller::ControllerInitHelper>()->_controllers = {
        Engine::Ref<Engine::Component>(controller), Engine::Ref<Engine::Component>(counter)};
    host->AddComponent<Scripts::Offers::OfferConditionSources>();
    auto* ready = host->AddComponent<ReadyOffers>();
    // Subscribed while the scene is still being built, because only activations announced from
    // here on reach the set.
    ready->Watch(*controller);
    Model() = Engine::Ref<OffersModel>(model);
    Ready() = Engine::Ref<ReadyOffers>(ready);
}

std::string OffersSceneContent::Summary() {
    OffersModel* model = Model().Get();
    if (!model) return {};
    // A list that is absent counts as zero.
    const std::size_t conditions = model->Conditions() ? model->Conditions()->size() : 0;
    const std::size_t groups = model->Groups() ? model->Groups()->size() : 0;
    std::string ready, showing, bought;
    if (auto* r = Ready().Get())
        for (int id : r->ids) ready += (ready.empty() ? "" : ",") + std::to_string(id);
    for (const auto& offer : model->Offers()) {
        // An end time is enough to be listed; it is not compared with the current time.
        if (offer->AvailableUntil)
            showing += (showing.empty() ? "" : ",") + std::to_string(offer->OfferId) + "@" +
                       offer->AvailableUntil->ToString("yyyy-MM-dd HH:mm:ss");
        // Independent of the test above, so one offer can appear both as showing and as bought.
        // Two purchases of offer 103 print as "103x2".
        if (offer->PurchaseCount > 0)
            bought += (bought.empty() ? "" : ",") + std::to_string(offer->OfferId) + "x" +
                      std::to_string(offer->PurchaseCount);
    }
    std::string open;
    // The controller sits on the model's own object, so it is found from there and needs no static
    // reference.
    if (auto* controller = model->Owner()->GetComponent<OffersController>())
        for (auto id : controller->OfferPlacementIds())
            open += (open.empty() ? "" : ", ") + Engine::TypeRegistry::EnumName(id);
    auto orNone = [](const std::string& s) { return s.empty() ? std::string("none") : s; };
    return "  offers: " + std::to_string(model->Offers().size()) + " loaded, " + Plural(conditions, "condition") +
           ", " + Plural(groups, "group") + "; ready " + orNone(ready) + "; showing " + orNone(showing) + "; bought " +
           orNone(bought) + "; placements open " + orNone(open) + "\n";
}

}  // namespace Content::Scenes

// Has to stand in this source file, as ReadyOffers lies in an unnamed namespace and cannot be
// named from another one.
ENGINE_TYPE_AS(ContentScenesReadyOffers, Content::Scenes::ReadyOffers, "Content.Scenes.ReadyOffers")
    .Base<Engine::Component>();
