#pragma once
// One purchase as it travels from the back-end through the handler chain to the caller.
#include <optional>
#include <string>
#include <utility>

#include "Services/ConcreteServices/Billing/InAppData.h"

namespace Services::ConcreteServices::Billing {

struct PurchaseData {
    PurchaseData() = default;
    // The analytics id comes before the payload here, unlike the fields.
    PurchaseData(Billing::InAppData inAppData, std::string reciept, std::string transactionId,
                 std::string analyticsTransactionID, std::optional<std::string> payload)
        : InAppData(std::move(inAppData)),
          Reciept(std::move(reciept)),
          TransactionId(std::move(transactionId)),
          Payload(std::move(payload)),
          AnalyticsTransactionID(std::move(analyticsTransactionID)) {}

    Billing::InAppData InAppData;
    std::string Reciept;
    std::string TransactionId;
    std::optional<std::string> Payload;  // never filled by a creator of records
    std::string AnalyticsTransactionID;

    const std::string& ProductId() const { return InAppData.InAppEntity.id; }
};

}  // namespace Services::ConcreteServices::Billing
