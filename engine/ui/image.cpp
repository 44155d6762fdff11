/*
 * Passes the fill amount through ClampUnit before storing it.
 */
#include "engine/ui/image.h"

#include "engine/ui/unit_interval.h"

namespace vrpg {

void Image::SetFillAmount(float amount) { fillAmount_ = ClampUnit(amount); }

}  // namespace vrpg
