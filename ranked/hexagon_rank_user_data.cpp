/*
 * Labels a ranking row with the class name for its classNameIndex at start; without player data
 * the label stays unchanged.
 */
#include "ranked/hexagon_rank_user_data.h"

#include "core/scene/scene_links.h"
#include "core/state/data_manager.h"
#include "engine/ui/text.h"

namespace vrpg {

void HexagonRankUserData::Start() {
    pdata = FindOnTag<PlayerBaseData>(kDataManagerTag, "HexagonRankUserData");
    if (pdata && classText) classText->text = pdata->GethaxagonClassName(classNameIndex);
}

}  // namespace vrpg
