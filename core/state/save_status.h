#pragma once
// How saving goes this run, so the player is told when progress is not being kept (a full
// disk, a read-only folder) and again when it is kept once more. One per engine.
#include <filesystem>
#include <set>
#include <string>

namespace vrpg {

class Engine;

class SaveStatus {
  public:
    SaveStatus() = default;
    explicit SaveStatus(Engine&) {}

    // A save file that could not be read nor moved aside: writing over it would lose it, so
    // this run never saves to it.
    void Protect(const std::filesystem::path& file);
    bool IsProtected(const std::filesystem::path& file) const { return protected_.count(file) > 0; }

    // Each save's outcome, with the time (unscaled seconds) it happened at.
    void Record(bool saved, double now);
    bool anyProtected() const { return !protected_.empty(); }
    // The last save failed.
    bool failing() const { return failing_; }
    // When saving last worked again after failing; negative when it never did.
    double recoveredAt() const { return recoveredAt_; }

  private:
    std::set<std::filesystem::path> protected_;
    bool failing_ = false;
    double recoveredAt_ = -1;
};

// What the player reads while saving fails, and for a few seconds after it works again.
inline constexpr const char* kSaveFailingNotice =
    "Your progress could not be saved. The game goes on and tries again at the next save.";
inline constexpr const char* kSaveProtectedNotice =
    "A save file could not be read nor set aside; this session is not saved, so it stays as it was.";
inline constexpr const char* kSaveWorksAgainNotice = "Saving works again.";
inline constexpr double kSaveWorksAgainSeconds = 5.0;

// The notice to show now, or empty.
std::string SaveNoticeText(const SaveStatus& status, double now);

class Component;
// The status of the engine the component lives in.
SaveStatus& SaveStatusOf(const Component& component);

}  // namespace vrpg
