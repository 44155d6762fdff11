#pragma once
// What the front end calls a thing on the screen, in the player's language: a villager by
// their name, a button without a caption, a gauge by what it measures, and the fixed words a
// screen writes in English where the content has them in every language. Object names never
// stand in for a caption.
#include <string>
#include <vector>

#include "app/front/front_view.h"

namespace vrpg {

class DataTables;
class Engine;
class GameObject;
class PlayerBaseData;

// Digits and the signs between them only ("0 / 25", "-300"): a number that needs a label.
bool IsBareNumber(const std::string& text);

// The runs of Latin letters in `text` ("Lv 3" -> "Lv").
std::vector<std::string> LatinWordsOf(const std::string& text);

class Captions {
  public:
    explicit Captions(Engine& engine);

    // 1 Korean, 2 English, 3 Japanese: the player's choice, else the phone's language.
    int languageCode() const { return language_; }
    std::string Of(const GameObject& object, MapKind kind) const;
    // What a button shows: its caption, a bare number with what it counts (the magicmon
    // food), or for a picture button (`picture` the sprite it shows) a word for what it
    // shows or does.
    std::string OfButton(const std::string& name, const std::string& label,
                         const std::string& picture = {}) const;
    std::string OfGauge(const std::string& name) const;
    // A text the game writes in English where the content holds it in every language, in
    // the player's language; any other text as it is.
    std::string InLanguage(const std::string& text) const;

    // The words in Latin letters the game writes in the player's language ("HP", "Lv") and
    // the names the player typed.
    std::vector<std::string> LatinWords() const;

  private:
    const DataTables* tables_ = nullptr;
    const PlayerBaseData* player_ = nullptr;
    int language_ = 2;
};

}  // namespace vrpg
