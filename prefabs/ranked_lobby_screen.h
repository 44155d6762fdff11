#pragma once
// The ranked lobby's screen: counters, the army sockets, the shop, the socket window, the
// versus panel and the lobby's small windows, wired to a HexagonUIManager on the canvas.
namespace vrpg {

class GameObject;
class HexagonUIManager;

HexagonUIManager& BuildRankedLobbyScreen(GameObject& canvas);

}  // namespace vrpg
