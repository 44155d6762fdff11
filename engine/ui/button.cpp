/*
 * Runs the click handlers only after the usability check passes.
 */
#include "engine/ui/button.h"

namespace vrpg {

bool Button::Press() {
    if (!IsUsable()) return false;
    onClick.Invoke();
    return true;
}

}  // namespace vrpg
