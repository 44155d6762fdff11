#pragma once
// One GET to the service: shared between the client, which completes it, and whoever waits.
#include <string>

namespace vrpg {

class WebRequest {
  public:
    explicit WebRequest(std::string url) : url_(std::move(url)) {}

    const std::string& url() const { return url_; }
    // Set once, on the main thread, when the client delivers the outcome.
    bool done() const { return done_; }
    // A transport error, a status other than 2xx, an oversized body or a timeout.
    bool failed() const { return failed_; }
    // The body of a successful reply; empty for a failed one.
    const std::string& text() const { return text_; }
    const std::string& failureReason() const { return failureReason_; }
    // HTTP status, 0 when no answer came.
    long status() const { return status_; }

    void Succeed(long status, std::string body);
    void Fail(long status, std::string reason);

  private:
    std::string url_;
    std::string text_;
    std::string failureReason_;
    long status_ = 0;
    bool done_ = false;
    bool failed_ = false;
};

}  // namespace vrpg
