#pragma once
// A load endpoint's reply body, kept until the store's data may have changed: the lobby and
// the fishing board download the same lists over and over, and writes are rare beside them.
#include <mutex>
#include <string>
#include <utility>

#include "tools/service/service_store.h"

namespace vrpg::service {

class CachedReply {
  public:
    // The kept body while the store is unchanged, else `build()`'s, which is then kept.
    template <typename Build>
    std::string Get(ServiceStore& store, Build build) {
        // Read before building: a write landing in between leaves a body newer than its
        // version, which only costs one more build; never the other way round.
        const StoreVersion version = store.Version();
        {
            std::lock_guard lock(mutex_);
            if (valid_ && version_ == version) return body_;
        }
        std::string body = build();
        std::lock_guard lock(mutex_);
        version_ = version;
        body_ = body;
        valid_ = true;
        return body;
    }

  private:
    std::mutex mutex_;
    bool valid_ = false;
    StoreVersion version_;
    std::string body_;
};

}  // namespace vrpg::service
