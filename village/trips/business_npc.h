#pragma once
// The haggling trip ("Business_Land", "Business_Sea"): a travelling merchant offers 3 to 5
// units of one kind of goods (the kinds take turns, trip by trip); the player haggles the
// price in three turns of three answers, one of which wins, one draws and one loses (the
// tone of an answer tells nothing), then buys for the final price or, short of gold, leaves
// empty-handed. The return gauge then leads back to the village.
#include <array>
#include <vector>

#include "core/scene/method_names.h"
#include "village/trips/trip_host.h"

namespace vrpg {

class BusinessNPC : public TripHost {
    VRPG_COMPONENT(BusinessNPC)
    static void RegisterMethods(MethodTable& t) {
        TripHost::RegisterMethods(t);
        t.Add(method::kButtonEvent_DialogAnswer01, &BusinessNPC::ButtonEvent_DialogAnswer01);
        t.Add(method::kButtonEvent_DialogAnswer02, &BusinessNPC::ButtonEvent_DialogAnswer02);
        t.Add(method::kButtonEvent_DialogAnswer03, &BusinessNPC::ButtonEvent_DialogAnswer03);
        t.Add(method::kButtonEvent_ResultCalcu, &BusinessNPC::ButtonEvent_ResultCalcu);
    }
    static constexpr int kTurns = 3;
    // The hidden outcome of an answer slot.
    enum Outcome { kDraw = 0, kWin = 1, kLoss = 2 };

    // Scene values and links.
    std::vector<int> goodsMoney;  // base unit price per goods kind
    std::vector<std::string> goodsSprite;
    std::vector<Ref<GameObject>> dialogList;     // answer buttons, each with a child text "Text_Dialog"
    std::vector<Ref<GameObject>> dealMoneyList;  // price-history rows, each with a child text "Text_Money"
    std::array<int, 4> dealingMoneyTemp{};       // the opening price and the price after each turn
    Ref<Text> priceText;                         // the bubble's price line
    Ref<Image> baseGoodsImage;
    Ref<Text> goodsAmountText;
    Ref<Text> explanText;
    Ref<GameObject> dealFinishButton;
    Ref<Text> finishText;
    // Run-time.
    int goodsAmount = 0;
    int dealingMoney = 0;
    int resultMoney = 0;
    int dealingCount = 0;
    bool isCheck = false;
    bool isAnswer = false;
    bool isDealFinish = false;

    void Start() override;
    void StartDeal();
    void UIUpdateView();
    void ButtonEvent_DialogAnswer01() { Answer(0); }
    void ButtonEvent_DialogAnswer02() { Answer(1); }
    void ButtonEvent_DialogAnswer03() { Answer(2); }
    void ButtonEvent_ResultCalcu();
    void DealingWin();
    void DealingDraw();
    void DealingLoss();
    void HideDialogList();

  protected:
    void OnLineTyped() override;
    void OnBubbleCleared() override;

  private:
    void Answer(int slot);
    // Moves the price by a share drawn in [low, high] (truncated), never below 0.
    void MovePrice(float low, float high, bool up);
    void Reply(int firstRow, int lastRow, int sprite);
    Routine SelectAnswer();
    int goodsKind() const;
};

}  // namespace vrpg
