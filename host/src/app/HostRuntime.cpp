#include "app/HostRuntime.h"

#include <dirent.h>
#include <dlfcn.h>
#include <malloc.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>

#include "action/ActionServices.h"
#include "alert/AlertAnswers.h"
#include "alert/ProgressAnswers.h"
#include "app/HostSettings.h"
#include "clock/HostClock.h"
#include "file/FileDialogAnswers.h"
#include "file/RecentDocuments.h"
#include "run/RunParts.h"
#include "selection/ISelectionManager.h"
#include "selection/Selection.h"
#include "ui/DialogAnswers.h"
#include "command/CommandProcessor.h"
#include "object/CreateObject.h"
#include "document/Documents.h"
#include "file/HostFolders.h"
#include "graphics/ViewPlacement.h"
#include "session/LocaleSetting.h"
#include "object/HostIDs.h"
#include "ui/IStyleOptionsMode.h"
#include "object/IPlugIn.h"
#include "object/ISession.h"
#include "object/LeakLedger.h"
#include "service/ServiceRegistry.h"
#include "database/DataBaseInternal.h"
#include "database/SessionWorkspace.h"
#include "resource/StringTranslation.h"
#include "app/HostResources.h"
#include "app/PluginOrder.h"
#include "object/ObjectModel.h"
#include "object/RunContext.h"
#include "session/IActiveContext.h"
#include "session/IApplication.h"
#include "session/SessionHooks.h"
#include "session/SessionStart.h"
#include "ui/IPanelMgr.h"
#include "ui/PanelWidgetData.h"
#include "object/InterfacePtr.h"
#include "subject/SubjectParts.h"
#include "types/TextSupport.h"

namespace pagehost {

namespace {

// The shipped files of the build: what the deliverables place in the application folder, kept in
// the folder "application" beside the plug-ins folder (cmake: suite_ship_file). Each is
// installed under the host root's application folder when it is missing there or differs, so
// that the main job and every test run find them where a person's installation has them.
void InstallShippedFiles(const std::string& pluginsDir, std::vector<std::string>& messages) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path shipped = fs::path(pluginsDir).parent_path() / "application";
    if (!fs::is_directory(shipped, ec)) return;
    const fs::path target(file::InstallationFolder());
    const auto bytesOf = [](const fs::path& path, std::string& bytes) {
        std::ifstream in(path, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        return static_cast<bool>(in) || in.eof();
    };
    for (fs::recursive_directory_iterator it(shipped, ec), end; !ec && it != end; it.increment(ec)) {
        if (!it->is_regular_file(ec)) continue;
        const fs::path destination = target / fs::relative(it->path(), shipped, ec);
        std::string wanted;
        std::string present;
        if (!bytesOf(it->path(), wanted)) continue;
        if (fs::exists(destination, ec) && bytesOf(destination, present) && present == wanted) continue;
        fs::create_directories(destination.parent_path(), ec);
        if (ec || !fs::copy_file(it->path(), destination, fs::copy_options::overwrite_existing, ec))
            messages.push_back("pagehost: cannot install " + destination.string() + ": " + ec.message());
    }
}

// The plug-in libraries of `dir`, sorted by file name. A ".so" entry that is no regular file
// (a link to a device, a FIFO, a link loop or a dangling link) is not opened: it goes to
// `refused` with the reason, so that it is reported as any other refused plug-in.
std::vector<std::string> LibrariesIn(const std::string& dir,
                                     std::vector<std::pair<std::string, std::string>>& refused,
                                     std::string& error) {
    std::vector<std::string> files;
    DIR* d = opendir(dir.c_str());
    if (!d) {
        error = "cannot read the plug-ins folder";
        return files;
    }
    while (dirent* e = readdir(d)) {
        const std::string name = e->d_name;
        if (name.size() <= 3 || name.compare(name.size() - 3, 3, ".so") != 0) continue;
        const std::string path = dir + "/" + name;
        struct stat st {};
        if (stat(path.c_str(), &st) != 0)
            refused.emplace_back(path, std::string("cannot be loaded: ") + std::strerror(errno));
        else if (!S_ISREG(st.st_mode))
            refused.emplace_back(path, "cannot be loaded: it is not a regular file");
        else
            files.push_back(path);
    }
    closedir(d);
    std::sort(files.begin(), files.end(), [](const std::string& a, const std::string& b) {
        return textsupport::FileName(a) < textsupport::FileName(b);
    });
    return files;
}

// Connects the areas that may not see each other: the session and the action services ask the
// areas above them through hooks of the run, which the runtime sets as the run starts.
void ConnectAreas() {
    session::SessionHooks sessionHooks;
    sessionHooks.queryActionManager = &action::QueryActionManager;
    sessionHooks.applicationGoes = &action::DropActionServices;
    sessionHooks.restoreShortcutSet = &action::RestoreShortcutSet;
    sessionHooks.currentShortcutSet = &action::CurrentShortcutSet;
    session::SetSessionHooks(std::move(sessionHooks));

    action::ActionHooks actionHooks = action::GetActionHooks();
    actionHooks.activeContext = []() -> IActiveContext* {
        ISession* session = GetExecutionContextSession();
        return session ? session->GetActiveContext() : nullptr;
    };
    // Actions with the enabling rule 0x8 are enabled while the active selection carries their
    // selectability interface.
    actionHooks.selectionSupports = [](PMIID iid) {
        ISession* session = GetExecutionContextSession();
        IActiveContext* context = session ? session->GetActiveContext() : nullptr;
        ISelectionManager* selection = context ? context->GetContextSelection() : nullptr;
        return selection && selection->IsSuiteSupported(iid);
    };
    // The panel manager is the application's, so these answer "none" outside StartSession..Quit.
    const auto queryPanels = []() -> IPanelMgr* {
        ISession* session = GetExecutionContextSession();
        InterfacePtr<IApplication> app(session ? session->QueryApplication() : nullptr);
        return QueryAs<IPanelMgr>(app).forget();
    };
    actionHooks.panelOfShowAction = [queryPanels](ActionID id) {
        InterfacePtr<IPanelMgr> panels(queryPanels());
        return panels ? panels->GetPanelForAction(id) : kInvalidWidgetID;
    };
    actionHooks.panelShown = [queryPanels](WidgetID panel) {
        InterfacePtr<IPanelMgr> panels(queryPanels());
        return panels && panels->IsPanelWithWidgetIDShown(panel);
    };
    actionHooks.showPanel = [queryPanels](WidgetID panel) {
        InterfacePtr<IPanelMgr> panels(queryPanels());
        if (panels) panels->ShowPanelByWidgetID(panel);
    };
    action::SetActionHooks(std::move(actionHooks));
}

}  // namespace

// The runtime's face to the areas below it: the run they are given, and the current run while
// this runtime is the newest.
class HostRuntime::Context final : public RunContext {
public:
    explicit Context(HostRuntime& host) : host_(host) {}
    const HostOptions& Options() const override { return host_.Options(); }
    const std::vector<PluginInfo>& Plugins() const override { return host_.Plugins(); }
    std::vector<PluginID> LoadOrder() const override { return host_.LoadOrder(); }
    const res::ResourceSet* Resources(PluginID id) const override { return host_.Resources(id); }
    ISession* Session() const override { return host_.Session(); }
    IPMUnknown* QueryUtils(PMIID iid) const override { return host_.QueryUtils(iid); }
    using RunContext::NotifyPluginLoaded;
    static HostRuntime* HostOf(RunContext* run) { return run ? &static_cast<Context*>(run)->host_ : nullptr; }

private:
    HostRuntime& host_;
};

struct HostRuntime::Impl {
    struct Module {
        size_t info;  // index into plugins
        void* handle = nullptr;
        IPlugIn* plugin = nullptr;
        res::ResourceSet resources;
    };

    RunParts parts;  // first made, last gone: every other member may use the run's state
    HostRuntime* self = nullptr;
    HostOptions options;
    std::vector<PluginInfo> plugins;
    std::vector<std::string> messages;
    std::map<PluginID, res::ResourceSet> resources;  // the host's and the loaded plug-ins'
    ObjectModel model;
    ObjectModel* previousModel = nullptr;
    ISession* session = nullptr;  // one reference, held from Start to Quit
    IPMUnknown* utils = nullptr;  // one reference, held from the end of Start to Quit
    std::vector<Module> loaded;   // in load order
    bool started = false;
    bool quit = false;
    bool takenApart = false;           // the plug-ins removed from the model and their libraries closed
    bool librariesStayMapped = false;  // a boss outlived quit: its code must stay

    void Refuse(PluginInfo& info, const std::string& reason) {
        info.state = PluginState::Refused;
        info.reason = reason;
        messages.push_back(textsupport::FileName(info.file) + ": " + reason);
    }

    bool Open(const std::string& path, Module& module);
    void LoadInOrder(std::vector<Module>& opened);
    void StartSession(const std::string& defaultsFile);
    void StopSession(const std::string& defaultsFile);
    // Removes every plug-in and the host from the model and closes the plug-ins' libraries.
    void TakeApart();
    bool LoadOne(Module& module, const std::map<PluginID, loader::KnownPlugin>& known);
};

bool HostRuntime::Impl::Open(const std::string& path, Module& module) {
    module.info = plugins.size();
    plugins.push_back(PluginInfo{});
    PluginInfo& info = plugins.back();
    info.file = path;

    module.handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!module.handle) {
        const char* why = dlerror();
        Refuse(info, std::string("cannot be loaded: ") + (why ? why : "unknown error"));
        return false;
    }
    auto fail = [&](const std::string& reason) {
        Refuse(info, reason);
        dlclose(module.handle);
        module.handle = nullptr;
        return false;
    };
    auto getPlugIn = reinterpret_cast<GetPlugInFn>(dlsym(module.handle, "GetPlugIn"));
    if (!getPlugIn) return fail("exports no GetPlugIn");
    module.plugin = getPlugIn();
    if (!module.plugin) return fail("GetPlugIn answered no plug-in object");

    // The plug-in's identity comes from the version resource of the file found in the folder;
    // everything else from the file the plug-in says it was loaded from.
    std::string error;
    res::ResourceSet identity;
    if (!res::ReadResourcesFromFile(path, identity, error)) return fail("unreadable resources: " + error);
    if (!identity.version) return fail("has no plug-in version resource");
    info.id = PluginID(identity.version->pluginID);
    info.name = identity.version->name;
    info.version = identity.version->version;
    if (!info.id.IsValid() || info.id == kHostPluginID)
        return fail("has an invalid plug-in ID " + textsupport::HexID(info.id.Get()));
    for (const PluginInfo& other : plugins) {
        if (&other != &info && other.state == PluginState::Opened && other.id == info.id) {
            return fail("plug-in ID " + textsupport::HexID(info.id.Get()) + " is already used by " +
                        textsupport::FileName(other.file));
        }
    }
    info.state = PluginState::Opened;

    module.plugin->SetPluginID(info.id);
    const IDFile recorded = module.plugin->GetResourceFile();
    if (recorded.IsEmpty()) return fail("did not record the path of its library");
    if (recorded.GetPath() == path) {
        module.resources = std::move(identity);
    } else if (!res::ReadResourcesFromFile(recorded.GetPath(), module.resources, error)) {
        return fail("unreadable resources: " + error);
    }
    return true;
}

bool HostRuntime::Impl::LoadOne(Module& module, const std::map<PluginID, loader::KnownPlugin>& known) {
    PluginInfo& info = plugins[module.info];
    auto fail = [&](const std::string& reason) {
        Refuse(info, reason);
        dlclose(module.handle);
        module.handle = nullptr;
        return false;
    };
    std::string reason = loader::CheckDependencies(module.resources.dependencies, known);
    if (!reason.empty()) return fail(reason);

    model.TakeRecorded();
    const bool registered = module.plugin->Register(session);
    // Nothing recorded is kept unless every check below passes: a refused plug-in leaves no
    // registration behind.
    std::vector<const FactoryEntry*> entries;
    for (const auto& [plugin, entry] : model.TakeRecorded()) {
        if (plugin != info.id)
            return fail("registered implementations under plug-in ID " + textsupport::HexID(plugin.Get()));
        entries.push_back(entry);
    }
    if (!registered) return fail("could not register its implementations");
    reason = model.CheckRegistrations(entries, module.resources.implementations);
    if (reason.empty()) reason = model.CheckClasses(info.id, module.resources);
    if (reason.empty()) reason = model.CheckBindings(entries, module.resources);
    if (!reason.empty()) return fail(reason);

    model.AddPlugin(info.id, entries, module.resources);
    res::RegisterStringTables(info.id.Get(), module.resources);
    if (!module.plugin->Load(session)) {
        res::UnregisterStringTables(info.id.Get());
        model.RemovePlugin(info.id);
        return fail("declined to load");
    }
    info.state = PluginState::Loaded;
    info.reason.clear();
    // Nothing reads the module's own copy once the plug-in is loaded.
    resources[info.id] = std::move(module.resources);
    return true;
}

void HostRuntime::Impl::LoadInOrder(std::vector<Module>& opened) {
    std::vector<loader::Candidate> candidates;
    std::map<PluginID, loader::KnownPlugin> known;
    for (const Module& m : opened) {
        const PluginInfo& info = plugins[m.info];
        candidates.push_back(
            loader::Candidate{textsupport::FileName(info.file), info.id, m.resources.dependencies});
        known[info.id] = loader::KnownPlugin{info.name, info.version, loader::KnownPlugin::State::Pending};
    }
    for (size_t index : loader::LoadOrder(candidates)) {
        Module& module = opened[index];
        const bool ok = LoadOne(module, known);
        known[plugins[module.info].id].state =
            ok ? loader::KnownPlugin::State::Loaded : loader::KnownPlugin::State::Refused;
        if (!ok) continue;
        const PluginID id = plugins[module.info].id;
        loaded.push_back(std::move(module));
        self->run_->NotifyPluginLoaded(id);
    }
}

namespace {

// A document's open builds a parse tree of tens of megabytes and frees it at the end; a close
// frees the document too. Left to itself the allocator hands the freed top of the heap back to
// the system at once, and the next open faults every page of it in again, which took as long as
// the open's own work on a 125-page package. The process keeps up to 64 MiB of freed heap for
// the next document instead. It is never touched again unless used, so the peak stays the same.
void KeepFreedHeapForTheNextDocument() {
#if defined(__GLIBC__)
    // A setting of the allocator, the same for every run: setting it again changes nothing.
    mallopt(M_TOP_PAD, 64 << 20);
#endif
}

}  // namespace

HostRuntime::HostRuntime(HostOptions options)
    : run_(std::make_unique<Context>(*this)), impl_(std::make_unique<Impl>()) {
    KeepFreedHeapForTheNextDocument();
    impl_->self = this;
    impl_->options = std::move(options);
    // The run's state, lowest area first: each part may use the ones made before it.
    RunParts& parts = impl_->parts;
    res::AddTranslationPart(parts);
    AddLedgerPart(parts);
    subject::AddSubjectPart(parts);
    clock::AddClockPart(parts);
    alert::AddAlertPart(parts);
    progress::AddProgressPart(parts);
    graphics::AddGraphicsPart(parts);
    graphics::AddKeyboardPart(parts);
    file::AddRootPart(parts, impl_->options.rootDir);
    file::AddFileDialogPart(parts);
    file::AddRecentDocumentsPart(parts);
    db::AddDataBasePart(parts);
    db::AddWorkspacePart(parts, *run_);
    cmd::AddCommandPart(parts);
    service::AddServicePart(parts, *run_);
    document::AddDocumentsPart(parts, *run_);
    selection::AddSelectionPart(parts);
    session::AddSessionPart(parts, *run_);
    action::AddActionPart(parts, *run_);
    ui::AddDialogAnswersPart(parts);
    ui::AddEnginePart(parts, *run_);
    AddHostSettingsPart(parts);
}

HostRuntime::~HostRuntime() {
    Quit();
    // A run that was to end with its process and did not: its plug-ins go now.
    if (impl_->started) impl_->TakeApart();
}

void HostRuntime::Start() {
    Impl& d = *impl_;
    if (d.started) return;
    d.started = true;
    d.previousModel = ObjectModel::SetCurrent(&d.model);
    d.parts.Start();
    ConnectAreas();

    std::string error;
    res::ResourceSet host;
    if (!LoadHostResources(host, error)) {
        d.messages.push_back("pagehost: host resources: " + error);
        return;
    }
    std::vector<const FactoryEntry*> entries;
    for (const FactoryEntry* e = factory::ModuleFactoryList(); e; e = e->next) entries.push_back(e);
    // A wrong binding of the host's own is a fault of this build: nothing starts on it.
    error = d.model.CheckBindings(entries, host);
    if (!error.empty()) {
        d.messages.push_back("pagehost: host resources: " + error);
        return;
    }
    d.model.AddPlugin(kHostPluginID, entries, host);
    res::RegisterStringTables(kHostPluginID.Get(), host);
    d.resources[kHostPluginID] = std::move(host);
    d.session = CreateObject2<ISession>(kSessionBoss);

    if (!d.options.pluginsDir.empty()) {
        std::vector<std::pair<std::string, std::string>> refused;
        const std::vector<std::string> files = LibrariesIn(d.options.pluginsDir, refused, error);
        if (!error.empty()) d.messages.push_back(d.options.pluginsDir + ": " + error);
        std::sort(refused.begin(), refused.end());
        for (const auto& [path, reason] : refused) {
            d.plugins.push_back(PluginInfo{});
            d.plugins.back().file = path;
            d.Refuse(d.plugins.back(), reason);
        }
        std::vector<Impl::Module> opened;
        for (const std::string& path : files) {
            Impl::Module module;
            if (d.Open(path, module)) opened.push_back(std::move(module));
        }
        d.LoadInOrder(opened);
        InstallShippedFiles(d.options.pluginsDir, d.messages);
    }
    // Made once every plug-in has loaded, so that it carries every plug-in's add-ins.
    d.utils = ::CreateObject(kUtilsBoss, IID_IUNKNOWN);
    d.StartSession(DefaultsFile());
}

void HostRuntime::Impl::StartSession(const std::string& defaultsFile) {
    if (options.uiLocaleWord >= 0) session::SetUserInterfaceLocale(static_cast<uint16>(options.uiLocaleWord));
    // Providers found while plug-ins were still loading would miss the later ones.
    service::ResetServiceRegistry();
    cmd::StartCommandProcessor();
    if (!db::StartSessionWorkspace(session))
        messages.push_back("pagehost: the session workspace cannot be made");
    if (!session::StartSession()) messages.push_back("pagehost: the application cannot be made");
    if (!defaultsFile.empty()) {
        std::vector<std::string> problems;
        db::LoadDefaults(defaultsFile, problems);
        ui::ReadBackPanelWidgets(problems);
        // What was recorded before the defaults were read no longer fits the workspace.
        cmd::ClearUndoHistory();
        // The person must learn that settings were lost, not only a log reader.
        for (const std::string& problem : problems) {
            alert::AlertRequest request;
            request.kind = alert::AlertKind::Warning;
            request.text = problem;
            alert::ShowAlert(request);
        }
    }
    session::RestoreFromWorkspace();
    service::RunStartupServices();
    // Commands scheduled by the start-up services run once every service has returned.
    cmd::RunIdle();
}

void HostRuntime::Impl::StopSession(const std::string& defaultsFile) {
    document::CloseAllDocuments();
    service::RunShutdownServices();
    session::StoreInWorkspace();
    if (!defaultsFile.empty() && db::GetWorkspaceDataBase()) {
        ui::StorePanelWidgets();
        std::string error;
        if (!db::SaveDefaults(defaultsFile, error))
            messages.push_back("pagehost: defaults not saved: " + error);
    }
    session::StopSession();
    service::ResetServiceRegistry();
    db::StopSessionWorkspace();
    cmd::StopCommandProcessor();
    session::ResetLocale();
}

void HostRuntime::Quit() {
    Impl& d = *impl_;
    if (!d.started || d.quit) return;
    d.quit = true;
    d.StopSession(DefaultsFile());
    for (auto it = d.loaded.rbegin(); it != d.loaded.rend(); ++it) it->plugin->Unload();
    if (d.utils) d.utils->Release();
    d.utils = nullptr;
    if (d.session) d.session->Release();
    d.session = nullptr;

    // A boss still alive may need its plug-in's code to be destroyed later, so a leak keeps
    // every library mapped rather than leave it pointing into unmapped memory.
    const bool leaked = LiveBossCount() > 0;
    if (leaked) {
        const std::string report = LeakReport();
        for (size_t start = 0, end; start < report.size(); start = end + 1) {
            end = report.find('\n', start);
            if (end == std::string::npos) end = report.size();
            d.messages.push_back("pagehost: still alive at quit: " + report.substr(start, end - start));
        }
    }
    d.librariesStayMapped = leaked;
    for (const Impl::Module& module : d.loaded) d.plugins[module.info].state = PluginState::Unloaded;
    // Nothing of the model is used again: where the process ends now, its end frees it all at
    // once; a runtime that lives on takes it apart when it goes.
    if (!d.options.processEndsAtQuit) d.TakeApart();
    d.parts.Stop();
    ObjectModel::SetCurrent(d.previousModel);
}

void HostRuntime::Impl::TakeApart() {
    if (takenApart) return;
    takenApart = true;
    // The string tables live in the run's parts, which a process that was to end at quit has
    // stopped already: they go with the runtime.
    const bool partsRunning = !options.processEndsAtQuit;
    for (auto it = loaded.rbegin(); it != loaded.rend(); ++it) {
        const PluginID id = plugins[it->info].id;
        model.RemovePlugin(id);
        if (partsRunning) res::UnregisterStringTables(id.Get());
        resources.erase(id);
        if (!librariesStayMapped) dlclose(it->handle);
        it->handle = nullptr;
        it->plugin = nullptr;
    }
    loaded.clear();
    model.RemovePlugin(kHostPluginID);
    if (partsRunning) res::UnregisterStringTables(kHostPluginID.Get());
    resources.erase(kHostPluginID);
}

const HostOptions& HostRuntime::Options() const { return impl_->options; }
const std::vector<PluginInfo>& HostRuntime::Plugins() const { return impl_->plugins; }
const std::vector<std::string>& HostRuntime::Messages() const { return impl_->messages; }

std::vector<PluginID> HostRuntime::LoadOrder() const {
    std::vector<PluginID> order;
    for (const Impl::Module& m : impl_->loaded) order.push_back(impl_->plugins[m.info].id);
    return order;
}

std::string HostRuntime::DefaultsFile() const {
    if (impl_->options.rootDir.empty()) return {};
    return file::JoinPath(file::RoamingDataFolder(), kDefaultsFileName);
}

const res::ResourceSet* HostRuntime::Resources(PluginID id) const {
    if (id == kHostSwatchesPluginID || id == kHostTextStylesPluginID) id = kHostPluginID;
    auto it = impl_->resources.find(id);
    return it == impl_->resources.end() ? nullptr : &it->second;
}

RunContext& HostRuntime::Run() { return *run_; }
const RunContext& HostRuntime::Run() const { return *run_; }

// The runtime's context is the only run context there is.
HostRuntime* HostRuntime::Current() { return Context::HostOf(RunContext::Current()); }

ISession* HostRuntime::Session() const { return impl_->session; }

IPMUnknown* HostRuntime::QueryUtils(PMIID iid) const {
    return impl_->utils ? impl_->utils->QueryInterface(iid) : nullptr;
}

}  // namespace pagehost
