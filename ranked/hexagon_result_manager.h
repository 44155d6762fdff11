#pragma once
// The ranked battle's result keeper, on the object named "SpawnManager": the scoreboard of
// living units, the hero's death with its offer to watch on or give up, the decision (a
// loss first when both sides fall in one frame), the result window and the payment by
// ranking class. Once the battle is decided no soldier hit or shot deals damage.
#include <array>
#include <string>
#include <vector>

#include "core/state/hexagon_base_data.h"
#include "core/state/player_base_data.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace vrpg {

class BattleAllyState;
class BattlePlayerSound;
class Image;
class Text;

inline constexpr const char* kSpawnManagerName = "SpawnManager";

class HexagonResultManager : public Component {
    VRPG_COMPONENT(HexagonResultManager)
    static void RegisterMethods(MethodTable& t);

    Ref<GameObject> cameraMovement;
    Ref<GameObject> camearMovementMinimap;
    Ref<GameObject> resultWindowRoot, resultWindow;
    Ref<GameObject> exitButton, adsButton;
    Ref<GameObject> playerDieWindow, playerDieExitButton, playerAdsButton;
    Ref<GameObject> battleGiveupWindow;
    Ref<Image> characterImageBase;
    std::vector<std::string> characterImages;  // by outfit index
    Ref<Image> classImageBase;
    std::vector<std::string> classImages;  // by ranking class
    std::array<Ref<Text>, 4> resultText;
    std::array<Ref<Text>, 6> setText;
    std::array<Ref<Text>, 2> scoreText;  // opponent units left, own units left
    std::array<Ref<Text>, 2> characterStateText;
    std::array<Ref<Text>, 5> diePlayerWindowText;
    std::array<Ref<Text>, 2> giveUpText;
    Ref<Image> characterSkillGauge;
    std::vector<Ref<GameObject>> hideWindows;   // at least 10
    std::array<Ref<GameObject>, 2> hidePlayer;  // [0] the hero (with its health record)
    Ref<PlayerBaseData> pdata;
    Ref<HexagonBaseData> hdata;
    Ref<BattleAllyState> bState;
    Ref<BattlePlayerSound> bSound;
    bool isPlayerDie = false;
    bool isBattleFinish = false;

    void Start() override;
    void Update() override;

    void ScoreProcess();
    void PlayerDieWindowOpen();
    Routine PlyerDieResultOpen();
    Routine ResultWindowOpen(bool win);
    void ResultCalcu(bool win);
    static int ClassBonusGoldCalcu(int gold, int classIndex);
    static int ClassBonusExpCalcu(int exp, int classIndex);
    void ShowHideWindows(bool isShow);
    void HidePlayers();

    void ButtonEvent_BattleContinue();
    void ButtonEvent_GiveUp();
    void ButtonEvent_GoLobby();
    void ButtonEvent_ShowAds();

  private:
    void Decide(bool win);
};

}  // namespace vrpg
