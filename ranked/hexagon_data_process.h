#pragma once
// The ranked lobby's opponent list: downloaded once per lobby visit and written row by row
// over the rows the scene gave it, then handed to the ranking calculation, which runs
// whether or not the download worked. The list never grows or shrinks: a reply with more
// rows than it holds has the excess ignored.
#include <string>
#include <string_view>
#include <vector>

#include "core/scene/method_names.h"
#include "core/state/player_base_data.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "ranked/hexagon_user_data.h"

namespace vrpg {

class HexagonRankingManager;

class HexagonDataProcess : public Component {
    VRPG_COMPONENT(HexagonDataProcess)
    static void RegisterMethods(MethodTable& t) {
        t.Add(method::kLoadSeverData, &HexagonDataProcess::LoadSeverData);
    }

    Ref<HexagonRankingManager> hManager;
    std::vector<std::string> webData;
    // Filled by the scene with its fallback rows (at least 70); the reply overwrites them.
    std::vector<HexagonUserData> userData;
    Ref<PlayerBaseData> pdata;
    // Rows of the list the last download wrote: 0 before a reply arrives and after a failed
    // request. Only these rows are the server's, so only one of them may be replaced by an
    // upload.
    int serverRowCount = 0;

    void Start() override;
    Routine LoadWebData();
    void LoadSeverData();
    void AddUserData();
    void TextSplit(const std::string& txt, int indexNum);
    static int StringToInt(std::string_view txt);
    static float StringToFloat(std::string_view txt);
};

}  // namespace vrpg
