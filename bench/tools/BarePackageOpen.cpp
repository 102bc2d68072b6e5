// The whole-process floor of opening a package: reads the file at once and runs the bare pass of
// libzip and expat over its parts (BareFloor.h), nothing else. scripts/open-cost counts its
// instructions against pagehost's open of the same package.
#include <cstdio>
#include <fstream>
#include <vector>

#include "../BareFloor.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s PACKAGE.idml\n", argv[0]);
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary | std::ios::ate);
    const std::streamoff size = in ? static_cast<std::streamoff>(in.tellg()) : 0;
    std::vector<uint8> bytes(size > 0 ? static_cast<size_t>(size) : 0);
    in.seekg(0);
    if (bytes.empty() || !in.read(reinterpret_cast<char*>(bytes.data()), size)) {
        std::fprintf(stderr, "%s: cannot be read\n", argv[1]);
        return 1;
    }
    const size_t parts = bench::BarePass(bytes);
    if (parts == 0) {
        std::fprintf(stderr, "%s: the bare pass could not read it\n", argv[1]);
        return 1;
    }
    std::printf("%zu parts\n", parts);
    return 0;
}
