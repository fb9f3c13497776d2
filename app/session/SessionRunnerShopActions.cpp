// The session verb of the shop: buys one item by its name (through the shop's screens where the scene
// has them, else through the shop controller) and waits until the purchase has an answer.
#include <memory>
#include <optional>
#include <string>

#include "Game/Shop/ShopController.h"
#include "Services/ConcreteServices/Billing/BillingService.h"
#include "SessionRunner.h"
#include "SessionScript.h"
#include "Systems/Wallet/WalletsManager.h"

namespace AppHost {

// Buys one item and returns only once the purchase is known to be granted or refused. After the
// checks common to all items, it takes one of three routes: a store purchase when the item has a
// product id, coins when it has a cost, otherwise a rewarded ad. Each route subscribes to the
// events it needs before it triggers the purchase, so an answer given during the call is not lost,
// and removes its handlers before it returns or throws.
void SessionRunner::Buy(const SessionStep& step) {
    using Services::ConcreteServices::Advertisement::AdsResult;
    ShopController* shop = ShopController::Instance();
    if (!shop) throw StepFailed{"there is no shop in this scene"};
    auto pivot = shop->ShopModel()->GetPivotByName(step.argument);
    if (!pivot) throw StepFailed{"no shop item is named " + step.argument};
    if (!shop->CanBuy(*pivot)) {
        // A MultipleBuy of -1 skips the stock test, so such a refusal is reported as cooling down.
        // With any other value and StockLeft at 0, the message is "none left".
        const bool noneLeft = pivot->MultipleBuy != -1 && shop->ShopModel()->StockLeft(*pivot) <= 0;
        throw StepFailed{noneLeft ? "refused (none left)" : "refused (cooling down)"};
    }
    // Through the shop's screens where the scene has them: the refusals come before any waiting.
    Engine::SceneObject* slot = ShowShopSlot(*pivot);
    // With a slot the purchase goes through the screens and the direct call is ignored; without
    // one the direct call runs. Pressing the slot can throw, which is why each use sits in a try
    // block.
    const auto act = [&](auto direct) {
        if (slot)
            PressShopSlot(*pivot, slot);
        else
            direct();
    };
    // The waits below let the game go on, so the shop is fetched through this reference before a
    // handler is removed; if it is gone, the removal is skipped.
    const Engine::Ref<ShopController> shopRef(shop);
    // The flag is shared with the handler, which keeps it alive for as long as the handler exists.
    auto bought = std::make_shared<bool>(false);
    const Engine::EventToken boughtToken = shop->OnItemBought.Add([bought, id = pivot->ShopId](const ShopPivot& p) {
        if (p.ShopId == id) *bought = true;
    });
    const auto forget = [&] {
        if (ShopController* s = shopRef.Get()) s->OnItemBought.Remove(boughtToken);
    };

    if (!pivot->InAppIndificator.empty()) {
        // Until the store answers the purchase (success or failure).
        auto billing = shop->BillingService();
        if (!billing) {
            forget();
            throw StepFailed{"there is no purchase service"};
        }
        struct Answer {
            bool done = false;
            std::string failure;
        };
        auto answer = std::make_shared<Answer>();
        const std::string product = pivot->InAppIndificator;
        const Engine::EventToken failedToken =
            billing->OnFailPurchase().Add([answer, product](const std::string& id, const std::string& reason) {
                // Answers for other products are ignored, so only this item's failure or success
                // ends the wait.
                if (id != product) return;
                answer->done = true;
                // An empty failure text means success further down, so a failure without a reason
                // must be given some text.
                answer->failure = reason.empty() ? "failed" : reason;
            });
        const Engine::EventToken successToken =
            billing->OnSuccessPurchase().Add([answer, product](const std::string& id) {
                if (id == product) answer->done = true;
            });
        try {
            act([&] { shop->Purchase(*pivot); });
        } catch (...) {
            billing->OnFailPurchase().Remove(failedToken);
            billing->OnSuccessPurchase().Remove(successToken);
            forget();
            throw;
        }
        const bool answered = WaitFor([&] { return answer->done; });
        // The handlers go first, because both checks that follow may throw.
        billing->OnFailPurchase().Remove(failedToken);
        billing->OnSuccessPurchase().Remove(successToken);
        forget();
        if (!answered) throw StepFailed{"the store did not answer"};
        if (!answer->failure.empty()) throw StepFailed{"the store failed (" + answer->failure + "), nothing granted"};
        return;
    }

    if (pivot->Cost > 0) {
        auto* wallets = Systems::Wallet::WalletsManager::Instance();
        auto hard = wallets ? wallets->GetWallet(Systems::Wallet::WalletsManager::HARD_PREFS_NAME) : nullptr;
        // A missing wallet counts as 0 coins. With 40 coins and a cost of 60 the step fails with
        // "40 coins of 60" before anything is pressed.
        const int coins = hard ? hard->Currency() : 0;
        if (coins < pivot->Cost) {
            forget();
            throw StepFailed{std::to_string(coins) + " coins of " + std::to_string(pivot->Cost)};
        }
        try {
            act([&] { shop->Buy(*pivot); });
        } catch (...) {
            forget();
            throw;
        }
        forget();
        // Nothing is waited for on this route: the shop must have raised OnItemBought by the time
        // the press or the call returned.
        if (!*bought) throw StepFailed{"the purchase was not granted"};
        return;
    }

    // A free item: until its ad answered.
    auto answer = std::make_shared<std::optional<AdsResult>>();
    // The optional stays empty until this item's ad answers, which keeps "no answer yet" apart
    // from a skipped or failed ad.
    const Engine::EventToken adToken =
        shop->OnAdAnswered.Add([answer, id = pivot->ShopId](const ShopPivot& p, AdsResult result) {
            if (p.ShopId == id) *answer = result;
        });
    try {
        act([&] { shop->Buy(*pivot); });
    } catch (...) {
        if (ShopController* s = shopRef.Get()) s->OnAdAnswered.Remove(adToken);
        forget();
        throw;
    }
    // The ad may have answered already during the call and no longer be pending, so either sign
    // proves that it was asked for. With neither, the step fails at once instead of waiting.
    const bool asked = shop->IsAdPending(pivot->ShopId) || answer->has_value();
    // The wait also ends when the shop disappears, so a true result does not prove an answer; the
    // optional is tested again below.
    const bool answered = asked && WaitFor([&] { return answer->has_value() || !shopRef; });
    if (ShopController* s = shopRef.Get()) s->OnAdAnswered.Remove(adToken);
    forget();
    if (!asked) throw StepFailed{"no ad could be asked for"};
    if (!answered || !answer->has_value()) throw StepFailed{"the ad did not answer"};
    if (**answer != AdsResult::Finished)
        throw StepFailed{std::string("the ad was ") + (**answer == AdsResult::Skipped ? "skipped" : "failed") +
                         ", nothing granted"};
    // A finished ad is not enough: the shop must also have reported this item as bought.
    if (!*bought) throw StepFailed{"the ad finished, nothing granted"};
}

}  // namespace AppHost
