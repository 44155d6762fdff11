#pragma once
// The ranked lobby: sets the ranked mode up on the first visit, sells soldiers and entry
// tickets, fills the eleven army sockets from the stock, matches an opponent from the
// opponent list and shows both armies, opens the ranking window, spends a ticket to start
// the ranked battle, and goes back to the village with a save of both records.
#include <array>
#include <string>

#include "core/state/hexagon_base_data.h"
#include "core/state/player_base_data.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/core/prefab.h"
#include "engine/core/ref.h"
#include "ranked/hexagon_user_data.h"

namespace vrpg {

class Animation;
class AudioSource;
class Button;
class HexagonDataProcess;
class HexagonEquipment;
class HexagonRankingManager;
class Image;
class Text;

inline constexpr int kRankedBattleScene = 56;
inline constexpr int kSoldierClasses = 5;
inline constexpr int kEntryTicketItem = 5;
inline constexpr int kMaxStock = 99;

class HexagonUIManager : public Component {
    VRPG_COMPONENT(HexagonUIManager)
    static void RegisterMethods(MethodTable& t);

    using Price = std::array<int, 2>;  // gold, spirit exp
    Price worriorPayment{}, archerPayment{}, bomberPayment{}, ogrePayment{}, wizardPayment{}, entryPayment{};
    std::array<Ref<Text>, 2> paymentText;
    int soldierSelectNumber = 0;
    int socketSelectNumber = 0;
    Prefab userSpawnFx;
    Ref<GameObject> rankingWindow;
    Ref<GameObject> goToVillageWindow;
    Ref<GameObject> selectSoldierWindow, selectSoldierRoot;
    Ref<GameObject> versus_Window;
    Ref<GameObject> draftWindow, draftRoot;
    Ref<GameObject> matchButton;
    Ref<GameObject> entryDescription;
    std::array<Ref<GameObject>, 4> blockMarks;  // Archer, Bomber, Ogre, Wizard
    Ref<HexagonDataProcess> hData;
    Ref<HexagonEquipment> hEquip;
    Ref<HexagonRankingManager> rManager;
    Ref<GameObject> cautionWindow;
    Ref<Text> cautionText;
    Ref<Text> selectSoldierNameText, soldierNameText, dispositionText;
    Ref<Image> selectSoldierBaseImage, soldierBaseImage;
    std::array<std::string, 3> questionImages;
    std::string emptyImage, entryImage;
    std::array<std::string, 6> soldierImages;
    std::array<std::string, 3> propertyImages;
    std::array<Ref<Image>, kArmySockets> userPropertyBases, friendlyPropertyBases;
    std::array<Ref<Image>, kArmySockets> userSoliderBases, friendlySoliderBases;
    std::array<Ref<Image>, 2> gauges;
    std::array<Ref<Text>, 2> versusText;
    std::array<Ref<Text>, 13> buttonText;
    std::array<Ref<Text>, kSoldierClasses> selectSoldirAmountText, soldierAmountText;
    std::array<Ref<Text>, 3> aniText, currentText;  // gold, spirit exp, entry tickets
    std::array<Ref<Button>, kArmySockets> socketButtons;
    std::array<Ref<Animation>, 3> moneyAni;
    std::array<AudioClipRef, 2> soundClips;  // gain, spend
    Ref<AudioSource> sfxSource;
    Ref<PlayerBaseData> pdata;
    Ref<HexagonBaseData> hdata;
    bool isMatching = false;
    int randomNumberTemp = 0;
    int questionNumberTemp = 0;
    std::array<int, kArmySockets> propertyTemps{};

    void Start() override;
    void UIUpdateView();

    void ButtonEvent_Draft(int selectNum);
    void DraftWindowProcess(int soldierType);
    void ButtonEvent_BuySoldier();
    void ButtonEvent_DraftCancel();

    void ButtonEvent_SocketFriendly(int selectSocket);
    void DeployFriendlyProcess(int socketNumber);
    void ButtonEvent_Depoly(int selectNum);
    void ButtonEvent_Empty();
    void ButtonEvent_SelectSoldierCancel();

    void ButtonEvent_Matching();
    Routine SpawnUser();
    void ButtonEvent_StartBattle();

    void ButtonEvent_OpenRankingWindow();
    void ButtonEvent_CloseRankingWindow();
    void ButtonEvent_OpenGoHomeWindow();
    void ButtonEvent_GoToVillage();
    void ButtonEvent_GoToVillageCancel();

    void MoneyCalculation(int money, bool check);
    void ExpCalculation(int exp, bool check);
    void EntryCalculation(int entry, bool check);

    // The opponent's row for this match, from the class's counter (which moves on); never
    // the player's own row and never past the list's end.
    int PickOpponentRow();

  private:
    const Price& PriceOf(int item) const;
    bool CautionShown() const;
    void ShowCaution(int description);
    void ShowMainView();
    void Change(int slot, int& field, int amount, bool check);
    void CopyOpponent(const HexagonUserData& row);
};

}  // namespace vrpg
