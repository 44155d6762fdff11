#pragma once
// What every facility screen's build shares: the screen's own object (outside the canvas,
// so it keeps polling while its window is hidden), its window on the hub with a close
// button, its caution window with the one text and a close button, and, for screens with a
// job, the block window over the screen with the job gauge in it.
//
//   FacilityFrame f = StartFacilityFrame(hub, "golem", money, true);
//   Manager_Golem& golem = f.AddScreen<Manager_Golem>();
//   ... the screen's own buttons and texts on *f.window ...
//   f.Finish();   // block window over them, windows linked, the screen wakes
#include <string>

#include "engine/core/game_object.h"
#include "engine/math/vector.h"

namespace vrpg {

class Button;
class FacilityScreen;
class Image;
class MoneyUIAnimation;
class Text;

struct FacilityFrame {
    GameObject* holder = nullptr;   // carries the screen component; asleep until Finish
    GameObject* window = nullptr;   // "<stem>Window", hidden
    GameObject* caution = nullptr;  // "<stem>CautionWindow", hidden
    Text* cautionText = nullptr;
    GameObject* block = nullptr;  // "<stem>BlockWindow" over the window, hidden; made by Finish
    Image* gauge = nullptr;       // the job gauge in the block window, empty
    MoneyUIAnimation* money = nullptr;
    FacilityScreen* screen = nullptr;
    std::string stem;
    bool withJob = false;

    template <class T>
    T& AddScreen() {
        T& s = holder->AddComponent<T>();
        screen = &s;
        return s;
    }
    // Lays the block window over everything on the window but its close button, links the
    // shared windows and the currency display, and wakes the screen.
    void Finish();
};

FacilityFrame StartFacilityFrame(GameObject& hub, const std::string& stem, MoneyUIAnimation& money,
                                 bool withJob);

// Pieces the screens' builds place on their windows (positions on the 1280x720 screen).
Text& ScreenLabel(GameObject& parent, const std::string& name, Vector2 at, Vector2 size = {360, 32});
Button& ScreenButton(GameObject& parent, const std::string& name, Vector2 at, Vector2 size = {200, 56});

}  // namespace vrpg
