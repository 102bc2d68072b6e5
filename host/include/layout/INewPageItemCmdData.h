#pragma once
// The new-page-item data of the create-frame command (0x264, data 0x2C0C): where the item goes
// and its two corners on the pasteboard. With the command's integer data 0x203 = 0 and
// 0x255 = 1 the item is a text frame (kind 4) showing a new empty story; otherwise a frame of
// the given class. Either way the command's item list then holds just the new item.
#include <vector>

#include "database/IDataBase.h"
#include "object/IPMUnknown.h"
#include "layout/LayoutIDs.h"
#include "types/PMPoint.h"

constexpr PMIID IID_INEWPAGEITEMCMDDATA{0x2C0C};
/// IIntData on the create-frame command: with the values 0 and 1 the new-page-item form makes a
/// text frame with a story of its own.
constexpr PMIID IID_INEWFRAMESTORYMODE{0x203};
constexpr PMIID IID_INEWFRAMETEXTKIND{0x255};

class INewPageItemCmdData : public IPMUnknown {
public:
    enum { kDefaultIID = 0x2C0C };
    /// `parent` is a spread layer or group of `db`; `points` its two opposite corners in
    /// pasteboard coordinates.
    virtual void Set(IDataBase* db, ClassID cls, UID parent, const std::vector<PMPoint>& points) = 0;
    virtual IDataBase* GetDataBase() const = 0;
    virtual ClassID GetClass() const = 0;
    virtual UID GetParent() const = 0;
    virtual const std::vector<PMPoint>& GetPoints() const = 0;
};
