// The session boss and the objects it hands out: the application (documents, recent
// documents, progress, version and locale), the active context and the workspaces.
#include <memory>

#include "alert/AlertAnswers.h"
#include "object/CPMUnknown.h"
#include "command/CommandProcessor.h"
#include "object/CreateObject.h"
#include "document/Documents.h"
#include "object/FactoryEntry.h"
#include "object/RunContext.h"
#include "session/IActiveContext.h"
#include "session/IApplication.h"
#include "document/IDocument.h"
#include "document/IDocumentList.h"
#include "document/ILayoutUIUtils.h"
#include "layout/ILayoutControlData.h"
#include "layout/LayoutWindows.h"
#include "session/IProgressBarManager.h"
#include "object/ISession.h"
#include "session/IWorkspace.h"
#include "object/InterfacePtr.h"
#include "session/PreferenceUtils.h"
#include "alert/ProgressAnswers.h"
#include "file/RecentDocuments.h"
#include "database/SessionWorkspace.h"
#include "session/SessionPrefs.h"
#include "run/RunParts.h"
#include "session/SessionHooks.h"
#include "session/SessionState.h"
#include "selection/Selection.h"
#include "idml/Idml.h"

namespace pagehost::session {
namespace {

// "Don't show again" choices kept on the session workspace, so they outlast the run. Without
// a workspace nothing is suppressed and nothing is kept.
class WorkspaceDontShowAgainStore : public alert::DontShowAgainStore {
public:
    bool IsSuppressed(int32_t id) const override;
    void SetSuppressed(int32_t id, bool suppressed) override;
};

// The run's session objects and user-interface locale. The runtime stops the session before
// the plug-ins unload; a run that stops or goes with it still up lets go of its objects.
struct State : RunPart {
    const RunContext* run = nullptr;         // the run whose parts these are; none outside a run
    IPMUnknown* application = nullptr;       // one reference, StartSession to StopSession
    IPMUnknown* activeContext = nullptr;     // likewise
    ISelectionManager* selection = nullptr;  // the active context's; likewise
    // The locale that LocaleSetting::GetLocale answers; SetUserInterfaceLocale keeps its language
    // ID and ResetLocale clears it.
    PMLocaleId locale;
    // Set by SetSessionHooks; any hook may be empty, so each caller checks it first.
    SessionHooks hooks;
    WorkspaceDontShowAgainStore dontShowAgain;  // the alerts' store from StartSession to StopSession

    void StopPart() override { Release(); }
    ~State() override { Release(); }
    // The fields are nulled before anything is released, so a second call (StopPart, then the
    // destructor) releases nothing twice.
    void Release() {
        ISelectionManager* contextSelection = selection;
        IPMUnknown* context = activeContext;
        IPMUnknown* app = application;
        selection = nullptr;
        activeContext = nullptr;
        application = nullptr;
        // The selection goes first, detached from the context before its reference is released.
        // Then the context goes, and the application last, the reverse of the order StartSession
        // makes them.
        if (contextSelection) {
            selection::DropContextSelection(contextSelection);
            contextSelection->Release();
        }
        if (context) context->Release();
        if (app) app->Release();
    }
};
State& GetState() { return RunParts::Current().Get<State>(); }

PMLocaleId& Locale() { return GetState().locale; }

// The open document behind `db`, without a new reference (its database keeps it).
IDocument* DocumentOf(IDataBase* db) {
    // A null database gives null, and the caller must not release the answer.
    if (!db) return nullptr;
    InterfacePtr<IDocument> doc(InstantiateAs<IDocument>(db, db->GetRootUID(), IID_IDOCUMENT));
    return doc.get();
}

// A workspace answered without a new reference: the database it lies in keeps it alive.
IWorkspace* WorkspaceOf(IDataBase* db, UID uid) {
    if (!db) return nullptr;
    InterfacePtr<IWorkspace> ws(InstantiateAs<IWorkspace>(db, uid, IID_IWORKSPACE));
    return ws.get();
}

template <class T>
T* QueryWorkspacePart() {
    // Answers T with one reference for the caller, or null when there is no session workspace or
    // it lacks T.
    InterfacePtr<IPMUnknown> ws(db::QuerySessionWorkspace());
    return QueryAs<T>(ws).forget();
}

class SessionImpl : public CPMUnknown<ISession> {
public:
    explicit SessionImpl(IPMUnknown* boss) : CPMUnknown<ISession>(boss) {}
    // Answers without a new reference, unlike QueryApplication; the state's reference keeps the
    // boss alive until StopSession.
    IActiveContext* GetActiveContext() override {
        IPMUnknown* boss = GetState().activeContext;
        if (!boss) return nullptr;
        InterfacePtr<IActiveContext> ac(boss, UseDefaultIID());
        return ac.get();
    }
    // Null before StartSession and after StopSession.
    IApplication* QueryApplication() override {
        IPMUnknown* boss = GetState().application;
        return QueryAs<IApplication>(boss).forget();
    }
    IWorkspace* QueryWorkSpace() override {
        InterfacePtr<IPMUnknown> ws(db::QuerySessionWorkspace());
        return QueryAs<IWorkspace>(ws).forget();
    }
    IPMUnknown* QueryCommandProcessor() override { return cmd::QueryCommandProcessor(); }
};
CREATE_PMINTERFACE(SessionImpl, kSessionImpl);

class ApplicationImpl : public CPMUnknown<IApplication> {
public:
    explicit ApplicationImpl(IPMUnknown* boss) : CPMUnknown<IApplication>(boss) {}
    // The action services live as long as the application: their bosses go with it, before
    // the host looks for leaks.
    ~ApplicationImpl() override {
        // The hook is called only when one is set.
        if (const auto& goes = GetState().hooks.applicationGoes) goes();
    }

    IDocumentList* QueryDocumentList() override {
        // The document list is another interface on this same application boss.
        return AdoptAs<IDocumentList>(QueryInterface(IID_IDOCUMENTLIST)).forget();
    }
    IActionManager* QueryActionManager() override {
        const auto& query = GetState().hooks.queryActionManager;
        return query ? query() : nullptr;
    }
    PMLocaleId GetUILocale() const override { return LocaleSetting::GetLocale(); }
    int32 GetMajorVersion() const override { return HostVersion().major; }
    int32 GetMinorVersion() const override { return HostVersion().minor; }
    // There is no third version part; it is always 0.
    int32 GetThirdVersion() const override { return 0; }

private:
    // The application's version is the host version the host's own resources declare.
    static res::Version HostVersion() {
        const RunContext* run = SessionRun();
        const res::ResourceSet* set = run ? run->Resources(kHostPluginID) : nullptr;
        // A missing resource set or version section gives a default-constructed Version.
        return set && set->version ? set->version->hostVersion : res::Version{};
    }
};
CREATE_PMINTERFACE(ApplicationImpl, kApplicationImpl);

class DocumentListImpl : public CPMUnknown<IDocumentList> {
public:
    explicit DocumentListImpl(IPMUnknown* boss) : CPMUnknown<IDocumentList>(boss) {}
    // Counts the documents open now. Indexes follow document::OpenDocuments, so they shift as
    // documents open and close.
    int32 GetDocCount() const override { return static_cast<int32>(document::OpenDocuments().size()); }
    IDocument* GetNthDoc(int32 index) const override {
        const auto& docs = document::OpenDocuments();
        if (index < 0 || index >= static_cast<int32>(docs.size())) return nullptr;
        return DocumentOf(docs[static_cast<size_t>(index)]);
    }
};
CREATE_PMINTERFACE(DocumentListImpl, kDocumentListImpl);

class RecentDocumentListImpl : public CPMUnknown<IRecentDocumentList> {
public:
    explicit RecentDocumentListImpl(IPMUnknown* boss) : CPMUnknown<IRecentDocumentList>(boss) {}
    // Each method forwards to the application's one recent-document list, so every boss of this
    // class shares it.
    int32 GetCount() const override { return file::ApplicationRecentDocuments().GetCount(); }
    IDFile GetNthDocument(int32 index) const override {
        return file::ApplicationRecentDocuments().GetNthDocument(index);
    }
    bool16 IsRestoring() const override { return file::ApplicationRecentDocuments().IsRestoring(); }
    void AddDocument(const IDFile& file) override { file::ApplicationRecentDocuments().AddDocument(file); }
};
CREATE_PMINTERFACE(RecentDocumentListImpl, kRecentDocumentListImpl);

class ProgressBarManagerImpl : public CPMUnknown<IProgressBarManager> {
public:
    explicit ProgressBarManagerImpl(IPMUnknown* boss) : CPMUnknown<IProgressBarManager>(boss) {}
    // The extra arguments are ignored; every call goes to the current progress.
    int32 GetCurrentValue(int32, int32) const override { return progress::CurrentValue(); }
    void SetCurrentValue(int32 value, int32, int32) override { progress::SetCurrentValue(value); }
    bool16 WasStopRequested(bool16) const override {
        return progress::CurrentStopRequested() ? kTrue : kFalse;
    }
    void EndProgress() override { progress::EndCurrent(); }
};
CREATE_PMINTERFACE(ProgressBarManagerImpl, kProgressBarManagerImpl);

class ActiveContextImpl : public CPMUnknown<IActiveContext> {
public:
    explicit ActiveContextImpl(IPMUnknown* boss) : CPMUnknown<IActiveContext>(boss) {}
    // The front document; no view takes part, as GetContextView is always null.
    IDocument* GetContextDocument() override { return DocumentOf(document::FrontDocument()); }
    IWorkspace* GetContextWorkspace() override {
        // The front document's workspace when there is one. Otherwise the root of the session
        // workspace database, or null with neither.
        if (IDocument* doc = GetContextDocument()) {
            const UIDRef ref = doc->GetDocWorkSpace();
            return WorkspaceOf(ref.GetDataBase(), ref.GetUID());
        }
        IDataBase* ws = db::GetWorkspaceDataBase();
        return ws ? WorkspaceOf(ws, ws->GetRootUID()) : nullptr;
    }
    // Without a new reference; null outside a session.
    ISelectionManager* GetContextSelection() override { return GetState().selection; }
    IControlView* GetContextView() override { return nullptr; }
};
CREATE_PMINTERFACE(ActiveContextImpl, kActiveContextImpl);

class WorkspaceImpl : public CPMUnknown<IWorkspace> {
public:
    explicit WorkspaceImpl(IPMUnknown* boss) : CPMUnknown<IWorkspace>(boss) {}
};
CREATE_PMINTERFACE(WorkspaceImpl, kWorkspaceImpl);

class LayoutUIUtilsImpl : public CPMUnknown<ILayoutUIUtils> {
public:
    explicit LayoutUIUtilsImpl(IPMUnknown* boss) : CPMUnknown<ILayoutUIUtils>(boss) {}
    IDocument* GetFrontDocument() override { return DocumentOf(document::FrontDocument()); }
    IPMUnknown* GetActiveWorkspace() override {
        // Goes through the session's active context, so it gives the same workspace as
        // GetContextWorkspace, or null without a session or context.
        ISession* session = GetExecutionContextSession();
        IActiveContext* context = session ? session->GetActiveContext() : nullptr;
        return context ? context->GetContextWorkspace() : nullptr;
    }
    IPMUnknown* QueryActiveObject(PMIID iid) override {
        IPMUnknown* workspace = GetActiveWorkspace();
        return workspace ? workspace->QueryInterface(iid) : nullptr;
    }
    IPMUnknown* QueryFrontView() override {
        IDataBase* db = document::FrontDocument();
        IPMUnknown* view = db ? layout::FrontLayoutView(db) : nullptr;
        // FrontLayoutView's answer gets a reference here, because the caller of a Query method
        // owns one.
        if (view) view->AddRef();
        return view;
    }
    UIDRef GetCurrentObject() override {
        IDataBase* db = document::FrontDocument();
        return db ? UIDRef(db, db->GetRootUID()) : UIDRef::gNull;
    }
    UID GetSpreadShown(IPMUnknown* view, IDocument* document) override {
        InterfacePtr<ILayoutControlData> data(view, UseDefaultIID());
        // Answers kInvalidUID when the view has no layout data or shows another database than the
        // document's; a null document skips that check.
        if (!data || (document && data->GetDataBase() != ::GetDataBase(document))) return kInvalidUID;
        return data->GetSpreadUID();
    }
    PMPoint ViewToPasteboard(IPMUnknown* view, const PMPoint& viewPoint) override {
        InterfacePtr<ILayoutControlData> data(view, UseDefaultIID());
        // Without layout data the point comes back unchanged.
        return data ? data->ViewToPasteboard(viewPoint) : viewPoint;
    }
};
CREATE_PMINTERFACE(LayoutUIUtilsImpl, kLayoutUIUtilsImpl);

bool WorkspaceDontShowAgainStore::IsSuppressed(int32_t id) const {
    // Not suppressed when there is no workspace or it lacks the preference.
    InterfacePtr<IDontShowAgainPrefs> prefs(QueryWorkspacePart<IDontShowAgainPrefs>());
    return prefs && prefs->IsSuppressed(id);
}

void WorkspaceDontShowAgainStore::SetSuppressed(int32_t id, bool suppressed) {
    InterfacePtr<IDontShowAgainPrefs> prefs(QueryWorkspacePart<IDontShowAgainPrefs>());
    // Without the preference the choice is dropped.
    if (prefs) prefs->SetSuppressed(id, suppressed);
}

}  // namespace

void AddSessionPart(RunParts& parts, const RunContext& run) {
    // Only records the run; StartSession makes the session objects later.
    parts.Get<State>().run = &run;
    // The document commands open the interchange package by content, as the host's own files.
    idml::AddIdmlDocumentKind();
}

// Replaces every hook at once.
void SetSessionHooks(SessionHooks hooks) { GetState().hooks = std::move(hooks); }

bool StartSession() {
    State& s = GetState();
    // A second call while the session is up does nothing and returns true.
    if (s.application) return true;
    s.application = ::CreateObject(kApplicationBoss, IID_IUNKNOWN);
    s.activeContext = ::CreateObject(kActiveContextBoss, IID_IUNKNOWN);
    // The context selection needs the active context, so it is made only when that exists.
    if (s.activeContext) s.selection = selection::MakeContextSelection(s.activeContext);
    // Any failure undoes what was made, so a failed start leaves no objects behind.
    if (!s.application || !s.activeContext || !s.selection) {
        StopSession();
        return false;
    }
    // Constructed now, so that its end (which takes the action services along) is certain.
    InterfacePtr<IApplication> app(s.application, UseDefaultIID());
    // From here on, alerts keep their don't-show-again choices on the session workspace.
    alert::SetDontShowAgainStore(&s.dontShowAgain);
    // Recent documents stay restoring until RestoreFromWorkspace ends it with the workspace's
    // paths; StoreInWorkspace writes no paths meanwhile.
    file::ApplicationRecentDocuments().BeginRestore();
    return true;
}

void RestoreFromWorkspace() {
    {
        InterfacePtr<IRecentDocumentsPrefs> recent(QueryWorkspacePart<IRecentDocumentsPrefs>());
        // Without the preference the restore ends with an empty list.
        file::ApplicationRecentDocuments().EndRestore(recent ? recent->GetPaths()
                                                             : std::vector<std::string>());
    }
    InterfacePtr<IShortcutSetPrefs> set(QueryWorkspacePart<IShortcutSetPrefs>());
    // No stored set, or an empty name, leaves the shortcuts as they are.
    if (!set || set->GetName().empty()) return;
    if (const auto& restore = GetState().hooks.restoreShortcutSet) restore(set->GetName(), set->GetKind());
}

void StoreInWorkspace() {
    if (InterfacePtr<IRecentDocumentsPrefs> recent(QueryWorkspacePart<IRecentDocumentsPrefs>()); recent) {
        const file::RecentDocumentList& list = file::ApplicationRecentDocuments();
        // Skipped while restoring, so storing before RestoreFromWorkspace cannot replace the kept
        // paths with a list still being restored.
        if (!list.IsRestoring()) recent->SetPaths(list.Paths());
    }
    InterfacePtr<IShortcutSetPrefs> set(QueryWorkspacePart<IShortcutSetPrefs>());
    const auto& current = GetState().hooks.currentShortcutSet;
    std::string name;
    int32 kind = 0;
    // The set is stored only when the hook exists and reports a current set.
    if (set && current && current(name, kind)) set->Set(name, kind);
}

void StopSession() {
    State& s = GetState();
    // A store someone installed after the session's stays theirs to remove.
    if (&alert::GetDontShowAgainStore() == &s.dontShowAgain) alert::SetDontShowAgainStore(nullptr);
    // With nothing held, as before StartSession or after an earlier stop, this releases nothing.
    s.Release();
}

// These answer without a new reference, and null outside a session.
const RunContext* SessionRun() { return GetState().run; }
IPMUnknown* ApplicationBoss() { return GetState().application; }
IPMUnknown* ActiveContextBoss() { return GetState().activeContext; }

// Keeps the current language ID and replaces the rest with `word`.
void SetUserInterfaceLocale(uint16 word) { Locale() = PMLocaleId(word, Locale().GetLanguageId()); }
void ResetLocale() { Locale() = PMLocaleId(); }

}  // namespace pagehost::session

// Answers the current run's locale, so each run keeps its own.
PMLocaleId LocaleSetting::GetLocale() { return pagehost::session::Locale(); }

IPMUnknown* QueryPreferences(const PMIID& iid, IActiveContext* context) {
    // Asks the context's workspace for `iid`; null without a context or workspace.
    IWorkspace* ws = context ? context->GetContextWorkspace() : nullptr;
    return ws ? ws->QueryInterface(iid) : nullptr;
}

IPMUnknown* QueryPreferences(const PMIID& iid, IDocument* document) {
    // Instantiates `iid` on the document's workspace object; null for a null document or one
    // without a workspace.
    if (!document) return nullptr;
    const UIDRef ref = document->GetDocWorkSpace();
    return ref.IsNull() ? nullptr : Instantiate(ref, iid);
}
