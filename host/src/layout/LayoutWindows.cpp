// Layout windows: their views with the layout data, the commands that open a window and bring a
// document to the front, and the responder that closes a document's windows with it. Windows are
// the run's state, not the document's: nothing of them is saved or undone.
#include <algorithm>
#include <memory>
#include <vector>

#include "command/CmdUtils.h"
#include "command/Command.h"
#include "document/Documents.h"
#include "document/ILayerList.h"
#include "layout/ILayoutControlData.h"
#include "layout/IGeometry.h"
#include "layout/Layout.h"
#include "layout/LayoutWindows.h"
#include "object/CPMUnknown.h"
#include "object/CreateObject.h"
#include "object/FactoryEntry.h"
#include "object/InterfacePtr.h"
#include "run/RunParts.h"
#include "service/CResponder.h"
#include "service/CServiceProvider.h"
#include "service/IDocumentSignalData.h"
#include "service/ISignalMgr.h"
#include "service/ServiceIDs.h"
#include "LayoutImpls.h"
#include "object/ImplementationAs.h"

namespace pagehost::layout {
namespace {

// The implementation IDs that the CREATE_PMINTERFACE lines below register each class of this file
// under.
constexpr ImplementationID kLayoutControlDataImpl{0x7C09};
constexpr ImplementationID kOpenLayoutWinCmdDataImpl{0x7C5D};
constexpr ImplementationID kOpenLayoutWinCmdImpl{0x7C59};
constexpr ImplementationID kBringDocToFrontCmdImpl{0x7C5A};
constexpr ImplementationID kWindowCloseProviderImpl{0x7C5B};
constexpr ImplementationID kWindowCloseResponderImpl{0x7C5C};

// A window's view data: the document's database, the spread it shows and its window number. Once
// Detach has cleared the database, GetDocument answers an empty UIDRef, GetActiveLayerUID answers
// kInvalidUID and ViewToPasteboard leaves points as they are.
class LayoutControlData : public CPMUnknown<ILayoutControlData> {
public:
    explicit LayoutControlData(IPMUnknown* boss) : CPMUnknown<ILayoutControlData>(boss) {}
    UIDRef GetDocument() const override { return db_ ? UIDRef(db_, db_->GetRootUID()) : UIDRef(); }
    IDataBase* GetDataBase() const override { return db_; }
    UID GetSpreadUID() const override { return spread_; }
    void SetSpreadUID(UID spread) override { spread_ = spread; }
    // Read from the document's layer list on each call, so every window of a document answers the
    // same active layer.
    UID GetActiveLayerUID() const override {
        if (!db_) return kInvalidUID;
        InterfacePtr<ILayerList> layers = InstantiateAs<ILayerList>(db_, db_->GetRootUID());
        return layers ? layers->GetActiveLayerUID() : kInvalidUID;
    }
    // View coordinates start at the top left of the spread's pasteboard. With a pasteboard whose
    // top left is (-500, -200), the view point (10, 20) becomes (-490, -180).
    PMPoint ViewToPasteboard(const PMPoint& p) const override {
        const PMRect area = db_ && spread_ != kInvalidUID ? PasteboardBounds(db_, spread_) : PMRect();
        return PMPoint(p.X() + area.Left(), p.Y() + area.Top());
    }
    int32 GetWindowID() const override { return id_; }

    // Called by OpenLayoutWinCmd right after the view is made. `id` comes from
    // WindowsPart::opened, so the first window of a run is 1.
    void Setup(IDataBase* db, UID spread, int32 id) {
        db_ = db;
        spread_ = spread;
        id_ = id;
    }
    // The comma operator runs both assignments. A null database is what makes WindowCloseResponder
    // drop the view from the windows list.
    void Detach() { db_ = nullptr, spread_ = kInvalidUID; }

private:
    IDataBase* db_ = nullptr;
    UID spread_;
    int32 id_ = 0;
};
CREATE_PMINTERFACE(LayoutControlData, kLayoutControlDataImpl);

// The windows of the run, back to front; each holds its view.
struct WindowsPart : RunPart {
    // Back to front: the last entry is the front window, which FrontLayoutView finds by scanning
    // from the end. StopPart clears the list when the run part stops.
    std::vector<InterfacePtr<ILayoutControlData>> views;
    // Counts the windows opened in the run and is never lowered on close, so window numbers are
    // not reused.
    int32 opened = 0;
    void StopPart() override { views.clear(); }
};
WindowsPart& Windows() { return RunParts::Current().Get<WindowsPart>(); }

// Setup and Detach are not part of ILayoutControlData, so the commands and the responder reach
// them through the implementation.
LayoutControlData* Impl(ILayoutControlData* data) { return ImplementationAs<LayoutControlData>(data); }

class OpenLayoutWinCmdData : public CPMUnknown<IOpenLayoutWinCmdData> {
public:
    explicit OpenLayoutWinCmdData(IPMUnknown* boss) : CPMUnknown<IOpenLayoutWinCmdData>(boss) {}
    // An index into the document's spreads as Spreads lists them; 0, the first spread, unless set.
    int32 GetSpreadIndex() const override { return index_; }
    void SetSpreadIndex(int32 index) override { index_ = index; }

private:
    int32 index_ = 0;
};
CREATE_PMINTERFACE(OpenLayoutWinCmdData, kOpenLayoutWinCmdDataImpl);

// Item list: the document. Opens a window in front showing the data's spread.
class OpenLayoutWinCmd : public Command {
public:
    explicit OpenLayoutWinCmd(IPMUnknown* boss) : Command(boss) {}
    // Fails with kFailure unless the item list holds exactly one item, the root of an open
    // document, and the spread index is in range. The new view goes to the end of the list, the
    // front.
    void Do() override {
        InterfacePtr<IOpenLayoutWinCmdData> data(this, UseDefaultIID());
        const UIDList* items = GetItemList();
        IDataBase* db = items && items->Length() == 1 ? items->GetDataBase() : nullptr;
        const std::vector<IDataBase*>& open = document::OpenDocuments();
        if (!data || !db || items->At(0) != db->GetRootUID() ||
            std::find(open.begin(), open.end(), db) == open.end())
            return ErrorUtils::PMSetGlobalErrorCode(kFailure);
        const std::vector<UID> spreads = Spreads(db);
        const int32 index = data->GetSpreadIndex();
        if (index < 0 || index >= static_cast<int32>(spreads.size()))
            return ErrorUtils::PMSetGlobalErrorCode(kFailure);
        InterfacePtr<ILayoutControlData> view(
            AdoptAs<ILayoutControlData>(CreateObject(kLayoutViewBoss, IID_ILAYOUTCONTROLDATA)));
        if (!view) return ErrorUtils::PMSetGlobalErrorCode(kFailure);
        // The count goes up before Setup, so the window number is the new count.
        Impl(view.get())->Setup(db, spreads[index], ++Windows().opened);
        Windows().views.push_back(view);
    }
    PMString* CreateName() override { return new PMString("Open Layout Window", PMString::kNoTranslate); }
};
CREATE_PMINTERFACE(OpenLayoutWinCmd, kOpenLayoutWinCmdImpl);

// Item list: the document. It becomes the front document, its windows the front windows (in
// their order).
class BringDocToFrontCmd : public Command {
public:
    explicit BringDocToFrontCmd(IPMUnknown* boss) : Command(boss) {}
    // The document is brought to the front first; if that fails, the windows keep their order.
    // stable_partition moves this document's views to the end and keeps every group's order:
    // bringing A forward turns [A1, B1, A2, B2] into [B1, B2, A1, A2].
    void Do() override {
        const UIDList* items = GetItemList();
        IDataBase* db = items && items->Length() == 1 ? items->GetDataBase() : nullptr;
        if (!db || !document::BringDocumentToFront(db)) return ErrorUtils::PMSetGlobalErrorCode(kFailure);
        auto& views = Windows().views;
        std::stable_partition(views.begin(), views.end(), [db](const InterfacePtr<ILayoutControlData>& v) {
            return v->GetDataBase() != db;
        });
    }
    PMString* CreateName() override { return new PMString("Bring to Front", PMString::kNoTranslate); }
};
CREATE_PMINTERFACE(BringDocToFrontCmd, kBringDocToFrontCmdImpl);

// Answers kBeforeCloseDocSignal, so the responder runs while the closing document is still there.
class WindowCloseProvider : public CServiceProvider {
public:
    explicit WindowCloseProvider(IPMUnknown* boss) : CServiceProvider(boss) {}
    bool16 IsDefaultProvider() override { return kTrue; }
    ServiceID GetServiceID() override { return kBeforeCloseDocSignal; }
};
CREATE_PMINTERFACE(WindowCloseProvider, kWindowCloseProviderImpl);

// A closing document takes its windows with it; a view still held elsewhere shows nothing.
class WindowCloseResponder : public CResponder {
public:
    explicit WindowCloseResponder(IPMUnknown* boss) : CResponder(boss) {}
    // Detaching comes first, then every view with no database is erased. A signal with no document
    // leaves db null, and then only views already detached are erased.
    void Respond(ISignalMgr* signal) override {
        InterfacePtr<IDocumentSignalData> data(signal, IID_IDOCUMENTSIGNALDATA);
        IDataBase* db = data ? data->GetDocument().GetDataBase() : nullptr;
        auto& views = Windows().views;
        for (auto& view : views)
            if (view->GetDataBase() == db) Impl(view.get())->Detach();
        views.erase(
            std::remove_if(views.begin(), views.end(),
                           [](const InterfacePtr<ILayoutControlData>& v) { return !v->GetDataBase(); }),
            views.end());
    }
};
CREATE_PMINTERFACE(WindowCloseResponder, kWindowCloseResponderImpl);

}  // namespace

// The pointers come from get() in back-to-front order and take no reference of their own, so they
// last only while the windows list keeps the views.
std::vector<IPMUnknown*> LayoutViews() {
    std::vector<IPMUnknown*> views;
    for (const auto& view : Windows().views) views.push_back(view.get());
    return views;
}

// Scans from the front window back. A null `db` answers the front window of any document; null
// when no window matches.
IPMUnknown* FrontLayoutView(IDataBase* db) {
    const auto& views = Windows().views;
    for (auto it = views.rbegin(); it != views.rend(); ++it)
        if (!db || (*it)->GetDataBase() == db) return it->get();
    return nullptr;
}

}  // namespace pagehost::layout
