/*
 * Simulates a purchase store whose answers follow scripts and arrive inside the call or some
 * frames later. Initialize leads to AnswerInitialize, which matches the game's products with the
 * offers, hands the listener a controller and redelivers unconfirmed purchases. StartPurchase
 * leads to Deliver or Fail. A delivered purchase stays in pending_, and in the pending file when
 * one is set, until Confirm removes it. The file should be loaded with UsePendingFile before
 * initialization, since that call replaces the pending list.
 */
#include "platform/Store/ScriptedStore.h"

#include <cstdio>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/io/Files.h"
#include "engine/log/Debug.h"
#include "engine/tasks/Task.h"

namespace Platform {
template class BackendSlot<Store::IStoreSdk, Store::ScriptedStore>;
}

namespace Platform::Store {

namespace {

// The store and the job are taken by value so that they live in the coroutine's frame across the
// waits; references could dangle by the time it resumes.
template <class Job>
Engine::Task<void> RunAfter(std::weak_ptr<ScriptedStore> store, int frames, Job job) {
    for (int i = 0; i < frames; ++i) co_await Engine::NextFrame{};
    // The lock keeps the store alive while the job runs. If the store is gone, the job is dropped
    // without a word.
    if (auto alive = store.lock()) job(*alive);
}

// Limits for reading the pending file: 1000 entries pass, while 1001 refuse the whole file.
constexpr std::size_t kMaxPendingEntries = 1000;
constexpr std::size_t kMaxFieldBytes = 64 * 1024;

}  // namespace

// The controller handed to the listener: a view of the store that outlives nothing.
class ScriptedStore::Controller : public IStoreControl {
public:
    // Holds the store weakly, so a listener that keeps its controller does not keep the store
    // alive. After the store is gone, the product list is empty and the other calls do nothing.
    explicit Controller(std::weak_ptr<ScriptedStore> store) : store_(std::move(store)) {}
    std::vector<Product> Products() const override {
        auto store = store_.lock();
        return store ? store->products_ : std::vector<Product>{};
    }
    void StartPurchase(const std::string& productId) override {
        if (auto store = store_.lock()) store->StartPurchase(productId);
    }
    void ConfirmPending(const Product& product) override {
        if (auto store = store_.lock()) store->Confirm(product);
    }

private:
    std::weak_ptr<ScriptedStore> store_;
};

// The store's extension: a restore finds nothing new (purchases are consumed) and reports success a
// frame later.
class ScriptedStore::Extensions : public IStoreExtensionSource, public IStoreExtensions {
public:
    explicit Extensions(std::weak_ptr<ScriptedStore> store) : store_(std::move(store)) {}
    std::shared_ptr<IStoreExtensions> GetStoreExtensions() override {
        // The returned pointer shares ownership with self_, so the extension lives as long as the
        // caller holds it. This needs self_ to be set right after construction, as
        // AnswerInitialize does.
        return std::shared_ptr<IStoreExtensions>(self_.lock(), static_cast<IStoreExtensions*>(this));
    }
    void RestoreEarlier(std::function<void(bool)> done) override {
        // The job does not use the store, but it still depends on it: if the store goes within
        // that frame, done is not called.
        RunAfter(store_, 1, [done = std::move(done)](ScriptedStore&) {
            if (done) done(true);
        }).Forget();
    }
    std::weak_ptr<Extensions> self_;

private:
    std::weak_ptr<ScriptedStore> store_;
};

template <class Job>
void ScriptedStore::After(int frames, Job job) {
    // With no frames to wait, the job runs inside the caller, so a listener can hear the result
    // before StartPurchase returns.
    if (frames <= 0) {
        job(*this);
        return;
    }
    RunAfter(weak_from_this(), frames, std::move(job)).Forget();
}

void ScriptedStore::Initialize(std::weak_ptr<IPurchaseListener> listener, const StoreProductSetup& builder) {
    ++counts_.initializations;
    listener_ = std::move(listener);
    builder_ = builder;
    // Raised even when the script says never to answer, so an earlier initialization still waiting
    // is silenced as well.
    const std::uint64_t generation = ++generation_;
    if (initScript_.answer == InitializeScript::Answer::Never) return;
    // A scripted 0 still waits one frame, because the listener must not be answered inside
    // Initialize.
    const int frames = initScript_.frames < 1 ? 1 : initScript_.frames;
    RunAfter(weak_from_this(), frames, [generation](ScriptedStore& s) { s.AnswerInitialize(generation); }).Forget();
}

void ScriptedStore::AnswerInitialize(std::uint64_t generation) {
    // After two quick calls the first job carries 1 while generation_ is 2, so only the second one
    // answers.
    if (generation != generation_ || !builder_) return;  // a later initialization answers instead
    auto listener = listener_.lock();
    if (!listener) return;
    // The script is read again here, so its content at answer time decides the outcome, not its
    // content when Initialize was called.
    if (initScript_.answer == InitializeScript::Answer::Fail) {
        initialized_ = false;
        listener->OnInitializeFailed(initScript_.reason, initScript_.message);
        return;
    }
    std::vector<Product> reported;
    for (const StoreProductSetup::Entry& entry : builder_->Products()) {
        auto storeId = entry.storeIds.find(StoreName);
        // A product without an id for this store is looked up under the game's own id.
        const std::string storeSpecificId = storeId != entry.storeIds.end() ? storeId->second : entry.id;
        auto offer = OfferOf(storeSpecificId);
        // A product without an offer is left out of the report, and buying it later fails as
        // unavailable.
        if (!offer) continue;
        Product product;
        product.definition = {entry.id, storeSpecificId, entry.type};
        product.pricing = {offer->price, offer->priceString, offer->currencyCode};
        product.available = offer->available;
        reported.push_back(std::move(product));
    }
    if (reported.empty()) {
        initialized_ = false;
        listener->OnInitializeFailed(StoreStartFailure::NoProductsAvailable, "No product returned from the store");
        return;
    }
    products_ = std::move(reported);
    initialized_ = true;
    auto extensions = std::make_shared<Extensions>(weak_from_this());
    // Must come before OnInitialized, because the listener may ask for the store extensions inside
    // that call.
    extensions->self_ = extensions;
    listener->OnInitialized(std::make_shared<Controller>(weak_from_this()), extensions);
    // Purchases never confirmed come again, with the store's current product data.
    const std::vector<Product> again = pending_;
    // Walks a copy, because a Complete answer makes Confirm erase from pending_ during the loop.
    // Transaction id and receipt stay as they were, so the confirmation still finds its entry.
    for (const Product& old : again) {
        Product product = old;
        // Entries loaded from the file carry no pricing, so this is where they get it. A product
        // no longer reported is delivered with what its entry holds.
        if (auto current = Reported(old.definition.id)) {
            product.pricing = current->pricing;
            product.available = current->available;
        }
        DeliverToListener(product);
    }
}

std::optional<Product> ScriptedStore::Reported(const std::string& productId) const {
    for (const Product& p : products_)
        if (p.definition.id == productId) return p;
    return std::nullopt;
}

std::optional<ScriptedStore::Offer> ScriptedStore::OfferOf(const std::string& storeSpecificId) const {
    for (const Offer& o : offers_)
        if (o.storeSpecificId == storeSpecificId) return o;
    return std::nullopt;
}

void ScriptedStore::StartPurchase(const std::string& productId) {
    ++counts_.purchases;
    auto product = Reported(productId);
    if (!initialized_) {
        After(0, [productId](ScriptedStore& s) { s.Fail(productId, PurchaseFailure::PurchasingUnavailable); });
        return;
    }
    // Availability is the one recorded at initialization; a later change to the offer does not
    // show here.
    if (!product || !product->available) {
        Fail(productId, PurchaseFailure::ProductUnavailable);
        return;
    }
    auto scripted = purchaseScripts_.find(productId);
    // A script for this very product wins over the default one.
    const PurchaseScript script = scripted != purchaseScripts_.end() ? scripted->second : defaultPurchase_;
    switch (script.answer) {
        // The purchase is counted, but the listener hears neither success nor failure.
        case PurchaseScript::Answer::Never: return;
        case PurchaseScript::Answer::Fail:
            After(script.frames, [productId, reason = script.reason](ScriptedStore& s) { s.Fail(productId, reason); });
            return;
        case PurchaseScript::Answer::Deliver:
            After(script.frames, [productId](ScriptedStore& s) { s.Deliver(productId); });
            return;
    }
}

void ScriptedStore::Deliver(const std::string& productId) {
    // Looked up again, since a new initialization may have replaced the products while the job
    // waited. If the product has gone, nothing is delivered.
    auto reported = Reported(productId);
    if (!reported) return;
    Product product = *reported;
    // The counter moves on before the file is written, so a restart cannot give the same
    // transaction id twice. Purchase 7 becomes "store-txn-000007" and the file then holds 8 as the
    // next number.
    const long long number = next_++;
    char txn[32];
    std::snprintf(txn, sizeof txn, "store-txn-%06lld", number);
    product.transactionId = txn;
    product.receipt = ReceiptFor(product.transactionId, OrderIdFor(number), product.definition.storeSpecificId);
    // On disk before the game hears of it: a crash from here on delivers it again at the next start.
    pending_.push_back(product);
    WriteFile();
    DeliverToListener(product);
}

// Serves both new and repeated purchases. Without a listener, or with a Pending answer, the
// purchase simply stays in pending_ for a later confirmation or the next initialization.
void ScriptedStore::DeliverToListener(const Product& product) {
    auto listener = listener_.lock();
    if (!listener) return;
    ++counts_.delivered;
    if (listener->ProcessPurchase(product) == DeliveryAnswer::Complete) Confirm(product);
}

void ScriptedStore::Fail(const std::string& productId, PurchaseFailure reason) {
    // The listener gets the full product when it is known, otherwise one that carries only the
    // requested id.
    Product product;
    if (auto reported = Reported(productId))
        product = *reported;
    else
        product.definition.id = productId;
    ++counts_.failed;
    if (auto listener = listener_.lock()) listener->OnPurchaseFailed(product, reason);
}

void ScriptedStore::Confirm(const Product& product) {
    for (auto it = pending_.begin(); it != pending_.end(); ++it)
        if (it->transactionId == product.transactionId) {
            pending_.erase(it);
            ++counts_.confirmed;
            WriteFile();
            return;
        }
    Engine::Debug::LogWarning("[Store] Confirm of an unknown purchase " + product.transactionId + " ignored");
}

std::string ScriptedStore::OrderIdFor(long long number) {
    char digits[16];
    // The remainder keeps the number within 13 digits, which the cuts below rely on: 7 becomes
    // "0000000000007" and ends as "GPA.3300-0000-0000-00007".
    std::snprintf(digits, sizeof digits, "%013lld", number % 10000000000000LL);
    const std::string d(digits);
    return "GPA.3300-" + d.substr(0, 4) + "-" + d.substr(4, 4) + "-" + d.substr(8, 5);
}

std::string ScriptedStore::ReceiptFor(const std::string& transactionId, const std::string& orderId,
                                      const std::string& storeSpecificId) {
    nlohmann::json payload = {{"orderId", orderId}, {"productId", storeSpecificId}, {"purchaseState", 0}};
    // The payload goes in as a JSON text inside the JSON, so a reader has to parse the receipt
    // first and then its Payload.
    nlohmann::json receipt = {{"Store", StoreName}, {"TransactionID", transactionId}, {"Payload", payload.dump()}};
    return receipt.dump();
}

bool ScriptedStore::UsePendingFile(const std::string& path) {
    file_ = path;
    // Whatever was pending in memory is dropped first, so after a damaged file the store starts
    // with an empty list and a counter of 1.
    pending_.clear();
    next_ = 1;
    // A missing file is the normal first start, not an error.
    if (!Engine::Files::AnythingAt(path)) return true;
    std::string error;
    auto text = Engine::Files::ReadAllText(path, MaxPendingFileBytes, &error);
    std::string why = error;
    std::optional<PendingFile> parsed;
    if (text) parsed = ParsePendingFile(*text, &why);
    if (parsed) {
        pending_ = std::move(parsed->pending);
        next_ = parsed->next;
        return true;
    }
    std::string asideError;
    // Moved out of the way so that the next WriteFile does not overwrite the damaged content.
    auto aside = Engine::Files::SetAside(path, {}, &asideError);
    Engine::Debug::LogError("[Store] The pending purchases file " + path + " is damaged (" + why + "); " +
                            (aside ? "set aside as " + *aside : "could not be set aside: " + asideError));
    return false;
}

void ScriptedStore::WriteFile() {
    // Without a path, pending purchases live in memory only.
    if (file_.empty()) return;
    const std::string text = FormatPendingFile({next_, pending_});
    std::string error;
    // A failed write is only logged; the purchase goes on from the state in memory.
    if (!Engine::Files::WriteAtomic(file_, text.data(), text.size(), &error))
        Engine::Debug::LogError("[Store] The pending purchases file " + file_ + " was not written: " + error);
}

std::string ScriptedStore::FormatPendingFile(const PendingFile& file) {
    // Pricing and availability are not saved, because AnswerInitialize takes them from the current
    // offers.
    nlohmann::json pending = nlohmann::json::array();
    for (const Product& p : file.pending)
        pending.push_back({{"id", p.definition.id},
                           {"storeSpecificId", p.definition.storeSpecificId},
                           {"type", static_cast<int>(p.definition.type)},
                           {"transactionId", p.transactionId},
                           {"receipt", p.receipt}});
    return nlohmann::json{{"next", file.next}, {"pending", pending}}.dump(1) + "\n";
}

// Accepts the file as a whole or not at all: one bad entry refuses everything, and `why`, if
// given, receives the reason.
std::optional<ScriptedStore::PendingFile> ScriptedStore::ParsePendingFile(const std::string& text, std::string* why) {
    auto fail = [why](const std::string& reason) -> std::optional<PendingFile> {
        if (why) *why = reason;
        return std::nullopt;
    };
    // With exceptions turned off, bad text comes back as a discarded value, which the next line
    // tests.
    nlohmann::json document = nlohmann::json::parse(text, nullptr, false);
    if (document.is_discarded()) return fail("not JSON");
    if (!document.is_object()) return fail("not an object");
    auto next = document.find("next");
    auto pending = document.find("pending");
    if (next == document.end() || !next->is_number_integer()) return fail("no purchase counter");
    if (pending == document.end() || !pending->is_array()) return fail("no pending list");
    if (pending->size() > kMaxPendingEntries) return fail("too many pending purchases");
    PendingFile file;
    file.next = next->get<long long>();
    if (file.next < 1) return fail("a counter below 1");
    // Fails on a missing key, a value that is not text or one over the size limit. Empty text
    // passes, so the id and the transaction id are tested for that separately.
    auto text_of = [](const nlohmann::json& entry, const char* key, std::string& out) {
        auto found = entry.find(key);
        if (found == entry.end() || !found->is_string()) return false;
        out = found->get<std::string>();
        return out.size() <= kMaxFieldBytes;
    };
    for (const nlohmann::json& entry : *pending) {
        if (!entry.is_object()) return fail("a pending purchase that is not an object");
        Product p;
        auto type = entry.find("type");
        if (!text_of(entry, "id", p.definition.id) || p.definition.id.empty() ||
            !text_of(entry, "storeSpecificId", p.definition.storeSpecificId) ||
            !text_of(entry, "transactionId", p.transactionId) || p.transactionId.empty() ||
            !text_of(entry, "receipt", p.receipt))
            return fail("a pending purchase without its texts");
        if (type == entry.end() || !type->is_number_integer()) return fail("a pending purchase without a type");
        const auto t = type->get<long long>();
        // Checked before the cast, so that only the values 0 to 2 become a ProductType.
        if (t < 0 || t > 2) return fail("a pending purchase of an unknown type");
        p.definition.type = static_cast<ProductType>(t);
        // Confirm erases only the first match, so a repeated transaction would stay pending after
        // its confirmation.
        for (const Product& earlier : file.pending)
            if (earlier.transactionId == p.transactionId) return fail("a transaction listed twice");
        file.pending.push_back(std::move(p));
    }
    return file;
}

}  // namespace Platform::Store
