#pragma once
// A stand-in server in front of the web transport: Install() makes it the current transport and
// remembers the one before, to which Forward() hands every request the stand-in does not answer.
// Uninstall() restores the previous transport; until then the current transport keeps the stand-in
// alive (the last owner's reference going does not take it out). Uninstall stand-ins in the reverse
// order of installing them.
#include <memory>
#include <string>

#include "engine/web/WebTransport.h"

namespace Platform {

class ChainedTransport : public Engine::WebTransport, public std::enable_shared_from_this<ChainedTransport> {
public:
    void Install();
    void Uninstall();

protected:
    std::unique_ptr<Engine::WebExchange> Forward(const Engine::WebRequestData& request);
    // A reply the stand-in gives at once.
    static std::unique_ptr<Engine::WebExchange> Answer(Engine::WebResponse response);
    static Engine::WebResponse TextReply(long status, const std::string& text, const std::string& contentType);
    static std::string WithoutQuery(const std::string& url) { return url.substr(0, url.find('?')); }

private:
    std::shared_ptr<Engine::WebTransport> next_;
    bool installed_ = false;
};

}  // namespace Platform
