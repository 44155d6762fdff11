#pragma once
// What a cast will bring in, drawn at the cast: the rank from one draw of 23, then the length
// within the rank's share of the kind's largest length, the pay and the line's tension speed.
#include <string>

namespace vrpg {

struct FishRank {
    const char* letter;          // "S".."D", "E" for garbage
    float minLength, maxLength;  // factors of the kind's MaxLength; garbage has length 0
    float moneyFactor;           // of MaxMoney (the "S" rank pays MaxMoney whole)
    int expPerLevel;             // spirit exp per hero level
    float tention;               // tension gauge speed per second
    bool garbage() const { return letter[0] == 'E'; }
};

// The rank of draw r (0..22).
const FishRank& FishRankOfDraw(int r);

struct FishCatch {
    std::string rank;
    int length = 0;  // centimetres
    int money = 0;
    int exp = 0;
    float tention = 0;
};

// The catch of a kind (`maxLength`, `maxMoney`, `plusMoney` of its row) for a rank, with the
// length drawn from [lo, hi] by `drawLength` (called only for ranks with a length).
template <class DrawLength>
FishCatch MakeFishCatch(const FishRank& rank, int maxLength, int maxMoney, int plusMoney, int currentLevel,
                        DrawLength drawLength) {
    FishCatch c;
    c.rank = rank.letter;
    c.exp = currentLevel * rank.expPerLevel;
    c.tention = rank.tention;
    const float longest = static_cast<float>(maxLength);
    c.money = rank.moneyFactor >= 1
                  ? maxMoney + plusMoney
                  : plusMoney + static_cast<int>(static_cast<float>(maxMoney) * rank.moneyFactor);
    if (!rank.garbage())
        c.length = static_cast<int>(drawLength(longest * rank.minLength, longest * rank.maxLength));
    return c;
}

// A stored record length read leniently: a text that is not a whole number counts as 0.
int RecordLengthOf(const std::string& text);

}  // namespace vrpg
