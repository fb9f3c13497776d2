/*
 * Gives the billing tests a store they can script and a back-end already wired to it. StoreFixture
 * makes a ScriptedStore the current platform store for the length of a test, and MakeBehaviour or
 * Connected then builds the back-end, so one of them has to run before behaviour is used.
 * Catalogue and Offers describe the same three products from the game's side and the store's side,
 * joined by the store ids. ScriptedHandle plays a queue of Steps as a transaction handler, and
 * Settle runs frames until a purchase task is done.
 */
#pragma once
// A store back-end over a scripted store with a small catalogue, and scripted transaction handlers.
#include <deque>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Services/ConcreteServices/Billing/StoreBillingBehaviour.h"
#include "Services/ConcreteServices/Billing/ITransactionHandle.h"
#include "platform/Store/ScriptedStore.h"
#include "support/EngineFixture.h"

namespace BillingTests {

using Services::ConcreteServices::Billing::InAppEntityDescription;
using Services::ConcreteServices::Billing::InAppType;
using Services::ConcreteServices::Billing::PurchaseData;

// The store ids are repeated in Offers, and "GooglePlay" is the market name MakeBehaviour passes
// to Inject. The preset text comes out as "0.99$", which lets a test tell it from the store's own
// "$0.99".
inline std::vector<InAppEntityDescription> Catalogue() {
    return {
        {"coins_small", {{"GooglePlay", "com.isles.sample.coins_small"}}, InAppType::Consumable, 0.99f, "$"},
        {"premium_account", {{"GooglePlay", "com.isles.sample.premium_account"}}, InAppType::NonConsumable, 4.99f, "$"},
        {"starter_pack", {{"GooglePlay", "com.isles.sample.starter_pack"}}, InAppType::NonConsumable, 2.99f, "$"},
    };
}

// Prices are a whole number and a count of decimal places: Decimal(499, 2) is 4.99.
inline std::vector<Platform::Store::ScriptedStore::Offer> Offers() {
    return {
        {"com.isles.sample.coins_small", Engine::Decimal(99, 2), "$0.99", "USD", true},
        {"com.isles.sample.premium_account", Engine::Decimal(499, 2), "$4.99", "USD", true},
        // offered but not for sale now
        {"com.isles.sample.starter_pack", Engine::Decimal(299, 2), "$2.99", "USD", false},
    };
}

// What one handler does with each purchase, in turn (the last step repeats).
struct Step {
    enum class Kind { Yes, No, Throw };
    Kind kind = Kind::Yes;
    int frames = 0;
};

class ScriptedHandle : public Services::ConcreteServices::Billing::ITransactionHandle {
public:
    ScriptedHandle(std::string name, std::vector<std::string>* journal) : name_(std::move(name)), journal_(journal) {}
    // Left empty, each call gets a default Step: yes, with no wait.
    std::deque<Step> steps;
    int calls = 0;
    int granted = 0;  // purchases answered true
    std::vector<std::string> markets;

    Engine::Task<bool> HandleTransaction(PurchaseData data, std::string market) override {
        ++calls;
        markets.push_back(market);
        // Copied before the pop, which destroys the front element. The last step stays queued, so
        // {No, Yes} answers no, yes, yes and so on.
        const Step step = steps.empty() ? Step{} : steps.front();
        if (steps.size() > 1) steps.pop_front();
        if (journal_) journal_->push_back(name_ + " starts " + data.ProductId());
        return Run(this, step, data.ProductId());
    }

private:
    // Step and product are taken by value so that the coroutine holds its own copies across the
    // awaits; self is a bare pointer, so the handle has to outlive the task.
    static Engine::Task<bool> Run(ScriptedHandle* self, Step step, std::string product) {
        for (int i = 0; i < step.frames; ++i) co_await Engine::NextFrame{};
        if (self->journal_) self->journal_->push_back(self->name_ + " answers " + product);
        // Thrown after the journal entry, so a failing step still logs its answer but leaves
        // granted alone.
        if (step.kind == Step::Kind::Throw) throw std::runtime_error(self->name_ + " could not grant " + product);
        if (step.kind == Step::Kind::Yes) ++self->granted;
        co_return step.kind == Step::Kind::Yes;
    }
    std::string name_;
    std::vector<std::string>* journal_;
};

class StoreFixture : public Testing::EngineFixture {
protected:
    StoreFixture() {
        store = std::make_shared<Platform::Store::ScriptedStore>();
        store->SetOffers(Offers());
        // SetCurrent hands back the store it replaces, which the destructor puts back for later
        // tests.
        previous = Platform::Store::StorePlatform::SetCurrent(store);
    }
    ~StoreFixture() override { Platform::Store::StorePlatform::SetCurrent(previous); }

    // A fresh back-end with the catalogue, registered with the store (not yet connected).
    void MakeBehaviour() {
        behaviour = std::make_shared<Services::ConcreteServices::Billing::StoreBillingBehaviour>();
        behaviour->Inject("GooglePlay", Catalogue());
        ASSERT_TRUE(behaviour->Initialize().Result());
    }
    // ... and connected: the store answers on the next frame.
    void Connected() {
        MakeBehaviour();
        // Connect's task finishes before the store has answered, so IsConnected can only be
        // checked after the Frame.
        behaviour->Connect().Result();
        Frame();
        ASSERT_TRUE(behaviour->IsConnected()) << log.Dump();
    }
    // Frames until the task is done; bounded.
    template <class T>
    bool Settle(const Engine::Task<T>& task, int maxFrames = 100) {
        for (int i = 0; i < maxFrames && !task.IsDone(); ++i) Frame();
        return task.IsDone();
    }

    std::shared_ptr<Platform::Store::ScriptedStore> store;
    std::shared_ptr<Platform::Store::IStoreSdk> previous;
    std::shared_ptr<Services::ConcreteServices::Billing::StoreBillingBehaviour> behaviour;
};

}  // namespace BillingTests
