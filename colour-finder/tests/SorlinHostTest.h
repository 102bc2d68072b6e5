#pragma once
// The colour finder's tests run Sorlin in a host with the plug-ins it requires, on documents
// built from fixture text, and read its swatch utilities.
#include <string>

#include "CreateObject.h"
#include "FixtureDocument.h"
#include "HostFixture.h"
#include "IDataBase.h"
#include "IDocument.h"
#include "ISorlinSwatchUtils.h"
#include "ISpread.h"
#include "ISpreadList.h"
#include "LayoutIDs.h"
#include "ISwatchList.h"
#include "InterfacePtr.h"
#include "KestrinIDs.h"
#include "SorlinID.h"

namespace sorlin_test {

class SorlinHostTest : public HostFixture {
protected:
    void SetUp() override {
        MakeHostFolder("sorlin");
        AddPlugins();
        Start();
    }
    /// The plug-ins of the host: Sorlin and those it requires. A fixture adds test-only ones.
    virtual void AddPlugins() { AddSuitePlugins({"Sorlin.so", "KestrinTools.so", "QuarnelCore.so"}); }

    IDataBase* Open(const std::string& yaml) { return OpenFixtureDocument(yaml, "colours.yaml"); }

    static InterfacePtr<ISorlinSwatchUtils> Utils() {
        return InterfacePtr<ISorlinSwatchUtils>(UtilsBoss::QueryUtils<ISorlinSwatchUtils>());
    }

    static InterfacePtr<ISwatchList> Swatches(IDataBase* db) {
        InterfacePtr<IDocument> document(InstantiateAs<IDocument>(db, db->GetRootUID(), hostid::kDocument));
        const UIDRef workspace = document->GetDocWorkSpace();
        return InstantiateAs<ISwatchList>(db, workspace.GetUID(), PMIID(ISwatchList::kDefaultIID));
    }

    /// The items of the first page of spread `n`.
    static UIDList ItemsOfFirstPage(IDataBase* db, int32 n = 0) {
        InterfacePtr<ISpreadList> spreads(InstantiateAs<ISpreadList>(db, db->GetRootUID(), IID_ISPREADLIST));
        InterfacePtr<ISpread> spread(InstantiateAs<ISpread>(db, spreads->GetNthSpreadUID(n), IID_ISPREAD));
        UIDList items(db);
        spread->GetItemsOnPage(0, &items);
        return items;
    }

    /// The named swatch `name` of the document.
    static UID Swatch(IDataBase* db, const char* name) {
        return Swatches(db)->FindSwatch(PMString(name, PMString::kNoTranslate)).GetUID();
    }
};

}  // namespace sorlin_test
