#pragma once
// The store-purchase SDK's values: product kinds and definitions, the store's product records, the
// failure reasons (whose text is the member's name) and the listener's processing answer.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/text/Decimal.h"
#include "engine/types/TypeRegistry.h"

namespace Platform::Store {

enum class ProductType : std::int32_t { Consumable = 0, NonConsumable = 1, Subscription = 2 };
ENGINE_ENUM(ProductType, "Platform.Store.ProductType", Consumable, NonConsumable, Subscription);

enum class PurchaseFailureReason : std::int32_t {
    PurchasingUnavailable = 0,
    ExistingPurchasePending = 1,
    ProductUnavailable = 2,
    SignatureInvalid = 3,
    UserCancelled = 4,
    PaymentDeclined = 5,
    DuplicateTransaction = 6,
    Unknown = 7
};
ENGINE_ENUM(PurchaseFailureReason, "Platform.Store.PurchaseFailureReason", PurchasingUnavailable,
            ExistingPurchasePending, ProductUnavailable, SignatureInvalid, UserCancelled, PaymentDeclined,
            DuplicateTransaction, Unknown);

enum class InitializationFailureReason : std::int32_t {
    PurchasingUnavailable = 0,
    NoProductsAvailable = 1,
    AppNotKnown = 2
};
ENGINE_ENUM(InitializationFailureReason, "Platform.Store.InitializationFailureReason", PurchasingUnavailable,
            NoProductsAvailable, AppNotKnown);

enum class PurchaseProcessingResult : std::int32_t { Complete = 0, Pending = 1 };
ENGINE_ENUM(PurchaseProcessingResult, "Platform.Store.PurchaseProcessingResult", Complete, Pending);

struct ProductDefinition {
    std::string id;               // the game's id
    std::string storeSpecificId;  // the id in this store
    ProductType type = ProductType::Consumable;
};

struct ProductMetadata {
    Engine::Decimal localizedPrice;
    std::string localizedPriceString;  // "$4.99"
    std::string isoCurrencyCode;       // "USD"
};

// A product as the store reports it; a delivered purchase carries its receipt and transaction id.
struct Product {
    ProductDefinition definition;
    ProductMetadata metadata;
    bool availableToPurchase = false;
    std::string receipt;
    std::string transactionID;
    bool hasReceipt() const { return !receipt.empty(); }
};

// Text of a failure reason: its member name.
template <class Reason>
std::string ReasonText(Reason reason) {
    return Engine::TypeRegistry::EnumName(reason);
}

}  // namespace Platform::Store
