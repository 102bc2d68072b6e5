// Writes the benchmarks' large document as a fixture: pagehost_large_document PAGES FILE.yaml
// [FRACTIONS]. scripts/large-document also saves it as a document file.
#include <cstdlib>
#include <fstream>
#include <iostream>

#include "../LargeDocument.h"

int main(int argc, char** argv) {
    if (argc < 3 || argc > 4 || std::atoi(argv[1]) < 1) {
        std::cerr << "usage: pagehost_large_document PAGES FILE.yaml [FRACTIONS]\n";
        return 2;
    }
    bench::LargeDocumentOptions options;
    options.pages = std::atoi(argv[1]);
    if (argc == 4) options.fractions = std::atoi(argv[3]);
    std::ofstream out(argv[2], std::ios::binary);
    out << bench::LargeDocumentFixture(options);
    out.close();
    if (!out) {
        std::cerr << argv[2] << ": cannot be written\n";
        return 1;
    }
    return 0;
}
