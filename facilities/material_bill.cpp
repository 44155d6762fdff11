/*
 * Collects counter and amount pairs, tests them all against the stock, then subtracts them. The
 * order is Add, AddChecks, then Charge once the checks have passed, because Charge itself tests
 * nothing but null. The free functions turn a kind number into a counter to charge or a count to
 * display.
 */
#include "facilities/material_bill.h"

#include <string>

#include "core/state/player_state.h"
#include "engine/core/log.h"

namespace vrpg {

namespace {
template <size_t N>
int* CounterOf(std::array<int, N>& stock, int kind, std::string_view who, const char* what) {
    if (kind >= 0 && kind < static_cast<int>(N)) return &stock[static_cast<size_t>(kind)];
    Log::Error(std::string(who) + ": no " + what + " kind " + std::to_string(kind));
    return nullptr;
}

template <size_t N>
int HeldOf(const std::array<int, N>& stock, int kind) {
    return kind >= 0 && kind < static_cast<int>(N) ? stock[static_cast<size_t>(kind)] : 0;
}
}  // namespace

MaterialBill& MaterialBill::Add(int* counter, int amount) {
    // An entry past the sixth is dropped, neither checked nor charged, so kMaxEntries must cover
    // the longest bill.
    if (count_ < kMaxEntries) entries_[static_cast<size_t>(count_++)] = {counter, amount > 0 ? amount : 0};
    return *this;
}

void MaterialBill::AddChecks(FacilityChecks& checks) const {
    for (int i = 0; i < count_; ++i) {
        const Entry& e = entries_[static_cast<size_t>(i)];
        if (!e.counter) {
            checks.Require(false, FacilityRefusal::kMaterialShort);
            continue;
        }
        int needed = e.amount;
        // Two entries of 3 on one counter are checked as 3 and then 6, so a stock of 5 fails at
        // the second.
        for (int j = 0; j < i; ++j)
            if (entries_[static_cast<size_t>(j)].counter == e.counter)
                needed += entries_[static_cast<size_t>(j)].amount;
        checks.Material(*e.counter, needed);
    }
}

// Repeated counters are lowered once per entry, which matches the running totals checked before.
void MaterialBill::Charge() const {
    for (int i = 0; i < count_; ++i) {
        const Entry& e = entries_[static_cast<size_t>(i)];
        if (e.counter) *e.counter -= e.amount;
    }
}

int* GemCounter(PlayerState& p, int kind, std::string_view who) {
    return CounterOf(p.gems, kind, who, "gem");
}
int* PlantCounter(PlayerState& p, int kind, std::string_view who) {
    return CounterOf(p.plants, kind, who, "plant");
}
int GemsHeld(const PlayerState& p, int kind) { return HeldOf(p.gems, kind); }
int PlantsHeld(const PlayerState& p, int kind) { return HeldOf(p.plants, kind); }

}  // namespace vrpg
