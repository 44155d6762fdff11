#pragma once
// UI text. The string keeps its rich-text markup as written; plainText() is what a player
// reads. TextMesh is the same for text placed in the 3D world (damage numbers).
#include <string>

#include "engine/math/color.h"
#include "engine/ui/graphic.h"

namespace vrpg {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

class Text : public Graphic {
    VRPG_COMPONENT(Text)

    std::string text;
    int fontSize = 14;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool supportRichText = true;

    // The text without markup (as written when rich text is off).
    std::string plainText() const;
};

class TextMesh : public Component {
    VRPG_COMPONENT(TextMesh)

    std::string text;
    Color color = Color::white();
    int fontSize = 0;  // 0: the font's own size
    float characterSize = 1;
    TextAnchor anchor = TextAnchor::UpperLeft;
    bool richText = true;

    std::string plainText() const;
};

}  // namespace vrpg
