/*
 * Picks the current cell from the game clock alone, so sheets with equal settings run in step.
 */
#include "core/scene/animation_sprite_sheet.h"

#include "engine/core/engine.h"
#include "engine/math/mathf.h"
#include "engine/render/renderer.h"

namespace vrpg {

void AnimationSpriteSheet::Update() {
    if (colCount <= 0 || rowCount <= 0 || totalCells <= 0) return;  // a sheet without cells
    Renderer* r = GetComponent<Renderer>();
    Material* m = r ? r->material() : nullptr;
    if (!m) return;
    // With the defaults, 0.21 s * 24 gives cell 5, which is column 1, row 1.
    int cell = Mathf::Truncate(Time::time() * static_cast<float>(fps)) % totalCells;
    int column = cell % colCount;
    int row = cell / colCount;
    float cols = static_cast<float>(colCount), rows = static_cast<float>(rowCount);
    m->SetTextureScale("_MainTex", {1 / cols, 1 / rows});
    // The vertical offset counts from the bottom: cell 5 gets (0.25, 1 - 0.5 - 0.5 = 0).
    m->SetTextureOffset("_MainTex", {static_cast<float>(column + colNumber) / cols,
                                     1 - 1 / rows - static_cast<float>(row + rowNumber) / rows});
}

}  // namespace vrpg
