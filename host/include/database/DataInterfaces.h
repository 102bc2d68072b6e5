#pragma once
// The host's small data interfaces. Plug-ins bind the host's implementations of them onto their
// own bosses (commands, dialogs, widgets, the workspace) by implementation ID. The persistent
// variants stream their value and call PreDirty in their setters; the others just hold it.
#include "object/IPMUnknown.h"
#include "types/PMReal.h"
#include "types/PMString.h"
#include "types/PMTypes.h"
#include "types/RangeData.h"
#include "types/UIDList.h"
#include "types/UIDRef.h"

constexpr PMIID IID_IINTDATA{0x1002};
constexpr PMIID IID_IBOOLDATA{0x1003};
constexpr PMIID IID_IUIDDATA{0x1004};
constexpr PMIID IID_ISTRINGDATA{0x1007};
constexpr PMIID IID_IREALNUMBERDATA{0x1008};
constexpr PMIID IID_IRANGEDATA{0x1015};
constexpr PMIID IID_IUIDLISTDATA{0x1033};
constexpr PMIID IID_IACTIONIDDATA{0x171};

// Implementations (see docs/commands-and-undo.md for the list).
constexpr ImplementationID kIntDataImpl{0x1007};
constexpr ImplementationID kPersistIntDataImpl{0x1B6};
constexpr ImplementationID kPersistIntDataImpl2{0x1B8};
constexpr ImplementationID kBoolDataImpl{0x1004};
constexpr ImplementationID kPersistBoolDataImpl{0x1A8};
constexpr ImplementationID kPersistBoolDataImpl2{0x1078D};
constexpr ImplementationID kUIDDataImpl{0x100D};
constexpr ImplementationID kStringDataImpl{0x100B};
constexpr ImplementationID kStringDataImpl2{0x608};
constexpr ImplementationID kRealNumberDataImpl{0x1010};
constexpr ImplementationID kRangeDataImpl{0x100E};
constexpr ImplementationID kUIDListDataImpl{0x1037};
constexpr ImplementationID kActionIDDataImpl{0x1C7};

class IIntData : public IPMUnknown {
public:
    enum { kDefaultIID = 0x1002 };
    /// 0 until set.
    virtual int32 Get() const = 0;
    virtual void Set(int32 value) = 0;
};

class IBoolData : public IPMUnknown {
public:
    enum { kDefaultIID = 0x1003 };
    /// False until set.
    virtual bool16 Get() const = 0;
    virtual void Set(bool16 value) = 0;
};

class IUIDData : public IPMUnknown {
public:
    enum { kDefaultIID = 0x1004 };
    /// UIDRef::gNull until set.
    virtual const UIDRef& GetRef() const = 0;
    virtual UID GetItem() const = 0;
    virtual IDataBase* GetItemDataBase() const = 0;
    virtual void Set(const UIDRef& ref) = 0;
    virtual void Set(IDataBase* db, UID uid) = 0;
};

class IStringData : public IPMUnknown {
public:
    enum { kDefaultIID = 0x1007 };
    /// The empty string until set.
    virtual const PMString& GetString() const = 0;
    virtual void Set(const PMString& value) = 0;
};

class IRealNumberData : public IPMUnknown {
public:
    enum { kDefaultIID = 0x1008 };
    /// 0.0 until set.
    virtual PMReal GetRealNumber() const = 0;
    virtual void Set(const PMReal& value) = 0;
};

class IRangeData : public IPMUnknown {
public:
    enum { kDefaultIID = 0x1015 };
    /// The empty range at 0 until set. The third value is kept as given (callers pass 0).
    virtual RangeData GetRange() const = 0;
    virtual int32 GetStart() const = 0;
    virtual int32 GetEnd() const = 0;
    virtual int32 GetExtra() const = 0;
    virtual void Set(int32 start, int32 end, int32 extra = 0) = 0;
    virtual void Set(const RangeData& range) = 0;
};

class IUIDListData : public IPMUnknown {
public:
    enum { kDefaultIID = 0x1033 };
    /// An empty list on no database until set.
    virtual const UIDList& GetRef() const = 0;
    virtual UIDList& GetList() = 0;
    virtual void Set(const UIDList& list) = 0;
};

/// An action's ID, carried by a dialog boss for the dialog to work on (the shortcut dialogs).
class IActionIDData : public IPMUnknown {
public:
    enum { kDefaultIID = 0x171 };
    /// kInvalidActionID until set.
    virtual ActionID Get() const = 0;
    virtual void Set(ActionID id) = 0;
};
