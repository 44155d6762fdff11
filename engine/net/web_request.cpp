/*
 * Stores a request's outcome, good or failed, raising done_ last, after the fields that waiters
 * then read.
 */
#include "engine/net/web_request.h"

namespace vrpg {

void WebRequest::Succeed(long status, std::string body) {
    status_ = status;
    text_ = std::move(body);
    done_ = true;
}

void WebRequest::Fail(long status, std::string reason) {
    status_ = status;
    text_.clear();
    failureReason_ = std::move(reason);
    failed_ = true;
    done_ = true;
}

}  // namespace vrpg
