#pragma once
// The name plate over an enemy-side fighter (and the ranked battle's own units): element
// icon, "Lv<level> <name>" and an HP gauge.
#include <array>
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace vrpg {

class Image;
class Text;
class PlayerBaseData;

class EnemyHUD : public Component {
    VRPG_COMPONENT(EnemyHUD)

    bool isNoneName = false;  // shows description `descriptionIndex` instead of level and name
    int descriptionIndex = 0;
    Ref<Image> baseImage;  // the element icon
    // Sprites: [0] element 2, [1] element 1, [2] element 3.
    std::array<std::string, 3> propertyImages;
    Ref<Image> hpGauge;
    Ref<Text> nameText;
    Ref<PlayerBaseData> pdata;

    void HUDUpdateView(int propertyType, int level, const std::string& enemyName);
    void HpGaugeUpdateView(int maxHp, int minHp);
};

}  // namespace vrpg
