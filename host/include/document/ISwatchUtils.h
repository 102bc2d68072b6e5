#pragma once
// The host's swatch utilities, on the utilities boss (UtilsBoss::QueryUtils(IID_ISWATCHUTILS)).
#include "database/IDataBase.h"
#include "object/IPMUnknown.h"
#include "types/PMString.h"

constexpr PMIID IID_ISWATCHUTILS{0x16108};

class ISwatchUtils : public IPMUnknown {
public:
    enum { kDefaultIID = 0x16108 };
    /// The name of swatch `uid` in `db`; the empty string when `db` is null or `uid` names no
    /// swatch there.
    virtual PMString GetSwatchName(IDataBase* db, UID uid) const = 0;
};
