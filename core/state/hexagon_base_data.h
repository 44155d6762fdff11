#pragma once
// The live ranked-mode state as a component of the state object; its first ten fields are
// saved in the hexagon file.
#include "core/state/hexagon_state.h"
#include "engine/core/component.h"

namespace vrpg {

class HexagonBaseData : public Component, public HexagonState {
    VRPG_COMPONENT(HexagonBaseData)

    // The ranked mode's defaults (the first-start flag is left alone), then the hexagon
    // file is written.
    void HexagonDataInitialize();
    void HexagonDataSave();
    // Reads the hexagon file into the ten saved fields; a missing or unreadable file
    // changes nothing.
    void HexagonDataLoad();
};

}  // namespace vrpg
