/*
 * Builds the finished text of the village's event messages, colour and size tags included, so that
 * a caller only has to put the string on screen. The functions that take a language code choose
 * the sentence by it, and an unknown code ends in an empty string. MineSupplyMessage passes its
 * non-English cases on to ItemGainMessage, and LossMessage takes no code because its text arrives
 * already worded. Nothing is stored between calls.
 */
#include "village/economy/event_messages.h"

namespace vrpg {

namespace {
constexpr int kKorean = 1, kEnglish = 2, kJapanese = 3;
// Opens a green span that kEnd must close, or the colour would run on into the rest of the text.
// The salary and loss texts open their own red span and close it with the same kEnd.
constexpr const char* kGain = "<color=#099802>";
constexpr const char* kEnd = "</color>";

std::string Num(int n) { return std::to_string(n); }
}  // namespace

std::string SaleMessage(int language, const std::string& itemName, int amount, int money) {
    switch (language) {
        case kKorean:
            return itemName + " " + Num(amount) + "개를 " + kGain + Num(money) + kEnd + "에 판매하였습니다.";
        case kEnglish:
            return "I sold " + itemName + ".\r\n" + itemName + " X " + Num(amount) + "    " + kGain +
                   Num(money) + "<size=18> Gold</size>" + kEnd;
        case kJapanese:
            return itemName + " " + Num(amount) + "個を " + kGain + Num(money) + kEnd + "で販売しました.";
        default:
            return {};
    }
}

std::string SalaryMessage(int language, int money) {
    switch (language) {
        case kKorean:
            return "급여 지급!!!\r\n라라에게 <color=#EB1A1A>" + Num(money) + kEnd + "를 지급하였습니다.";
        case kEnglish:
            return "payment of salary!!!\r\nI paid Lara <color=#EB1A1A>" + Num(money) +
                   "<size=18> Gold</size>" + kEnd;
        case kJapanese:
            return "給与支給!!!\r\nララに<color=#EB1A1A>" + Num(money) + kEnd + "を支給しました.";
        default:
            return {};
    }
}

std::string HarvestMessage(int language, const std::string& plantName) {
    switch (language) {
        case kKorean:
            return kGain + plantName + kEnd + "를 수확하였습니다.";
        case kEnglish:
            return kGain + plantName + kEnd + " was harvested.";
        case kJapanese:
            return kGain + plantName + kEnd + "を収穫しました.";
        default:
            return {};
    }
}

std::string ItemGainMessage(int language, const std::string& name, int amount) {
    switch (language) {
        case kKorean:
            return kGain + name + " " + Num(amount) + "개" + kEnd + "를 입수하였습니다.";
        case kEnglish:
            return "I got the " + name + ".\r\n" + kGain + name + " X " + Num(amount) + kEnd;
        case kJapanese:
            return kGain + name + " " + Num(amount) + "個" + kEnd + "を入手しました.";
        default:
            return {};
    }
}

std::string GemMinedMessage(int language, const std::string& name, int amount) {
    switch (language) {
        case kKorean:
            return kGain + name + " " + Num(amount) + "개" + kEnd + "를 채광하였습니다.";
        case kEnglish:
            return "I mined the " + name + ".\r\n" + kGain + name + " X " + Num(amount) + kEnd;
        case kJapanese:
            return kGain + name + " " + Num(amount) + "個" + kEnd + "を採掘しました.";
        default:
            return {};
    }
}

std::string MineSupplyMessage(int language, bool tools, const std::string& name, int amount) {
    // Only English words tools and gunpowder differently, so `tools` has no effect for the other
    // languages. An unknown code also goes this way and comes back empty.
    if (language != kEnglish) return ItemGainMessage(language, name, amount);
    return std::string(tools ? "I got the tool.\r\n" : "I got the gunpowder.\r\n") + kGain + name + " X " +
           Num(amount) + kEnd;
}

std::string ProfitMessage(int language, int gold) {
    switch (language) {
        case kKorean:
            // The std::string around kGain is needed: a literal and a const char* are both
            // pointers, and C++ cannot add those.
            return "상품 판매 수익금 " + std::string(kGain) + Num(gold) + kEnd + "을 획득하였습니다.";
        case kEnglish:
            return "I made a profit of " + std::string(kGain) + Num(gold) + kEnd + " by selling goods.";
        case kJapanese:
            return "販売収益金 " + std::string(kGain) + Num(gold) + kEnd + "を獲得しました.";
        default:
            return {};
    }
}

std::string LossMessage(const std::string& lossText, int gold) {
    // The minus sign is part of the text, so `gold` is expected as a positive amount: 250 shows as
    // -250.
    return lossText + "  <color=#FF3232>-" + Num(gold) + kEnd;
}

}  // namespace vrpg
