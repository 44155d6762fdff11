#include "app/terminal/key_help.h"

namespace vrpg {

std::string KeyHelpText() {
    return "keys while playing:\n"
           "  the key shown beside a button   press that button\n"
           "  arrows, WASD                    walk (push the joystick)\n"
           "  Tab, Shift-Tab                  go to the next or previous input field\n"
           "  Enter                           leave a field, keeping what was typed\n"
           "  Esc                             leave a field unchanged, else the phone's back key\n"
           "  Ctrl-Q, Ctrl-C, F10             quit the game (it saves, as on a phone)\n"
           "Closing the terminal, SIGTERM and SIGINT quit the same way.\n";
}

}  // namespace vrpg
