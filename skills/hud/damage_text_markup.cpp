/*
 * Picks one of four prefixes; the size tag closes inside the prefix, so only the word is enlarged,
 * while the colour runs on over the number.
 */
#include "skills/hud/damage_text_markup.h"

namespace vrpg {

std::string DamageTextMarkup(bool isPlayer, bool isCritical, int damage) {
    const char* prefix;
    if (isPlayer)
        prefix = isCritical ? "<color=#FFFFFF><size=40>CRITICAL </size>" : "<color=#FFFFFF>";
    else
        prefix = isCritical ? "<color=#FA6501><size=40>CRITICAL </size>" : "<color=#E25047>";
    return prefix + std::to_string(damage) + "</color>";
}

}  // namespace vrpg
