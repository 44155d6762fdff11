#pragma once
// The peddlers: at every load of the village a few villagers that own no facility are put in
// trade mode. While the avatar talks to one, the peddler window shows the one kind of goods
// it offers at the price of the day, and the buy button buys one unit: the price goes into
// the villager's purse (up to its cap) and the villager stops trading.
//
// Lives on the object tagged "UIManager"; it has no window of its own to poll and one
// refusal, not enough gold, in its caution window.
#include <array>
#include <string>
#include <vector>

#include "core/scene/method_names.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace vrpg {

class Image;
class MoneyUIAnimation;
class NPCFSM;
class PlayerBaseData;
class Text;
class VillagePlayer;

class Manager_PersonalBusiness : public Component {
    VRPG_COMPONENT(Manager_PersonalBusiness)
    static void RegisterMethods(MethodTable& t) {
        t.Add(method::kButtonEvent_Buy, &Manager_PersonalBusiness::ButtonEvent_Buy);
    }
    // Goods kinds: wood, leather, mine tools, mine powder, bait, race tickets.
    static constexpr int kGoodsKinds = 6;

    std::array<int, kGoodsKinds> goodsPrice{};  // the scene's base prices, raised at creation
    int selectGoods = 0;                        // the kind shown last, which a buy buys
    std::vector<Ref<NPCFSM>> npcList;
    int selectNumberAmount = 0;
    std::vector<int> randomNumbers;
    std::vector<int> numbers;
    Ref<GameObject> TrafficWindow;
    Ref<GameObject> cautionWindow;
    Ref<Text> cautionText;
    Ref<Image> baseGoodsImage;
    std::vector<std::string> goodsImage;  // one picture per goods kind
    std::array<Ref<Text>, 2> setText;     // goods name, price line
    Ref<Text> npcGoldText;
    Ref<Text> buttonText;
    Ref<MoneyUIAnimation> mAni;
    Ref<VillagePlayer> vPlayer;
    Ref<PlayerBaseData> pdata;

    void Awake() override;

    // Chooses the peddlers of this visit among the villagers that are not masters.
    void CheckNPC();
    void RandomNumberProcess();
    // Shows goods kind `selectNumber` in the peddler window (every frame of a peddler's talk).
    void SelectGoodsCulcu(int selectNumber);
    void ButtonEvent_Buy();

    // How many of `candidates` villagers become peddlers.
    static int PeddlerCount(int candidates);
    // The counter of goods kind `kind`, or null.
    static int* GoodsCounter(PlayerBaseData& p, int kind);
};

}  // namespace vrpg
