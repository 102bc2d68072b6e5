#pragma once
// Names a view resource: the locale it is for, the plug-in whose resources hold it, its type
// and its ID (a view ID, or a locale index of kind "view" resolved for the locale).
#include "types/IDs.h"
#include "session/LocaleSetting.h"
#include "types/PMTypes.h"

class IDataBase;
class IPMUnknown;

class RsrcSpec {
public:
    RsrcSpec(const PMLocaleId& locale, PluginID plugin, RsrcType type, RsrcID id,
             bool16 initiallyVisible = kTrue)
        : locale_(locale), plugin_(plugin), type_(type), id_(id), visible_(initiallyVisible) {}

    const PMLocaleId& GetLocale() const { return locale_; }
    PluginID GetPluginID() const { return plugin_; }
    RsrcType GetType() const { return type_; }
    RsrcID GetRsrcID() const { return id_; }
    bool16 IsInitiallyVisible() const { return visible_; }

private:
    PMLocaleId locale_;
    PluginID plugin_;
    RsrcType type_;
    RsrcID id_;
    bool16 visible_;
};

/// A new widget tree built from the view resource `spec` names (shown when the spec says so), as
/// `iid` of its root with one reference; null, reporting nothing, when the spec names no view of
/// a loaded plug-in or the root lacks `iid`. Widgets live in no database: `db` is null.
IPMUnknown* CreateObject(IDataBase* db, const RsrcSpec& spec, PMIID iid);
