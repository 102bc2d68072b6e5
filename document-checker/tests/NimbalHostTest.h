/*
 * Base fixture and helpers for the checker's tests. SetUp starts a host with three suite plug-ins.
 * Open builds a document database from fixture text. Options reaches the workspace options that
 * OnlyCheck rewrites. ListOf instantiates the error list of a story, a page item, or the root for
 * the whole document, and Refreshed turns that list's errors into Found values that compare field
 * by field.
 */
#pragma once
// The checker's tests run Tessaro in a host with the plug-ins it requires, on documents built
// from fixture text, and read the errors its lists gather.
#include <string>
#include <vector>

#include "DataInterfaces.h"
#include "FixtureDocument.h"
#include "HostFixture.h"
#include "IDataBase.h"
#include "INimbalErrorList.h"
#include "INimbalOptions.h"
#include "ISession.h"
#include "ISpread.h"
#include "ISpreadList.h"
#include "LayoutIDs.h"
#include "IWorkspace.h"
#include "InterfacePtr.h"

namespace nimbal_test {

/// One gathered error as the tests compare it: code, message and range (start, length; -1 for
/// errors without a range).
struct Found {
    int32 code;
    std::string message;
    int32 start;
    int32 length;
    // All four fields must match. EXPECT_EQ on vectors of Found uses this, and the operator<<
    // below prints any mismatch.
    friend bool operator==(const Found& a, const Found& b) {
        return a.code == b.code && a.message == b.message && a.start == b.start && a.length == b.length;
    }
};

inline std::ostream& operator<<(std::ostream& out, const Found& f) {
    return out << "{" << f.code << ", \"" << f.message << "\", " << f.start << ", " << f.length << "}";
}

class NimbalHostTest : public HostFixture {
protected:
    void SetUp() override {
        MakeHostFolder("nimbal");
        AddSuitePlugins({"Tessaro.so", "KestrinTools.so", "QuarnelCore.so"});
        Start();
    }

    IDataBase* Open(const std::string& yaml) { return OpenFixtureDocument(yaml, "checker.yaml"); }

    static InterfacePtr<INimbalOptions> Options() {
        ISession* session = GetExecutionContextSession();
        InterfacePtr<IWorkspace> workspace(session ? session->QueryWorkSpace() : nullptr);
        return InterfacePtr<INimbalOptions>(workspace, UseDefaultIID());
    }

    // Only the check `only` on (all of them with null).
    static void OnlyCheck(bool16 NimbalOptionValues::*only) {
        NimbalOptionValues values;
        // With a member pointer, every listed flag is cleared and only `only` is set. With null, a
        // default NimbalOptionValues is stored unchanged.
        if (only) {
            for (bool16 NimbalOptionValues::*flag :
                 {&NimbalOptionValues::blankPages, &NimbalOptionValues::nonPrintingObjects,
                  &NimbalOptionValues::hiddenObjects, &NimbalOptionValues::emptyTextFrames,
                  &NimbalOptionValues::textFramesPartiallyOnPage, &NimbalOptionValues::duplicateObjects,
                  &NimbalOptionValues::objectsOnPasteboard, &NimbalOptionValues::objectsWithUnnamedColors,
                  &NimbalOptionValues::objectsWithNarrowStroke, &NimbalOptionValues::orphanBrackets,
                  &NimbalOptionValues::consecutivePunctuations, &NimbalOptionValues::whiteSpaces,
                  &NimbalOptionValues::incorrectDashes, &NimbalOptionValues::localCharacterFormatting,
                  &NimbalOptionValues::localParagraphFormatting,
                  &NimbalOptionValues::textStylesWithUnusedFonts, &NimbalOptionValues::oversetTextFrames,
                  &NimbalOptionValues::runts})
                values.*flag = kFalse;
            // Set after the loop, so it wins even though `only` is also in the list.
            values.*only = kTrue;
        }
        Options()->SetOptions(values);
    }

    static InterfacePtr<INimbalErrorList> ListOf(IDataBase* db, UID uid) {
        // Error lists sit on document objects: tests pass a story's UID, a page item's UID, or the
        // root UID for the document's own list.
        return InstantiateAs<INimbalErrorList>(db, uid, IID_INIMBALERRORLIST);
    }
    static InterfacePtr<INimbalErrorList> DocumentList(IDataBase* db) { return ListOf(db, db->GetRootUID()); }
    static UID StoryUID(IDataBase* db, int32 index) { return NthStoryUID(db, index); }

    /// The errors a list holds after a refresh.
    static std::vector<Found> Refreshed(INimbalErrorList* list) {
        std::vector<Found> found;
        if (!list) return found;
        // Refreshes first, so what is read reflects the current options and document. Length is
        // end minus start, and both are -1 when the error has no IRangeData.
        list->Refresh();
        for (int32 i = 0; i < list->GetCount(); ++i) {
            InterfacePtr<INimbalError> error(list->QueryNthError(i));
            InterfacePtr<IRangeData> range(error, UseDefaultIID());
            found.push_back(Found{error->GetCode(), error->GetMessage().GetUTF8String(),
                                  range ? range->GetStart() : -1,
                                  range ? range->GetEnd() - range->GetStart() : -1});
        }
        return found;
    }
};

}  // namespace nimbal_test
