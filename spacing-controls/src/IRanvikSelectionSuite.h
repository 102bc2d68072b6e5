#pragma once
// How the spacing controls read and change the text the user has selected: text (a caret or a
// range of a story) or page items (text frames picked with the selection tool).
#include "IPMUnknown.h"
#include "PMReal.h"
#include "PMString.h"
#include "RanvikID.h"
#include "UIDList.h"

class IRanvikSelectionSuite : public IPMUnknown {
public:
    enum { kDefaultIID = kRanvikPrefix + 0x05 };

    /// True when the selection is text (a caret counts); false without exactly one suite.
    virtual bool16 IsTextSelection() const = 0;
    /// True when the selection is page items; false without exactly one suite.
    virtual bool16 IsLayoutSelection() const = 0;
    /// Text: `stories` becomes the selection's story. Page items: each selected text frame's
    /// story not yet in `stories` is appended.
    virtual void GetStories(UIDList& stories) const = 0;
    /// Text: `frames` becomes a list on the story's database of the text frames (graphic frames)
    /// that show the selected range, in thread order; a caret takes the frame that holds it.
    /// Page items: each selected text frame not yet in `frames` is appended.
    virtual void GetTextFrames(UIDList& frames) const = 0;
    /// The name of the language. Text: at the selection, `unique` when it holds over the whole
    /// range. Page items: as GetBoolTextAttribute, names compared. Untouched when nothing answers.
    virtual void GetLanguage(PMString& name, bool16& unique) const = 0;
    /// Applies the language called `name` on `strand`: to a non-empty selected range, or to each
    /// selected text frame's own text. A language only the session knows is copied into the
    /// document first; a name neither knows applies nothing.
    virtual void SetLanguage(PMString name, ClassID strand) = 0;
    /// The 16-bit (on/off) attribute `attribute`. Text: the value at the selection, `unique`
    /// when it holds over the whole range. Page items: the first text frame's value, `unique`
    /// false as soon as a frame's text is mixed or differs. Untouched when nothing answers.
    virtual void GetBoolTextAttribute(ClassID attribute, bool16& value, bool16& unique) const = 0;
    /// Applies the 16-bit attribute on `strand` (0x235 characters, 0x236 paragraphs) to the
    /// selected range, or to each selected text frame's own text; one undo step a command.
    virtual void SetBoolTextAttribute(ClassID attribute, bool16 value, ClassID strand) = 0;
    /// The real attribute `attribute`. Text: as GetBoolTextAttribute. Page items: 0.0 and false
    /// first, then the last selected text frame's value and whether it holds over its text.
    virtual void GetRealTextAttribute(ClassID attribute, PMReal& value, bool16& unique) const = 0;
    /// Applies the real attribute on `strand` to the selected range, or to the whole story of
    /// each selected text frame that holds its story alone (other frames are left alone).
    virtual void SetRealTextAttribute(ClassID attribute, PMReal value, ClassID strand) = 0;
    /// The string attribute `attribute`: text as GetBoolTextAttribute; page items: nothing.
    virtual void GetStringTextAttribute(ClassID attribute, PMString& value, bool16& unique) const = 0;
    /// Sets nothing on either kind of selection.
    virtual void SetStringTextAttribute(ClassID attribute, PMString value) = 0;
    /// Changes `attribute` (point size or leading) of every run of the story by one amount so
    /// that the story just fits its frames: text, the selection's whole story; page items, the
    /// story of each selected text frame, each its own undo step "Fit Text to Frame".
    virtual void FitTextToFrame(ClassID attribute) = 0;
    /// Takes the local formatting off the character runs and paragraphs of the selected text, as
    /// one undo step "Clear All Overrides"; page items have no text target and change nothing.
    virtual void ClearAllOverrides() = 0;
    /// Text: true. Page items: true when a selected text frame holds its story alone. False
    /// without exactly one suite.
    virtual bool16 CanFitTextToFrame() const = 0;
};
