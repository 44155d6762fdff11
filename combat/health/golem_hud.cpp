/*
 * Writes the golem's level, name and HP to whichever widgets are assigned, and skips the others.
 */
#include "combat/health/golem_hud.h"

#include "combat/health/gauge_fill.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace vrpg {

void GolemHUD::HUDUpdateView(int level, const std::string& enemyName) {
    if (nameText) nameText->text = "Lv" + std::to_string(level) + " " + enemyName;
}

void GolemHUD::HpGaugeUpdateView(int maxHp, int minHp) {
    if (hpGauge) hpGauge->SetFillAmount(GaugeFill(static_cast<float>(minHp), static_cast<float>(maxHp)));
    // A maximum of 0 empties the gauge, but the text still prints both numbers as given.
    if (hpText) hpText->text = std::to_string(minHp) + "/" + std::to_string(maxHp);
}

}  // namespace vrpg
