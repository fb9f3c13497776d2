// The content-bundle stand-in: manifest reading and dependency walks, descriptor addresses, the
// cache by version or hash.
#include <gtest/gtest.h>

#include "engine/bundles/BundleRequest.h"
#include "engine/web/FakeTransport.h"
#include "support/EngineFixture.h"

using namespace Engine;

TEST(BundleManifestTest, DependenciesAreWalkedOnceWithoutTheBundleItself) {
    auto m = BundleManifest::Parse(R"({"bundles":[
        {"name":"a","hash":"ha","dependencies":["b","c"]},
        {"name":"b","dependencies":["c","a"]},
        {"name":"c"}]})");
    ASSERT_TRUE(m);
    // The manifest has a cycle between a and b, and c is reached twice. The walk must end, list c
    // once and leave out the bundle asked about.
    EXPECT_EQ(m->GetAllDependencies("a"), (std::vector<std::string>{"b", "c"}));
    EXPECT_EQ(m->GetAllDependencies("b"), (std::vector<std::string>{"c", "a"}));
    EXPECT_TRUE(m->GetAllDependencies("zzz").empty());
    EXPECT_EQ(m->GetAssetBundleHash("a"), "ha");
    EXPECT_EQ(m->GetAssetBundleHash("c"), "");

    std::string why;
    // In turn: a list at the top level, a bundle without a name, dependencies given as a string,
    // and broken JSON. Each has to give a reason.
    for (const char* bad :
         {"[]", R"({"bundles":[{"hash":"x"}]})", R"({"bundles":[{"name":"a","dependencies":"b"}]})", "{"}) {
        EXPECT_FALSE(BundleManifest::Parse(bad, &why)) << bad;
        EXPECT_FALSE(why.empty());
    }
}

TEST(BundleRequestTest, DescriptorAddressKeepsTheQueryLast) {
    EXPECT_EQ(BundleRequest::DescriptorUrl("file:///x/b"), "file:///x/b/bundle.json");
    EXPECT_EQ(BundleRequest::DescriptorUrl("file:///x/b/"), "file:///x/b/bundle.json");
    // The file name goes before the question mark; put at the end, it would become part of the
    // token's value.
    EXPECT_EQ(BundleRequest::DescriptorUrl("http://h/b?alt=media&token=t"), "http://h/b/bundle.json?alt=media&token=t");
}

class BundleRequestFixture : public Testing::EngineFixture {
protected:
    BundleRequestFixture() : previous(WebTransport::SetCurrent(fake)) { BundleRequest::ClearCache(); }
    // The transport and the cache are shared by the whole process, so both are put back for the
    // tests that follow.
    ~BundleRequestFixture() override {
        WebTransport::SetCurrent(previous);
        BundleRequest::ClearCache();
    }
    // Must stay declared above `previous`: members are built in this order, and the initializer of
    // `previous` already hands `fake` over as the current transport.
    std::shared_ptr<FakeTransport> fake = std::make_shared<FakeTransport>();
    std::shared_ptr<WebTransport> previous;
};

TEST_F(BundleRequestFixture, CachedFormsFetchOncePerKeyAndThePlainFormAlways) {
    const std::string url = "http://localhost/b/core";
    fake->Set(url + "/bundle.json", FakeReply::Ok(R"({"name":"core","assets":["Rock"],"scenes":["Island"]})"));
    auto first = BundleRequest::Get(url, std::string("h1"));
    ASSERT_TRUE(first->IsDone());
    ASSERT_TRUE(first->Bundle());
    // Asset names are found whatever their case: the descriptor says "Rock".
    EXPECT_TRUE(first->Bundle()->Contains("rock"));
    EXPECT_TRUE(first->Bundle()->HasScene("Island"));
    // The query is not part of the cache key, so a new token still finds the bundle stored under
    // h1.
    EXPECT_TRUE(BundleRequest::Get(url + "?token=2", std::string("h1"))->FromCache());
    EXPECT_FALSE(BundleRequest::Get(url, std::string("h2"))->FromCache());
    EXPECT_FALSE(BundleRequest::Get(url, 3u)->FromCache());
    EXPECT_TRUE(BundleRequest::Get(url, 3u)->FromCache());
    BundleRequest::Get(url);
    BundleRequest::Get(url);
    // Fetched once each for h1, h2 and version 3, then twice by the plain form, which skips the
    // cache.
    EXPECT_EQ(fake->Count(url + "/bundle.json"), 5);
}

TEST_F(BundleRequestFixture, ErrorsAndNonBundlesAreTold) {
    fake->Set("http://localhost/b/gone/bundle.json", FakeReply::Status(404));
    fake->Set("http://localhost/b/odd/bundle.json", FakeReply::Ok(R"({"assets":[]})"));
    // This reply is held back, so the request below is not done until frames have run.
    fake->Set("http://localhost/b/man/bundle.json",
              FakeReply::Ok(R"({"name":"man","manifest":{"bundles":[{"name":"core"}]}})", 1));
    auto gone = BundleRequest::Get("http://localhost/b/gone", 1u);
    EXPECT_EQ(gone->Error(), "HTTP/1.1 404 Not Found");
    EXPECT_FALSE(gone->Bundle());
    // A failed request leaves nothing in the cache, even when it was made with a version.
    EXPECT_EQ(BundleRequest::CachedCount(), 0);
    auto odd = BundleRequest::Get("http://localhost/b/odd");
    // The transfer itself went well, so `Error` stays empty; that the descriptor has no name is
    // told through `BundleError`.
    EXPECT_TRUE(odd->Error().empty());
    EXPECT_FALSE(odd->Bundle());
    EXPECT_FALSE(odd->BundleError().empty());

    auto man = BundleRequest::Get("http://localhost/b/man", 1u);
    EXPECT_FALSE(man->IsDone());
    Frames(2);
    ASSERT_TRUE(man->IsDone());
    auto load = man->Bundle()->LoadManifestAsync("AssetBundleManifest");
    ASSERT_TRUE(load->Manifest());
    EXPECT_TRUE(load->Manifest()->Contains("core"));
    // The manifest is handed out under its fixed name only.
    EXPECT_FALSE(man->Bundle()->LoadManifestAsync("other")->Manifest());
}
