#include "ranked/hexagon_info.h"

#include "core/state/data_manager.h"
#include "engine/ui/text.h"
#include "village/opening/scene_links.h"
#include "village/opening/set_shown.h"

namespace vrpg {

namespace {
constexpr int kWinPoints = 404, kLossPoints = 405, kClassBonus = 403, kClassByRanking = 402;
constexpr int kGold = 453;

void Write(const Ref<Text>& text, const std::string& value) {
    if (Text* t = text.get()) t->text = value;
}
}  // namespace

void hexagonInfo::Start() {
    pdata = FindOnTag<PlayerBaseData>(kDataManagerTag, "hexagonInfo");
    UiUpdateView();
}

void hexagonInfo::UiUpdateView() {
    SetShown(infoWindow, false);
    const PlayerBaseData* p = pdata.get();
    if (!p) return;
    Write(pointText[0], p->GetDescription(kWinPoints));
    Write(pointText[1], p->GetDescription(kLossPoints));
    Write(infoText[0], p->GetDescription(kClassBonus));
    Write(infoText[1], p->GetDescription(kClassByRanking));
    const std::string gold = p->GetDescription(kGold);
    for (int i = 0; i < kRankingClasses; ++i) {
        const auto k = static_cast<size_t>(i);
        Write(classText[k], p->GethaxagonClassName(i));
        Write(classGoldText[k], gold + " + " + std::to_string(maxBunusGold - 20 * i) + "%");
        Write(classExpText[k], "EXP + " + std::to_string(maxBonusExp - 10 * i) + "%");
    }
    // The lowest class earns a bonus of its own rather than the next step down.
    Write(classGoldText[kRankingClasses - 1], gold + " + 10%");
    Write(classExpText[kRankingClasses - 1], "EXP + 5%");
}

void hexagonInfo::ButtonEvent_OpenInfoWindow() { SetShown(infoWindow, true); }

void hexagonInfo::ButtonEvent_CloseInfoWindow() { SetShown(infoWindow, false); }

}  // namespace vrpg
