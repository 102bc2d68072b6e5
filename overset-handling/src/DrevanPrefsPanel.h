#pragma once
// The plug-in's page in the host's Preferences dialog: the five overset preferences.
#include "CDialogController.h"
#include "CPanelCreator.h"
#include "CWidgetObserver.h"

/// Shows the workspace's preferences and stores them through the five preference commands.
class DrevanPrefsDialogController : public CDialogController {
public:
    explicit DrevanPrefsDialogController(IPMUnknown* boss) : CDialogController(boss) {}
    void InitializeDialogFields(IActiveContext* context) override;
    void ApplyDialogFields(IActiveContext* context, const WidgetID& widget) override;
};

/// Listens to four of the page's radio buttons and acts on nothing: the page's OK and Cancel are
/// the Preferences dialog's.
class DrevanPrefsDialogObserver : public AbstractDialogObserver {
public:
    explicit DrevanPrefsDialogObserver(IPMUnknown* boss) : AbstractDialogObserver(boss) {}
    void AutoAttach() override;
    void AutoDetach() override;
    void Update(const ClassID&, ISubject*, const PMIID&, void*) override {}
};

/// Offers the page (resource 800) to the Preferences dialog.
class DrevanPrefsPanelCreator : public CPanelCreator {
public:
    explicit DrevanPrefsPanelCreator(IPMUnknown* boss) : CPanelCreator(boss) {}
    RsrcID GetPanelRsrcID() const override { return RsrcID(800); }
};
