#pragma once
// The ranking calculation of each lobby visit: claims the player's row in the opponent list,
// writes their profile into it, uploads it, sorts the list by points, finds the player's
// position and class, and fills the ranking window.
#include <array>
#include <string>
#include <vector>

#include "core/state/hexagon_base_data.h"
#include "core/state/player_base_data.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "ranked/hexagon_user_data.h"

namespace vrpg {

class HexagonDataProcess;
class Image;
class Text;

class HexagonRankingManager : public Component {
    VRPG_COMPONENT(HexagonRankingManager)
    // The light green of the player's own line in the window (213, 246, 158).
    static constexpr Color kOwnRowTint{0.8352941f, 0.9647059f, 0.61960787f, 1};

    Ref<HexagonDataProcess> hData;
    Ref<GameObject> contents;  // child k shows list row k
    Ref<PlayerBaseData> pdata;
    Ref<HexagonBaseData> hdata;
    std::array<Ref<Text>, 3> windowText;
    std::array<Ref<Text>, 5> playerRankingText;  // ranking, level, class, name, points
    Ref<Image> playerequipmetBase;
    Ref<Image> playerClassBase;
    std::vector<std::string> classImages;     // per class 0..10
    std::vector<std::string> equipmetImages;  // per armour index 0..10
    int ranking = 0;
    int classIndex = 0;
    int rankingIndex = 0;
    // The values of the last upload, after their range checks.
    std::array<std::string, kRankingRowValues> uploadValues;
    std::string totalUpdateTxt;
    bool isRankingNameCheck = false;

    void Start() override;
    void RankingCalculation();
    Routine NewRankingDataUpdate(int rankingIndex);
    void UpdateDataCheck();
    void ClassCheck(int rankingNum);
    void RankingDataInput();

  private:
    bool FindPartners();
};

}  // namespace vrpg
