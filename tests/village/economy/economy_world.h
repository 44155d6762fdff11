#pragma once
// The test village with its economy: the currency display carries the event window root and
// both window templates, as the village scene gives them, and every scene the raid alarm may
// load is a bare scene here, so a load can be read back by name.
#include <string>

#include "tests/facilities/facility_world.h"

namespace vrpg {
class EventWindow02UIView;
class EventWindowUIView;
namespace testing {

class EconomyWorld : public FacilityWorld {
  protected:
    EconomyWorld();

    GameObject* OpenWindow() const;
    EventWindowUIView* Message() const;
    EventWindow02UIView* Alarm() const;
    // The open window's text, or "(none)".
    std::string WindowText() const;
    // Steps until the open message window has closed itself (a little over 3 s).
    void LetMessageClose();
    // Destroys the open window at once, as a newer event would (a money message moves its gold).
    void ClearWindows();

    GameObject* eventRoot = nullptr;
};

}  // namespace testing
}  // namespace vrpg
