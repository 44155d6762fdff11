#include <cstdio>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "core/state/save_tool.h"

int main(int argc, char** argv) {
    if (argc >= 2 && std::string_view(argv[1]) == "save") {
        std::vector<std::string> args(argv + 2, argv + argc);
        return vrpg::RunSaveTool(args, std::cout, std::cerr);
    }
    std::puts("village-rpg: the village-and-adventure role-playing game (front end not built yet)");
    return 0;
}
