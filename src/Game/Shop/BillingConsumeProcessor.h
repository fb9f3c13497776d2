#pragma once
// The game's handler in the purchase chain: grants the shop item whose InAppIndificator is the
// delivered product id and records it, durably, before it answers true (the chain then confirms the
// purchase with the store).
//
// HandleTransaction(data, market):
// - No shop controller (a purchase the store delivers again at start-up, before any game scene):
//   logs the exception "!ShopController" and waits a frame at a time until a game scene's shop
//   controller exists and its player has started (the slot is loaded), then goes on. A run that ends
//   first leaves the purchase pending at the store.
// - A transaction id already in "ShopTransactionData": "[BillingService] -> Already granted " + id
//   (information), nothing granted; true once that row is committed.
// - ApplyPurchase, then the row {TransactionId, ShopId, TransactionTime} (none for an empty id), then
//   a save of the slot: the grant, the history row and the transaction row in one commit. A save
//   that does not commit answers false (the store keeps the purchase and delivers it again; the rows
//   are written again with every later save); a product no shop item carries answers false too.
// ApplyPurchase(productId): "[BillingService] Empty sku" for an empty id; "[BillingService] ->
// Process Purchased Product " + id; the first item with that product id, else the error
// "[BillingService] ->  Damaged ShopPivot. Not found: " + id; its rows through AddReward; the history
// row as ShopModel::WriteShopHistory writes it, without the time line. OnItemBought is not raised.
// Answers whether it granted.
//
// A product no shop item carries may be the store product of an offer's reward (a reward row whose
// PurchaseId is the id): that reward is granted once through RewardsController, the transaction row
// written and the slot committed like a shop item's, and then the offers controller is told, which
// pushes the success of the offer request it remembered (none, e.g. a purchase delivered again in a
// later run: the reward is still granted, with an information line). Its coins are marked credited
// as a shop item's are.
//
// Coins and bought inventory slots live in the device preferences, outside the slot's commit. The
// transactions whose device-wide rows were credited are listed there under kCreditedKey, set before the
// grant so that the wallet's own file write carries the mark with the coins: a delivery repeated after
// a kill (or after a failed slot commit) grants the slot's rows again but credits the device-wide ones
// once.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Game/Shop/ShopTransactionData.h"
#include "Services/ConcreteServices/Billing/TransactionHandleController.h"
#include "engine/events/Event.h"
#include "engine/types/TypeRegistry.h"

class ShopController;

class BillingConsumeProcessor : public Services::ConcreteServices::Billing::TransactionHandleController<> {
public:
    Engine::Task<bool> HandleTransaction(Services::ConcreteServices::Billing::PurchaseData data,
                                         std::string market) override;
    bool ApplyPurchase(const std::string& productId);
    // The same for a delivered transaction (see above); an empty id credits every row.
    bool ApplyPurchase(const std::string& productId, const std::string& transactionId);

    static constexpr const char* kCreditedKey = "StoreCreditedTransactions";
    // Whether the device-wide rows of the transaction were credited (on this device).
    static bool Credited(const std::string& transactionId);

    // Deliveries waiting for a game scene's shop controller in this run.
    static int Waiting() { return waiting_; }

    void Subscribe() override;
    void Unsubscribe() override;

private:
    static ShopController* Shop();
    static bool ShopReady();
    static std::shared_ptr<ShopTransactionData> FindTransaction(const std::string& transactionId);
    bool Commit(const std::shared_ptr<ShopTransactionData>& row, std::int32_t shopId);
    // The reward whose PurchaseId is the product, for a product no shop item carries.
    static std::optional<std::int32_t> OfferRewardOf(const std::string& productId);
    // Grants the reward once (its coins once per transaction on this device); false when refused.
    static bool GrantOfferReward(std::int32_t rewardId, const std::string& transactionId);
    static void ReportOfferReward(const std::string& productId, std::int32_t rewardId);
    // A save's owner step: the transaction rows whose commit failed are written again.
    void WriteUnsaved(int slot);

    std::vector<std::shared_ptr<ShopTransactionData>> _unsaved;
    Engine::EventToken saveToken_;
    Engine::EventToken resultToken_;
    static inline int waiting_ = 0;
};

ENGINE_TYPE(BillingConsumeProcessor, "BillingConsumeProcessor")
    .Implements<Architecture::Core::Controller::IController>()
    .Implements<Services::Core::IServiceController<Services::ConcreteServices::Billing::IBillingService>>();
