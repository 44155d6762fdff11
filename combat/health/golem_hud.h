#pragma once
// The golem's name plate: "Lv<level> <name>", an HP gauge and "<hp>/<max>".
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace vrpg {

class Image;
class Text;

class GolemHUD : public Component {
    VRPG_COMPONENT(GolemHUD)

    Ref<Image> hpGauge;
    Ref<Text> nameText;
    Ref<Text> hpText;

    void HUDUpdateView(int level, const std::string& enemyName);
    void HpGaugeUpdateView(int maxHp, int minHp);
};

}  // namespace vrpg
