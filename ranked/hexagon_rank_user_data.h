#pragma once
// One row object of the ranking window: the class name of its place, and the level, name,
// points and armour icon the ranking manager writes into it.
#include <array>

#include "core/state/player_base_data.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace vrpg {

class Image;
class Text;

class HexagonRankUserData : public Component {
    VRPG_COMPONENT(HexagonRankUserData)

    int classNameIndex = 0;
    std::array<Ref<Text>, 3> userTexts;  // level, name, points
    Ref<Text> classText;
    Ref<Image> userEquipBaseImage;
    Ref<PlayerBaseData> pdata;

    void Start() override;
};

}  // namespace vrpg
