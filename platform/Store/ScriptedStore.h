#pragma once
// The in-process store-purchase SDK. Main thread only: every answer comes inside the call or after a
// number of frames (a routine of the engine's frame loop), never from another thread.
//
// - Offers: what the store sells, by store-specific id (price, price text, currency code,
//   availability). Initialization reports each registered product the store offers, in registration
//   order; none offered fails with NoProductsAvailable. A script can fail it with any reason and a
//   message, or leave it unanswered. The answer comes at the earliest on the next frame.
// - Purchases follow their product's script (or the default one): delivered (inside the call with
//   frames 0, else after that many frames), failed with a reason, or never answered. A delivered
//   purchase carries a receipt with a "GPA." order id and a transaction id, and stays pending until
//   confirmed; a pending purchase is delivered again after every later initialization.
// - With a pending file, the pending purchases survive the process: the file is rewritten (a
//   temporary file renamed over it) before each delivery and after each confirmation; a damaged file
//   is set aside with an error line and the store starts with none pending.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Core/BackendSlot.h"
#include "platform/Store/IStoreSdk.h"

namespace Platform::Store {

class ScriptedStore : public IStoreSdk, public std::enable_shared_from_this<ScriptedStore> {
public:
    static constexpr const char* StoreName = "GooglePlay";
    // A pending file above this size is not read.
    static constexpr std::size_t MaxPendingFileBytes = 1 << 20;

    struct Offer {
        std::string storeSpecificId;
        Engine::Decimal price;
        std::string priceString;
        std::string currencyCode;
        bool available = true;
    };
    struct InitializeScript {
        enum class Answer { Succeed, Fail, Never };
        Answer answer = Answer::Succeed;
        int frames = 1;  // at least one
        StoreStartFailure reason = StoreStartFailure::PurchasingUnavailable;
        std::string message;
    };
    struct PurchaseScript {
        enum class Answer { Deliver, Fail, Never };
        Answer answer = Answer::Deliver;
        int frames = 0;  // 0: inside the purchase call
        PurchaseFailure reason = PurchaseFailure::UserCancelled;
    };
    struct Counts {
        int initializations = 0;  // Initialize calls
        int purchases = 0;        // StartPurchase calls
        int delivered = 0;        // ProcessPurchase calls, re-deliveries included
        int confirmed = 0;
        int failed = 0;  // OnPurchaseFailed calls
    };

    ScriptedStore() = default;
    ScriptedStore(const ScriptedStore&) = delete;
    ScriptedStore& operator=(const ScriptedStore&) = delete;

    void SetOffers(std::vector<Offer> offers) { offers_ = std::move(offers); }
    void SetInitializeScript(InitializeScript script) { initScript_ = std::move(script); }
    void SetDefaultPurchase(PurchaseScript script) { defaultPurchase_ = script; }
    void ScriptPurchase(const std::string& productId, PurchaseScript script) { purchaseScripts_[productId] = script; }

    // Keeps the pending purchases in this file from now on, reading the ones it holds. False when the
    // file was damaged (it is set aside) or unreadable.
    bool UsePendingFile(const std::string& path);

    void Initialize(std::weak_ptr<IPurchaseListener> listener, const StoreProductSetup& builder) override;

    const Counts& GetCounts() const { return counts_; }
    const std::vector<Product>& Pending() const { return pending_; }
    bool IsInitialized() const { return initialized_; }

    // The receipt text the store gives a purchase.
    static std::string ReceiptFor(const std::string& transactionId, const std::string& orderId,
                                  const std::string& storeSpecificId);
    // "GPA." and 20 characters.
    static std::string OrderIdFor(long long number);

    // Reads a pending file's text; empty with the reason when it is damaged (also used by the fuzzer).
    struct PendingFile {
        long long next = 1;
        std::vector<Product> pending;
    };
    static std::optional<PendingFile> ParsePendingFile(const std::string& text, std::string* why);
    static std::string FormatPendingFile(const PendingFile& file);

private:
    class Controller;
    class Extensions;
    friend class Controller;

    void AnswerInitialize(std::uint64_t generation);
    void StartPurchase(const std::string& productId);
    void Deliver(const std::string& productId);
    void Fail(const std::string& productId, PurchaseFailure reason);
    void Confirm(const Product& product);
    std::optional<Product> Reported(const std::string& productId) const;
    std::optional<Offer> OfferOf(const std::string& storeSpecificId) const;
    void DeliverToListener(const Product& product);
    void WriteFile();
    template <class Job>
    void After(int frames, Job job);

    std::vector<Offer> offers_;
    InitializeScript initScript_;
    PurchaseScript defaultPurchase_;
    std::map<std::string, PurchaseScript> purchaseScripts_;

    std::weak_ptr<IPurchaseListener> listener_;
    std::optional<StoreProductSetup> builder_;
    std::vector<Product> products_;  // reported at the last initialization
    bool initialized_ = false;
    std::uint64_t generation_ = 0;

    std::vector<Product> pending_;
    long long next_ = 1;
    std::string file_;
    Counts counts_;
};

// The store SDK the game uses (Current, SetCurrent).
using StorePlatform = BackendSlot<IStoreSdk, ScriptedStore>;

}  // namespace Platform::Store

namespace Platform {
extern template class BackendSlot<Store::IStoreSdk, Store::ScriptedStore>;
}
