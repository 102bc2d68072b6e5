#pragma once
// What the files of the layout operations share: LayoutOps.cpp (spreads, pages, layers and
// items), ItemBounds.cpp (the bounds cache), LayoutInterfaces.cpp (the computed interfaces),
// PasteboardLayout.cpp (laying pages out), PageFlow.cpp (pages flowing into spreads) and
// NewDocument.cpp.
#include <utility>
#include <vector>

#include "database/IDataBase.h"
#include "layout/IDocumentLayout.h"
#include "layout/ISpread.h"
#include "layout/ISpreadList.h"
#include "types/PMRect.h"
#include "LayoutImpls.h"

namespace pagehost::layout::ops {

inline bool IsSpreadClass(ClassID cls) { return cls == kSpreadBoss || cls == kMasterSpreadBoss; }

// A page's size as the settings give it.
inline PMRect PageRect(const DocumentLayoutSettings& s) { return PMRect(0, 0, s.pageWidth, s.pageHeight); }

DocumentLayoutSettings SettingsOf(IDataBase* db);
void DeleteTree(IDataBase* db, UID uid);
void AddSpreadLayers(IDataBase* db, UID spread, UID layer, int32 index, int32 layerCount);
UID ParentOf(IDataBase* db, UID uid);

/// Whether `a` and `b` place pages alike (facing pages and the page size).
bool SameSettings(const DocumentLayoutSettings& a, const DocumentLayoutSettings& b);
/// Where the document's sections start, with the numbers they set.
std::vector<std::pair<UID, int32>> SectionStarts(IDataBase* db);
// The index of the first of the document's spreads whose placement may have changed since
// `kept` was laid out: where the spread list itself changed, and what changed since then that a
// spread's placement is made of (its pages, their geometry and transforms, its layers' lists)
// names the spread; an object deleted since lays out every spread again. Page items and master
// spreads leave the document's spreads where they are. 0 when the document's own settings,
// binding or sections differ from `kept`'s, or `kept` knows no placement.
size_t FirstChangedSpread(IDataBase* db, ISpreadList* list, const SpreadsPlacement& kept,
                          const DocumentLayoutSettings& settings, bool rightBinding,
                          const std::vector<std::pair<UID, int32>>& sections);

/// How a spread's pages were last laid out, so that laying it out again starts at the first page
/// that changed (LayOutNext).
struct SpreadPlacement {
    bool known = false;
    uint64 stamp = 0;  // the database's change stamp after it
    double cursorY = 0;
    int32 pageNumber = 0;
    bool firstRight = true;  // the side of the spread's first page
    bool rightBinding = false;
    DocumentLayoutSettings settings;
    std::vector<UID> pages;
    // Before each page: where it goes and the area of the pages before it (`any`: some page).
    struct Before {
        double x = 0;
        PMRect area;
        bool any = false;
    };
    std::vector<Before> before;
};
/// The placement the layout model's own spread behind `spread` keeps; null for any other.
SpreadPlacement* KeptSpreadPlacement(const ISpread* spread);

}  // namespace pagehost::layout::ops
