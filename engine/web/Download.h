#pragma once
// A download by URL: done, progress, error, text and bytes.
//
// Start reads a file:// URL (or one under the content base) before it returns, so a caller may wait
// on IsDone() without pumping frames; every other URL completes in a later frame like a WebRequest.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/AsyncOperation.h"
#include "engine/web/WebRequest.h"

namespace Engine {

class Download : public AsyncOperation {
public:
    static std::shared_ptr<Download> Start(const std::string& url);

    const std::string& Url() const { return request_->Url(); }
    bool IsDone() const override { return request_->IsDone(); }
    float Progress() const override { return request_->Progress(); }
    // Empty on success; the request's error text otherwise.
    const std::string& Error() const { return request_->Error(); }
    std::string Text() const { return request_->Text(); }
    const std::vector<std::uint8_t>& Bytes() const { return request_->Bytes(); }
    const WebRequest& Request() const { return *request_; }
    void Dispose() { request_->Dispose(); }

private:
    explicit Download(std::shared_ptr<WebRequest> r) : request_(std::move(r)) {}
    std::shared_ptr<WebRequest> request_;
};

}  // namespace Engine
