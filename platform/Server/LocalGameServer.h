#pragma once
// Stands in for the game's web server in a local run: the current time endpoint answers the
// device clock's UTC time as a quoted round-trip date, the version list answers a packaged JSON
// file, and a served folder answers its packaged files under a base address (ServeFolder). Every
// other request goes on to the transport that was current before.
//
// Install() makes it the current transport; Uninstall() restores the previous one (ChainedTransport).
#include <memory>
#include <string>

#include "platform/Server/ChainedTransport.h"

namespace Platform {

class LocalGameServer : public ChainedTransport {
public:
    // `timeUrl` and `versionsUrl` are matched without their query; `versionsFile` is read on each
    // request (a missing file answers 404 with a logged error).
    LocalGameServer(std::string timeUrl, std::string versionsUrl, std::string versionsFile);

    std::unique_ptr<Engine::WebExchange> Begin(const Engine::WebRequestData& request) override;

    // Answers GET baseUrl + relative path with the file folder + "/" + relative path (404 when it is
    // missing; a path holding ".." or a backslash is refused with 404).
    void ServeFolder(std::string baseUrl, std::string folder);

    int TimeRequests() const { return timeRequests_; }
    int FileRequests() const { return fileRequests_; }
    int VersionRequests() const { return versionRequests_; }

private:
    std::string timeUrl_, versionsUrl_, versionsFile_;
    int timeRequests_ = 0;
    int versionRequests_ = 0;
    std::string folderUrl_, folder_;
    int fileRequests_ = 0;
};

}  // namespace Platform
