/*
 * Strips markup for reading when the component's own rich-text switch is on.
 */
#include "engine/ui/text.h"

#include "engine/ui/rich_text.h"

namespace vrpg {

std::string Text::plainText() const { return supportRichText ? StripRichText(text) : text; }
std::string TextMesh::plainText() const { return richText ? StripRichText(text) : text; }

}  // namespace vrpg
