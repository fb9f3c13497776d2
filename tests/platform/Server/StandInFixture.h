#pragma once
// A fresh runtime over a scripted transport, for the stand-in servers installed on top of it.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/web/FakeTransport.h"
#include "engine/web/WebRequest.h"
#include "support/EngineFixture.h"

namespace ServerTests {

class StandInFixture : public Testing::EngineFixture {
protected:
    StandInFixture() { previous = Engine::WebTransport::SetCurrent(fake); }
    ~StandInFixture() override { Engine::WebTransport::SetCurrent(previous); }
    // Sends a GET and steps frames until it is done (at most 10).
    std::shared_ptr<Engine::WebRequest> Get(const std::string& url) {
        auto request = Engine::WebRequest::Get(url);
        request->Send();
        for (int i = 0; i < 10 && !request->IsDone(); ++i) Frame();
        EXPECT_TRUE(request->IsDone()) << url;
        return request;
    }

    std::shared_ptr<Engine::FakeTransport> fake = std::make_shared<Engine::FakeTransport>();
    std::shared_ptr<Engine::WebTransport> previous;
};

}  // namespace ServerTests
