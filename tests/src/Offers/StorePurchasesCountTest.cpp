/*
 * Checks that recording a store product in the shop history pushes an event with the running count
 * of such purchases, and that a coin buy pushes none.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Architecture/EventManager/EventManager.h"
#include "Game/Offers/Conditions/ConditionEvents.h"
#include "src/Shop/ShopScene.h"

namespace {

// Collects the reported values in order of arrival; the test shares ownership of it with a shared
// pointer.
struct Counts {
    std::vector<Scripts::Offers::ConditionValue> seen;
    void On(TransactionsCountEvent& e) { seen.push_back(e.ConditionData()); }
};

class StorePurchasesCountTest : public ShopTests::ShopScene {};

TEST_F(StorePurchasesCountTest, EveryRecordedStorePurchaseReportsTheSlotsStorePurchases) {
    auto counts = std::make_shared<Counts>();
    root->EventManager()->SubscribeTo(counts, &Counts::On);
    auto model = shop->ShopModel();
    model->WriteShopHistory(*Pivot(2001));  // a store product
    model->WriteShopHistory(*Pivot(3002));  // a coin buy: no report
    model->WriteShopHistory(*Pivot(2001));
    model->WriteShopHistory(*Pivot(1006));
    // Four writes give three reports: 2001, 2001 and 1006 count 1, 2, 3, and 3002 neither reports
    // nor raises the count.
    EXPECT_EQ(counts->seen, (std::vector<Scripts::Offers::ConditionValue>{Scripts::Offers::ConditionValue(1),
                                                                          Scripts::Offers::ConditionValue(2),
                                                                          Scripts::Offers::ConditionValue(3)}));
}

}  // namespace
