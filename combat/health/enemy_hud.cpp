/*
 * Writes an enemy's plate from values handed in by its health record. HUDUpdateView sets the icon
 * and the name line, and HpGaugeUpdateView is called again whenever the HP changes. Neither keeps
 * a copy of level or HP, so the plate shows the last values it was given.
 */
#include "combat/health/enemy_hud.h"

#include "combat/health/gauge_fill.h"
#include "core/scene/tags.h"
#include "core/state/player_base_data.h"
#include "engine/core/engine.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace vrpg {

void EnemyHUD::HUDUpdateView(int propertyType, int level, const std::string& enemyName) {
    if (GameObject* state = FindWithTag(kDataManagerTag)) pdata = state->GetComponent<PlayerBaseData>();
    // This mode hides the icon and ignores all three arguments; the text comes from the
    // description table.
    if (isNoneName) {
        if (baseImage) baseImage->gameObject().SetActive(false);
        if (nameText && pdata) nameText->text = pdata->GetDescription(descriptionIndex);
        return;
    }
    if (baseImage) {
        switch (propertyType) {
            case 1:
                // Elements 1 and 2 are swapped in the sprite array, so the index cannot be
                // computed as the element minus 1.
                baseImage->sprite = propertyImages[1];
                break;
            case 2:
                baseImage->sprite = propertyImages[0];
                break;
            case 3:
                baseImage->sprite = propertyImages[2];
                break;
            default:
                break;  // no element: the template's icon stays
        }
    }
    if (nameText) nameText->text = "Lv" + std::to_string(level) + " " + enemyName;
}

void EnemyHUD::HpGaugeUpdateView(int maxHp, int minHp) {
    if (hpGauge) hpGauge->SetFillAmount(GaugeFill(static_cast<float>(minHp), static_cast<float>(maxHp)));
}

}  // namespace vrpg
