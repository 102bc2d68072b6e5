#pragma once
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "CWidgetObserver.h"
#include "PMString.h"

class IPanelControlData;

/// The panel's logic: the master list of commands, the filtered command list, the shortcuts of
/// the chosen command, the current set's name, and the change and delete buttons.
class ZeploPalettePanelWidgetObserver : public CWidgetObserver {
public:
    explicit ZeploPalettePanelWidgetObserver(IPMUnknown* boss);
    ~ZeploPalettePanelWidgetObserver() override;

    void Update(const ClassID& change, ISubject* subject, const PMIID& protocol, void* changedBy) override;
    /// Builds the lists, attaches to the widgets and the panel's own subject, registers the
    /// export item of the panel menu once per session and lays the widgets out.
    void AutoAttach() override;
    void AutoDetach() override;

    /// Whether every word of `search` (split at spaces, lower-cased) occurs in `text`
    /// (lower-cased); a search of no words matches everything.
    static bool16 MatchesSearch(PMString text, PMString search);

private:
    void BuildMasterList();
    void RefillCommandList();
    void RefreshShortcutList();
    bool16 EnsureModifiableSet();
    void ModifySelectedShortcut();
    void DeleteSelectedShortcut();
    void OpenBannerLink();
    void RebuildAll();
    void RegisterPanelMenu();
    void LayOut();
    void AttachAll(bool attach);
    int32 SelectedCommandRow() const;

    using Entry = std::pair<PMString, uint32>;
    std::set<Entry> master_;
    std::map<uint32, bool16> windowMenu_;
    std::vector<uint32> rows_;
};
