// The app's store keeps its unconfirmed purchases in a file of its own folder: a purchase delivered
// in a run that is killed before its grant completes is delivered again in the next run, granted and
// confirmed there once. This executable is also the small program of both runs (StoreProgram.OneRun,
// which runs only with ISLES_STORE_RUN set).
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <memory>
#include <string>

#include "Services/ConcreteServices/Billing/ITransactionHandle.h"
#include "Services/ConcreteServices/Billing/StoreBillingBehaviour.h"
#include "StoreSceneContent.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "engine/text/Invariant.h"
#include "support/EngineFixture.h"
#include "support/GameProcess.h"

using namespace Services::ConcreteServices::Billing;

namespace {

constexpr const char* kRunVariable = "ISLES_STORE_RUN";

// The grant: counts the purchases it granted in a file of the folder, written before it answers.
// With `hold` it never answers (the run is killed meanwhile).
class FileGrant : public ITransactionHandle {
public:
    FileGrant(std::string file, bool hold) : file_(std::move(file)), hold_(hold) {}
    bool started = false;
    Engine::Task<bool> HandleTransaction(PurchaseData /*data*/, std::string /*market*/) override {
        started = true;
        if (hold_) return Engine::TaskCompletionSource<bool>().GetTask();
        const auto text = Engine::Files::ReadAllText(file_);
        const int granted = text ? Engine::Invariant::ParseInt32(*text).value_or(0) : 0;
        const std::string next = std::to_string(granted + 1);
        const bool durable = Engine::Files::WriteAtomic(file_, next.data(), next.size());
        return Engine::FromResult(durable);
    }

private:
    std::string file_;
    bool hold_;
};

class StoreProgram : public Testing::EngineFixture {};

TEST_F(StoreProgram, OneRun) {
    const char* run = std::getenv(kRunVariable);
    if (!run) GTEST_SKIP() << "a run of the two-run test only";
    const std::string value(run);
    const auto bar = value.rfind('|');
    ASSERT_NE(bar, std::string::npos);
    const std::string folder = value.substr(0, bar);
    const bool first = value.substr(bar + 1) == "first";

    const auto installed = Content::Scenes::StoreSceneContent::InstallStore("complete", folder + "/data-store");
    auto behaviour = std::make_shared<StoreBillingBehaviour>();
    behaviour->Inject("GooglePlay", Content::Scenes::StoreSceneContent::Configuration()->GetDescriptions());
    auto grant = std::make_shared<FileGrant>(folder + "/granted", first);
    behaviour->AddTransactionHandle(grant);
    ASSERT_TRUE(behaviour->Initialize().Result());
    behaviour->Connect().Result();
    Frames(2);
    ASSERT_TRUE(behaviour->IsConnected());
    if (first) {
        auto purchase = behaviour->AsyncPurchase("coins_big");
        for (int i = 0; i < 20 && !grant->started; ++i) Frame();
        ASSERT_TRUE(grant->started) << "the grant never started";
        ASSERT_EQ(installed.store->Pending().size(), 1u);
        std::raise(SIGKILL);  // cut off while the grant runs
    }
    Frames(10);
    EXPECT_TRUE(installed.store->Pending().empty());
    Content::Scenes::StoreSceneContent::UninstallStore(installed);
}

std::string SelfExecutable() {
    std::error_code error;
    return std::filesystem::read_symlink("/proc/self/exe", error).string();
}

TEST(StoreRestart, APurchaseCutOffByACrashIsDeliveredAndConfirmedOnce) {
    Testing::TempDir temp;
    const std::string folder = temp.Str();
    Testing::GameProcess program(SelfExecutable(), folder);
    const std::vector<std::string> args = {"--gtest_filter=StoreProgram.OneRun"};

    program.SetEnv(kRunVariable, folder + "|first");
    const auto killed = program.Run(args);
    ASSERT_EQ(killed.code, 128 + SIGKILL) << killed.out << killed.err;
    EXPECT_FALSE(Engine::Files::Exists(folder + "/granted"));

    const std::string storeFile = folder + "/data-store/" + Content::Scenes::StoreSceneContent::PendingFileName;
    for (int runs = 0; runs < 2; ++runs) {  // the second start finds nothing left to deliver
        program.SetEnv(kRunVariable, folder + "|again");
        const auto again = program.Run(args);
        ASSERT_EQ(again.code, 0) << again.out << again.err;
        EXPECT_EQ(Engine::Files::ReadAllText(folder + "/granted").value_or(""), "1");
        const auto text = Engine::Files::ReadAllText(storeFile);
        ASSERT_TRUE(text.has_value());
        std::string why;
        const auto parsed = Platform::Store::ScriptedStore::ParsePendingFile(*text, &why);
        ASSERT_TRUE(parsed.has_value()) << why;
        EXPECT_TRUE(parsed->pending.empty());
    }
}

}  // namespace
