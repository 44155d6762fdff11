#include "core/state/save_status.h"

#include "engine/core/component.h"
#include "engine/core/engine.h"

namespace vrpg {

void SaveStatus::Protect(const std::filesystem::path& file) { protected_.insert(file); }

void SaveStatus::Record(bool saved, double now) {
    if (saved && failing_) recoveredAt_ = now;
    failing_ = !saved;
}

std::string SaveNoticeText(const SaveStatus& status, double now) {
    // A protected file outranks a failing write: no later save mends it this run.
    if (status.anyProtected()) return kSaveProtectedNotice;
    if (status.failing()) return kSaveFailingNotice;
    bool recent = status.recoveredAt() >= 0 && now < status.recoveredAt() + kSaveWorksAgainSeconds;
    return recent ? kSaveWorksAgainNotice : "";
}

SaveStatus& SaveStatusOf(const Component& component) {
    return component.gameObject().engine().Service<SaveStatus>();
}

}  // namespace vrpg
