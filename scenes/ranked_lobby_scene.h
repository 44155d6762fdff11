#pragma once
// Scene 55, the ranked lobby.
namespace vrpg {

inline constexpr int kRankedLobbySceneIndex = 55;
inline constexpr const char* kRankedLobbySceneName = "HexagonLobby";
// Rows of the opponent list the lobby carries when the service cannot be reached.
inline constexpr int kFallbackRankingRows = 70;

void BuildRankedLobbyScene();

}  // namespace vrpg
