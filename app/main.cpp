#include <cstdio>
#include <string_view>

int main(int argc, char** argv) {
    (void)argc;
    (void)argv;
    std::puts("village-rpg: the village-and-adventure role-playing game (front end not built yet)");
    return 0;
}
