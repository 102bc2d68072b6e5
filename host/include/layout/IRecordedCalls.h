#pragma once
// Host commands and a utility whose effect this host does not model yet: they accept what their
// callers pass and record it on the document (0x7CA9), so that scripts and tests can see what
// was asked. Command 0x6242 (data 0x620E), 0x267 (data 0x7CA5), 0x299 and 0x3704 (integer data
// 0x1002), 0x2C29 (boolean data 0x1003); utility 0x2C59.
#include <string>
#include <utility>
#include <vector>

#include "object/IPMUnknown.h"
#include "layout/LayoutIDs.h"
#include "types/PMReal.h"
#include "types/UIDRef.h"

constexpr ClassID kFrameLabelCmdBoss{0x6242};
constexpr ClassID kFrameOptionCmdBoss{0x267};
constexpr ClassID kTextContainerCmdBoss{0x299};
constexpr ClassID kItemOptionCmdBoss{0x3704};
constexpr ClassID kItemSwitchCmdBoss{0x2C29};
constexpr PMIID IID_IFRAMELABELCMDDATA{0x620E};
constexpr PMIID IID_IFRAMEOPTIONCMDDATA{0x7CA5};
constexpr PMIID IID_IRECORDEDCALLS{0x7CA9};
constexpr PMIID IID_IITEMENTRYUTILS{0x2C59};

/// The values commands 0x6242 and 0x267 are given.
class IRecordedCmdData : public IPMUnknown {
public:
    enum { kDefaultIID = 0x620E };
    /// Command 0x6242: (kind, class, size, two integers).
    virtual void Set(int32 kind, ClassID cls, PMReal size, int32 value1, int32 value2) = 0;
    /// Command 0x267: (an integer, a real).
    virtual void Set(int32 value, PMReal real) = 0;
    /// The values as text, in the order given ("1 0x0 12 6 0").
    virtual std::string Values() const = 0;
};

/// Utility 0x2C59: entries (a key and a value) handed over for a frame.
class IItemEntryUtils : public IPMUnknown {
public:
    enum { kDefaultIID = 0x2C59 };
    virtual void Apply(const UIDRef& frame, const std::vector<std::pair<int32, PMReal>>& entries) = 0;
};

/// The document's record of those calls, oldest first: "0x6242 on 0x1A: 1 0x0 12 6 0".
class IRecordedCalls : public IPMUnknown {
public:
    enum { kDefaultIID = 0x7CA9 };
    virtual const std::vector<std::string>& GetCalls() const = 0;
    virtual void Add(const std::string& call) = 0;
};
