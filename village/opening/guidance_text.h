#pragma once
// The title and information lines of a guide marker, by description index from the scene.
#include "core/state/player_base_data.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace vrpg {

class Text;

class GuidanceText : public Component {
    VRPG_COMPONENT(GuidanceText)

    int titleTextNumber = 0;
    int inFoTextNumber = 0;
    // 0 the title, 1 the information.
    Ref<Text> guideText[2];
    Ref<PlayerBaseData> pdata;

    void Start() override;
    // New description indexes, written at once and kept for the marker's own start (a marker
    // first shown later in the scene starts only then).
    void SetTexts(int title, int info);

  private:
    void Redraw();
};

}  // namespace vrpg
