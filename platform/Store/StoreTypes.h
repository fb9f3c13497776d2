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

enum class PurchaseFailure : std::int32_t {
    PurchasingUnavailable = 0,
    ExistingPurchasePending = 1,
    ProductUnavailable = 2,
    SignatureInvalid = 3,
    UserCancelled = 4,
    PaymentDeclined = 5,
    DuplicateTransaction = 6,
    Unknown = 7
};
ENGINE_ENUM(PurchaseFailure, "Platform.Store.PurchaseFailure", PurchasingUnavailable, ExistingPurchasePending,
            ProductUnavailable, SignatureInvalid, UserCancelled, PaymentDeclined, DuplicateTransaction, Unknown);

enum class StoreStartFailure : std::int32_t { PurchasingUnavailable = 0, NoProductsAvailable = 1, AppNotKnown = 2 };
ENGINE_ENUM(StoreStartFailure, "Platform.Store.StoreStartFailure", PurchasingUnavailable, NoProductsAvailable,
            AppNotKnown);

enum class DeliveryAnswer : std::int32_t { Complete = 0, Pending = 1 };
ENGINE_ENUM(DeliveryAnswer, "Platform.Store.DeliveryAnswer", Complete, Pending);

struct ProductKey {
    std::string id;               // the game's id
    std::string storeSpecificId;  // the id in this store
    ProductType type = ProductType::Consumable;
};

struct ProductPrice {
    Engine::Decimal price;
    std::string priceText;     // "$4.99"
    std::string currencyCode;  // "USD"
};

// A product as the store reports it; a delivered purchase carries its receipt and transaction id.
struct Product {
    ProductKey definition;
    ProductPrice pricing;
    bool available = false;
    std::string receipt;
    std::string transactionId;
};

// Text of a failure reason: its member name.
template <class Reason>
std::string ReasonText(Reason reason) {
    return Engine::TypeRegistry::EnumName(reason);
}

}  // namespace Platform::Store
