#pragma once
// The materials one request takes straight from the state's counters (gems, plants,
// leather), in the order its row names them. Each is checked against what it needs on top
// of what the earlier entries take from the same counter, so a row naming one kind twice
// can never drive that counter below 0; with different kinds this is the plain
// held-against-needed check.
#include <array>
#include <string_view>

#include "facilities/facility_checks.h"

namespace vrpg {

struct PlayerState;

class MaterialBill {
  public:
    static constexpr int kMaxEntries = 6;

    // `counter` null: the row names a kind the state keeps no counter for; it never passes.
    // A negative amount counts as 0.
    MaterialBill& Add(int* counter, int amount);
    // One material check per entry, in order (description 17 for the first shortfall).
    void AddChecks(FacilityChecks& checks) const;
    // Lowers every counter by its amount; call only after the checks passed.
    void Charge() const;

  private:
    struct Entry {
        int* counter = nullptr;
        int amount = 0;
    };
    std::array<Entry, kMaxEntries> entries_{};
    int count_ = 0;
};

// The state's counter of a gem or plant kind, or null (with a log line naming `who`) for a
// kind outside the stock.
int* GemCounter(PlayerState& p, int kind, std::string_view who);
int* PlantCounter(PlayerState& p, int kind, std::string_view who);
// The held count of a kind, 0 for a kind outside the stock (no log line: redraws ask).
int GemsHeld(const PlayerState& p, int kind);
int PlantsHeld(const PlayerState& p, int kind);

}  // namespace vrpg
