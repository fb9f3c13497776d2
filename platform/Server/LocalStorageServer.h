#pragma once
// Stands in for the cloud storage that serves the content bundles, over the packaged assets: a GET
// of an address under the content base that names a folder of the packaged assets (a bundle),
// without "alt=media" in its query, answers that folder's metadata as the storage service does:
//   {"name":"Bundles/19/gamecore","bucket":"local","contentType":"application/octet-stream",
//    "size":"<bytes of its files>","downloadTokens":"<token>"}
// The token is stable: the FNV-1a hash of the name, in hex. Every other request (the files
// themselves, with or without "?alt=media&token=...") goes on to the transport that was current
// before. A name holding ".." is never answered.
#include <string>

#include "platform/Server/ChainedTransport.h"

namespace Platform {

class LocalStorageServer : public ChainedTransport {
public:
    std::unique_ptr<Engine::WebExchange> Begin(const Engine::WebRequestData& request) override;

    static std::string TokenOf(const std::string& name);
    int MetadataRequests() const { return metadataRequests_; }

private:
    int metadataRequests_ = 0;
};

}  // namespace Platform
