#pragma once
// The large document the scale benchmarks share, written as fixture text: one page a spread,
// items on every page, one story threaded through a two-column text frame on every page, in
// three paragraph and three character styles with runs every few words, filled with nine
// swatches. pagehost_large_document writes it for a person to open (scripts/large-document).
#include <string>

namespace bench {

struct LargeDocumentOptions {
    int pages = 1000;
    /// Page items a page, the text frame included.
    int itemsPerPage = 20;
    /// Characters of the story a page.
    int charsPerPage = 3000;
    /// Fractions ("3/4") in the whole story, spread evenly; none by default.
    int fractions = 0;
};

/// The document as fixture text (docs/fixture-format.md).
std::string LargeDocumentFixture(const LargeDocumentOptions& options);

}  // namespace bench
