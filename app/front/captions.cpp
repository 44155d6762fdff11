/*
 * Turns scene objects, buttons, gauges and English texts into words in the player's language,
 * falling back step by step from names the player typed, through content table rows, to fixed
 * words. The constructor settles the language and looks up the player state and tables once, and
 * the lookups then read only those. Game objects and rows are matched by their English text
 * through one index shared by all instances and rebuilt when a different table set is passed in. A
 * lookup that finds nothing ends in a general word or the unchanged text, so an object's name is
 * not used as its caption.
 */
#include "app/front/captions.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <unordered_map>

#include "app/front/front_words.h"
#include "content/tables/row_ids.h"
#include "core/scene/tags.h"
#include "core/state/player_base_data.h"
#include "core/tables/content_tables.h"
#include "engine/app/application.h"
#include "engine/core/engine.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/text.h"
#include "village/opening/guidance_text.h"
#include "village/villagers/npc_fsm.h"

namespace vrpg {

namespace {

template <class Row>
const std::string& Column(const Row& row, int language, const std::string Row::*ko,
                          const std::string Row::*en, const std::string Row::*ja) {
    // Codes other than 1 and 3 read the English column, so an unexpected code still gives a text.
    return language == 1 ? row.*ko : language == 3 ? row.*ja : row.*en;
}

// The rows of the name and description tables by their English text, built once per tables.
struct EnglishIndex {
    // Null until the first build, so the first call cannot mistake the empty index for a finished
    // one.
    const DataTables* tables = nullptr;
    // The values are row numbers, not texts, so one index serves all three languages.
    std::unordered_map<std::string, int> description, npc, enemy;
    // Per language, the words of the descriptions written wholly in Latin letters ("Lv").
    std::array<std::vector<std::string>, 3> latin;
};
// The tables are recognised by address alone: rows changed in place after the first call are not
// picked up. The returned reference points at the shared index, whose contents are replaced when
// another table set is passed.
const EnglishIndex& IndexOf(const DataTables& tables) {
    static EnglishIndex index;
    if (index.tables == &tables) return index;
    // Cleared before refilling, since emplace would otherwise keep row numbers that belong to the
    // previous tables.
    index = {};
    index.tables = &tables;
    // emplace ignores a key that is already there, so when several rows share an English text the
    // lowest row wins.
    for (int i = 0; i < tables.descriptionData.RowCount(); ++i)
        index.description.emplace(tables.descriptionData.Row(i).desEng, i);
    for (int i = 0; i < tables.descriptionData.RowCount(); ++i) {
        const DescriptionList::Param& row = tables.descriptionData.Row(i);
        // Korean, English, Japanese: the order of the language codes less one, which LatinWords
        // relies on when it picks a list.
        const std::string* own[] = {&row.desKor, &row.desEng, &row.desJap};
        for (size_t language = 0; language < 3; ++language)
            if (std::all_of(own[language]->begin(), own[language]->end(),
                            [](char c) { return (c & 0x80) == 0; }))
                for (std::string& w : LatinWordsOf(*own[language]))
                    index.latin[language].push_back(std::move(w));
    }
    for (int i = 0; i < tables.npcData.RowCount(); ++i)
        index.npc.emplace(tables.npcData.Row(i).NpcNameEng, i);
    for (int i = 0; i < tables.enemyNameData.RowCount(); ++i)
        index.enemy.emplace(tables.enemyNameData.Row(i).EnemyNameEng, i);
    return index;
}

// Tables of these are searched from the top and the first match wins, so the order of entries
// matters when one object name contains two of the names.
struct GaugeWords {
    std::string_view name;
    const char* ko;
    const char* en;
    const char* ja;
};
// What each gauge of the game measures, by the start of its object's name.
constexpr GaugeWords kGauges[] = {
    {"HpGauge", "HP", "HP", "HP"},
    {"LevelGauge", "경험치", "EXP", "経験値"},
    {"WeightGauge", "운반 무게", "Carried weight", "運搬重量"},
    {"FoodGauge", "음식 시간", "Food time", "食事時間"},
    {"QuestGauge", "퀘스트", "Quest", "クエスト"},
    {"QuestResultGauge", "퀘스트", "Quest", "クエスト"},
    {"ProgressGauge", "진행", "Progress", "進行"},
    {"goVillageGauge", "마을로", "To the village", "村へ"},
    {"BuildingGauge", "건설", "Building", "建設"},
    {"SpeedGauge", "속도", "Speed", "速さ"},
    {"PowerGauge", "힘", "Power", "力"},
    {"StunGauge", "기절", "Stun", "気絶"},
    {"AdsGauge", "광고", "Ad", "広告"},
    {"StageEndGauge", "스테이지 끝", "Stage end", "ステージ終了"},
    {"RaidAlarmGauge", "습격", "Raid", "襲撃"},
    {"CastleHpBar", "성 HP", "Castle HP", "城HP"},
    {"CastleLevelBar", "성 레벨", "Castle level", "城レベル"},
    {"DogLevelBar", "개 레벨", "Dog level", "犬レベル"},
    {"LaraLevelBar", "상점 레벨", "Shop level", "ショップレベル"},
    {"Magicmon", "매직몬", "Magicmon", "マジモン"},
    {"Golem", "골렘", "Golem", "ゴーレム"},
    {"Special", "필살기", "Special", "必殺技"},
    {"Defence", "방어", "Defence", "防御"},
    {"Shield", "방패", "Shield", "盾"},
    // The stage's potion buttons: their stock and the time until the next use.
    {"RecoveryPotion", "회복 물약", "Recovery Potion", "回復ポーション"},
    {"HealingPotion", "치유 물약", "Healing Potion", "治癒ポーション"},
    {"AttackPotion", "공격 물약", "Attack Potion", "攻撃ポーション"},
};
// The pictures of buttons without a caption, by the English text of the content row that
// names what they show.
struct PictureWords {
    // Compared with the whole sprite name, unlike the gauge names, which may match a part. The
    // English text must equal a description row's exactly to be translated; otherwise it is shown
    // in English.
    std::string_view sprite;
    const char* english;
};
constexpr PictureWords kPictures[] = {
    {"RecoveryPotion", "Recovery Potion"},
    {"HealingPotion", "Healing Potion"},
    {"AttackPotion", "Attack Potion"},
    {"Accept", "Accept Quest"},
    {"Worrior", "Warrior"},
    {"Archer", "Archer"},
    {"Bomber", "Bomber"},
    {"Ogre", "Ogre"},
    {"Wizard", "Wizard"},
    {"Empty", "Empty"},
    {"EntryTicket", "Entry Ticket"},
};

// Words the game writes in Latin letters in every language: the ranked class bonus
// ("EXP + 10%") and the default ranking rows ("User0").
constexpr const char* kSameInEveryLanguage[] = {"EXP", "User"};

const char* GaugeWord(const GaugeWords& w, int language) {
    return language == 1 ? w.ko : language == 3 ? w.ja : w.en;
}

}  // namespace

// A saved choice of 1 to 3 wins, then the system's language, and with neither the code stays 2,
// English. The player and table pointers are borrowed, so an instance must not outlive what they
// point to.
Captions::Captions(Engine& engine) {
    if (GameObject* state = engine.FindWithTag(kDataManagerTag))
        player_ = state->GetComponent<PlayerBaseData>();
    if (player_ && player_->selectLanguage >= 1 && player_->selectLanguage <= 3) {
        language_ = player_->selectLanguage;
    } else if (const Application* app = engine.FindService<Application>()) {
        language_ = LanguageCodeFor(app->systemLanguage());
    }
    // Tables that are not loaded yet leave the pointer null, and every lookup then does without
    // content rows.
    if (ContentTables* content = engine.FindService<ContentTables>(); content && content->loaded())
        tables_ = &content->tables();
}

std::string Captions::Of(const GameObject& object, MapKind kind) const {
    switch (kind) {
        case MapKind::Villager: {
            // The name the player gave the dog comes before any table row; while it is empty the
            // dog is looked up like other villagers.
            if (object.CompareTag("Dog") && player_ && !player_->dogName.empty()) return player_->dogName;
            // The villager's id is itself the row number, so it must lie within the name table.
            if (const auto* villager = object.GetComponent<NPCFSM>(); villager && tables_)
                return Column(tables_->npcData.Row(villager->npcID), language_,
                              &NpcNameList::Param::NpcNameKor, &NpcNameList::Param::NpcNameEng,
                              &NpcNameList::Param::NpcNameJap);
            if (tables_) {
                // Objects without the villager component are found by object name, which must
                // equal the English name in full.
                const EnglishIndex& index = IndexOf(*tables_);
                if (auto it = index.npc.find(object.name()); it != index.npc.end())
                    return Column(tables_->npcData.Row(it->second), language_,
                                  &NpcNameList::Param::NpcNameKor, &NpcNameList::Param::NpcNameEng,
                                  &NpcNameList::Param::NpcNameJap);
            }
            return Word(FrontWord::LegendVillager, language_);
        }
        case MapKind::Enemy:
            if (tables_) {
                const EnglishIndex& index = IndexOf(*tables_);
                if (auto it = index.enemy.find(object.name()); it != index.enemy.end())
                    return Column(tables_->enemyNameData.Row(it->second), language_,
                                  &EnemyNameList::Param::EnemyNameKor, &EnemyNameList::Param::EnemyNameEng,
                                  &EnemyNameList::Param::EnemyNameJap);
            }
            return Word(FrontWord::LegendEnemy, language_);
        case MapKind::Hero:
            return Word(FrontWord::LegendYou, language_);
        case MapKind::Ally:
            return Word(FrontWord::LegendAlly, language_);
        case MapKind::Item:
            return Word(FrontWord::LegendPickUp, language_);
        case MapKind::GateOpen:
            return Word(FrontWord::LegendGateOpen, language_);
        case MapKind::GateClosed:
            return Word(FrontWord::LegendGateClosed, language_);
        case MapKind::Sign:
            return Word(FrontWord::LegendSign, language_);
        case MapKind::House:
            return Word(FrontWord::LegendHouse, language_);
        case MapKind::QuestPoint:
            return Word(FrontWord::LegendQuestPoint, language_);
        case MapKind::Guide:
            // The marker's own title, as the game writes it over the place.
            if (const auto* guide = object.GetComponent<GuidanceText>();
                guide && guide->guideText[0] && !guide->guideText[0]->text.empty())
                return StripRichText(guide->guideText[0]->text);
            return Word(FrontWord::LegendGuide, language_);
        // Places have no lookup of their own and take the general word after the switch.
        case MapKind::Place:
            break;
    }
    return Word(FrontWord::LegendPlace, language_);
}

// Anything but A to Z in either case ends a word, digits and bytes of other scripts included:
// "Lv3Up" gives "Lv" and "Up".
std::vector<std::string> LatinWordsOf(const std::string& text) {
    std::vector<std::string> out;
    std::string word;
    for (char c : text) {
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) {
            word += c;
        } else if (!word.empty()) {
            out.push_back(std::move(word));
            // A moved-from string has unspecified contents, so it is cleared before the next word
            // is gathered.
            word.clear();
        }
    }
    // A word that runs to the end of the text meets no separator and is added here.
    if (!word.empty()) out.push_back(std::move(word));
    return out;
}

// The result must stay sorted, because EnglishLeftovers looks words up in it by binary search.
std::vector<std::string> Captions::LatinWords() const {
    std::vector<std::string> out;
    // Codes 1 to 3 become list positions 0 to 2, so the language code must stay in that range.
    if (tables_) out = IndexOf(*tables_).latin[static_cast<size_t>(language_ - 1)];
    for (const GaugeWords& g : kGauges)
        for (std::string& w : LatinWordsOf(GaugeWord(g, language_))) out.push_back(std::move(w));
    for (const char* w : kSameInEveryLanguage) out.emplace_back(w);
    // Typed names are split like other texts, since the check that uses this list compares single
    // words.
    if (player_)
        for (const std::string* name : {&player_->playerName, &player_->dogName, &player_->villageName})
            for (std::string& w : LatinWordsOf(*name)) out.push_back(std::move(w));
    // Sorting comes first because unique removes only neighbouring duplicates.
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

// At least one digit is required, so an empty text or "--" is not a number, and any character
// outside the listed signs, as in "x3", rules the text out.
bool IsBareNumber(const std::string& text) {
    bool digit = false;
    for (char c : text) {
        if (c >= '0' && c <= '9') {
            digit = true;
        } else if (c != ' ' && c != '/' && c != '-' && c != '+' && c != ',' && c != '.' && c != ':' &&
                   c != '%') {
            return false;
        }
    }
    return digit;
}

namespace {
// The number N of a button named PREFIX + N + "Button", else 0.
int NumberedButton(const std::string& name, std::string_view prefix) {
    // For "Outfit12Button" and the prefix "Outfit", 14 characters less 6 and 6 leave the two
    // digits "12"; "OutfitButton" leaves none and gives 0.
    if (!name.starts_with(prefix) || !name.ends_with("Button")) return 0;
    const std::string digits = name.substr(prefix.size(), name.size() - prefix.size() - 6);
    // The limit of two digits also keeps stoi from overflowing.
    if (digits.empty() || digits.size() > 2 || !std::all_of(digits.begin(), digits.end(), ::isdigit))
        return 0;
    return std::stoi(digits);
}
}  // namespace

// The sources run from most to least specific: a caption with words, the picture, a numbered
// content row, then a gauge word. A bare number is kept behind the gauge word, so a name
// containing "RecoveryPotion" with the label "3" reads "Recovery Potion 3" in English.
std::string Captions::OfButton(const std::string& name, const std::string& label,
                               const std::string& picture) const {
    if (!label.empty() && !IsBareNumber(label)) return label;
    for (const PictureWords& p : kPictures)
        if (p.sprite == picture) return InLanguage(p.english);
    // The smithy's and the magicmon shop's picture buttons, one per outfit or magicmon: by
    // its name in the content, shown or still locked.
    if (tables_ && label.empty()) {
        // The number in the name is the row itself, so "Outfit3Button" reads row 3. Zero means no
        // match, and a number past the last row falls through to the later steps.
        if (int n = NumberedButton(name, "Outfit"); n > 0 && n < tables_->smithyData.RowCount())
            return Column(tables_->smithyData.Row(n), language_, &SmithyNameList::Param::ArmorNameKor,
                          &SmithyNameList::Param::ArmorNameEng, &SmithyNameList::Param::ArmorNameJap);
        // Magicmon names sit in the description table at a fixed base plus the button's number,
        // hence the bound on the sum.
        if (int n = NumberedButton(name, "Magicmon");
            n > 0 && desc::kMagicmonNameBase + n < tables_->descriptionData.RowCount())
            return Column(tables_->descriptionData.Row(desc::kMagicmonNameBase + n), language_,
                          &DescriptionList::Param::desKor, &DescriptionList::Param::desEng,
                          &DescriptionList::Param::desJap);
    }
    // The stage's skill buttons are pictures named after what they do.
    for (const GaugeWords& g : kGauges)
        if (name.find(g.name) != std::string::npos)
            return label.empty() ? GaugeWord(g, language_)
                                 : std::string(GaugeWord(g, language_)) + " " + label;
    // A bare number that nothing explains is shown alone. ButtonsWithoutCaption recognises the
    // general word by comparing captions with it, so both must use the same word.
    return label.empty() ? Word(FrontWord::Button, language_) : label;
}

// Matches at the start of the name are tried over the whole table before matches inside it. A name
// like "GolemHpGauge" therefore reads as the golem's, although the "HpGauge" entry stands earlier
// in the table and is also contained in it.
std::string Captions::OfGauge(const std::string& name) const {
    for (const GaugeWords& g : kGauges)
        if (name.compare(0, g.name.size(), g.name) == 0) return GaugeWord(g, language_);
    // The party's gauges on a stage are named after the fighter: "GolemGauge".
    for (const GaugeWords& g : kGauges)
        if (name.find(g.name) != std::string::npos) return GaugeWord(g, language_);
    return Word(FrontWord::Gauge, language_);
}

// Only a whole text that equals a description's English exactly is translated; a text with a
// number filled in, or in different case, comes back unchanged. English needs no lookup, and
// without tables none is possible.
std::string Captions::InLanguage(const std::string& text) const {
    if (language_ == 2 || !tables_ || text.empty()) return text;
    const EnglishIndex& index = IndexOf(*tables_);
    auto it = index.description.find(text);
    if (it == index.description.end()) return text;
    return Column(tables_->descriptionData.Row(it->second), language_, &DescriptionList::Param::desKor,
                  &DescriptionList::Param::desEng, &DescriptionList::Param::desJap);
}

}  // namespace vrpg
