#pragma once
// The document's sections (0x4C02). A section starts at a page and runs to the next section's
// first page (or the end); the first page always starts one.
#include "object/IPMUnknown.h"
#include "layout/LayoutIDs.h"
#include "types/PMString.h"
#include "types/PMTypes.h"

/// The largest number a section's first page may be given. Pages are numbered on from their
/// section's start, so that no page number comes near the largest int32; every reader of a start
/// (fixtures, packages, document files) keeps it within 1 to this (0: the section continues).
constexpr int32 kMaxSectionStart = 999999;

class ISectionList : public IPMUnknown {
public:
    enum { kDefaultIID = 0x4C02 };
    virtual int32 GetSectionCount() const = 0;
    /// The first page of section `n` (kInvalidUID outside the list).
    virtual UID GetSectionFirstPage(int32 n) const = 0;
    /// Pages in section `n`; `option` is kept for callers that pass it (0).
    virtual int32 GetSectionPageCount(int32 n, int32 option = 0) const = 0;
    virtual PMString GetSectionPrefix(int32 n) const = 0;
    /// The number of the section's first page.
    virtual int32 GetSectionStartNumber(int32 n) const = 0;
    /// The section holding `page`; -1 for none.
    virtual int32 GetSectionIndexOfPage(UID page) const = 0;

    // --- Changes (PreDirty inside).
    /// Adds or replaces the section that starts at `firstPage`.
    virtual void SetSection(UID firstPage, const PMString& prefix, int32 startNumber) = 0;
    virtual void RemoveSectionsOf(UID page) = 0;

    /// The start number a section beginning at `page` gives it, without walking the pages: 0
    /// when that section continues the numbering, -1 when no section names `page` as its first.
    virtual int32 GetStartNumberAt(UID page) const = 0;
};
