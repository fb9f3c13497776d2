// Store receipts: the order id read from a purchase's receipt text, which comes from outside.
#include "Fuzz.h"
#include "Services/ConcreteServices/Billing/AndroidMarketClientHandler.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using Services::ConcreteServices::Billing::AndroidMarketClientHandler;
    const std::string receipt = Fuzz::Text(data, size);
    const std::string id = AndroidMarketClientHandler::AnalyticsId(receipt, "txn");
    Fuzz::Expect(id == "txn" || (id.size() == AndroidMarketClientHandler::OrderIdLength && id.rfind("GPA.", 0) == 0 &&
                                 receipt.find(id) != std::string::npos),
                 "the analytics id is the transaction id or a full order id from the receipt");
    return 0;
}
