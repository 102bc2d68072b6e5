#pragma once
// The text the composition benchmarks share: 3,000 characters a page of words of varied length,
// a paragraph every 60 to 120 words, and a run of another face or size every few words, as the
// composer's own source or as the text of a document story.
#include <string>
#include <utility>
#include <vector>

#include "Composer.h"
#include "IDataBase.h"
#include "UIDList.h"

namespace bench {

constexpr int kCharsPerPage = 3000;

/// The text of `pages` pages (paragraphs end with U+000D). `marks` (optional) receives where a
/// run of another look starts and which of four looks it takes (each run is 12 characters).
std::u16string StoryText(int pages, std::vector<std::pair<int32, int>>* marks = nullptr);
/// The same text as a composer source with its runs (Orvel Pro 9 pt; bold, italic, Tamsin, 11 pt).
pagehost::compose::StringSource MakeStory(int pages);
/// One page's frame for that text: 400 x 440 points, two columns, gutter 12, inset 4.
pagehost::compose::FrameShape PageFrame();

/// That text in a document story: a new front document of `pages` pages, the first `framedPages`
/// of them holding one 400 x 440 text frame each (36 points from the page's corner), threaded,
/// showing a story of `textPages` pages of text. Not composed yet.
struct DocumentStory {
    IDataBase* db = nullptr;
    UID story;
    std::vector<UID> frames;
    UIDList columns;  ///< the frames' multi-column items
};
/// With `twoColumns` the frames take two columns at once (else one).
DocumentStory BuildDocumentStory(int pages, int textPages, int framedPages, bool twoColumns = true);
/// Gives the frames `columns` columns (the text-frame options command): every frame's
/// composition is damaged.
void SetColumns(const DocumentStory& s, int32 columns);
/// Composes what is damaged; answers the frames laid out.
int32 Recompose(const DocumentStory& s);

}  // namespace bench
