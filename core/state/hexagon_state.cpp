/*
 * Gives the ranked mode its starting stock and counters, and empties the sockets of both armies.
 */
#include "core/state/hexagon_state.h"

namespace vrpg {

namespace {
// Lies past the soldier codes 0..4 and the elements 0..2, so one value can mark an empty slot in
// socket and property lists alike.
constexpr int kEmptySocket = 5;
}

void ApplyHexagonDefaults(HexagonState& h) {
    h.hexagonUserTotalCount = 1;
    h.hexagonWinPoint = 0;
    h.hexagonEntryAmount = 5;
    h.hexagonClassIndex = 10;
    h.hexagonHighRandomCount = 49;
    h.hexagonLowRandomCount = 69;
    h.hexagonAdsitemIndex = 0;
    h.hexagonSoldierAmount = {10, 10, 10, 5, 5};
    // One index serves all four lists because each has eleven entries.
    for (size_t i = 0; i < h.hexagonFriendlySockets.size(); ++i) {
        h.hexagonFriendlySockets[i] = kEmptySocket;
        h.hexagonUserSockets[i] = kEmptySocket;
        h.hexagonFriendlyProperty[i] = kEmptySocket;
        h.hexagonUserProperty[i] = kEmptySocket;
    }
}

}  // namespace vrpg
