#pragma once
// A picture: a sprite by name, tinted by the colour (alpha included). A filled image shows
// only the fill amount of itself (gauges).
#include <string>

#include "engine/ui/graphic.h"

namespace vrpg {

enum class ImageType { Simple, Sliced, Tiled, Filled };

class Image : public Graphic {
    VRPG_COMPONENT(Image)

    std::string sprite;  // empty: no picture, a plain coloured rectangle
    ImageType type = ImageType::Simple;

    float fillAmount() const { return fillAmount_; }
    // Clamped to 0..1.
    void SetFillAmount(float amount);

  private:
    float fillAmount_ = 1;
};

}  // namespace vrpg
