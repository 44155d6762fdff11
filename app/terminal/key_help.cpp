/*
 * Supplies the terminal's key list as one fixed string, ready to print as it stands.
 */
#include "app/terminal/key_help.h"

namespace vrpg {

std::string KeyHelpText() {
    // The compiler joins these adjacent literals, so only a \n ends a printed row: the row for n,
    // N spans two literals and still prints as one line. Descriptions start 34 characters in, so a
    // longer key name needs fewer blanks after it to keep the column straight.
    return "keys while playing:\n"
           "  the key shown beside a button   press that button\n"
           "  arrows, WASD                    walk, one short step a press (hold to keep walking)\n"
           "  n, N                            choose where to go: the next or previous place, villager or "
           "enemy near\n"
           "  g                               walk there\n"
           "  Tab, Shift-Tab                  go to the next or previous input field\n"
           "  Enter                           leave a field, keeping what was typed\n"
           "  PgUp, PgDn                      page through a window taller than the terminal\n"
           "  Esc                             leave a field unchanged, else the phone's back key\n"
           "  ?, F1                           the help screen: the keys and what this screen offers\n"
           "  F2                              the developer view (object names beside captions)\n"
           "  Ctrl-Q, Ctrl-C, F10             quit the game (it saves, as on a phone)\n"
           "Closing the terminal, SIGTERM and SIGINT quit the same way.\n"
           "Log lines go to village-rpg.log in the data folder. NO_COLOR=1 draws without colours.\n";
}

}  // namespace vrpg
