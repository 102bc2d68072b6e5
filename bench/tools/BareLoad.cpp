// Loads every plug-in library of a folder with the dynamic linker and exits: what start-up
// would cost if the host did nothing but map the suite.
#include <dlfcn.h>

#include <cstdio>
#include <filesystem>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s PLUGINS-FOLDER\n", argv[0]);
        return 2;
    }
    int failed = 0;
    for (const auto& entry : std::filesystem::directory_iterator(argv[1])) {
        if (entry.path().extension() != ".so") continue;
        if (!dlopen(entry.path().c_str(), RTLD_NOW | RTLD_LOCAL)) {
            std::fprintf(stderr, "%s\n", dlerror());
            ++failed;
        }
    }
    return failed == 0 ? 0 : 1;
}
