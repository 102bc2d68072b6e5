#pragma once
// Units of measure: a workspace's measurement preferences (0x1202) name a unit per axis and for
// type sizes by index; the session's measurement system (0x1203) gives the unit for an index.
#include "object/IPMUnknown.h"
#include "types/PMReal.h"
#include "types/PMString.h"

constexpr PMIID IID_IUNITOFMEASUREPREFS{0x1202};
constexpr PMIID IID_IMEASUREMENTSYSTEM{0x1203};
constexpr PMIID IID_IUNITOFMEASURE{0x34100};
constexpr PMIID IID_IUNITSCMDDATA{0x1204};
/// Sets a workspace's units (IUnitOfMeasurePrefs): its item list names the session's or a
/// document's workspace (a document stands for its workspace), its IUnitsCmdData the units.
constexpr ClassID kSetUnitsCmdBoss{0x1208};

/// Unit classes, in the measurement system's index order (index 0 is points).
constexpr ClassID kPointsUnitBoss{0x1202};
constexpr ClassID kPicasUnitBoss{0x1203};
constexpr ClassID kCicerosUnitBoss{0x1204};
constexpr ClassID kInchesUnitBoss{0x1205};
constexpr ClassID kMillimetersUnitBoss{0x1206};
constexpr ClassID kCentimetersUnitBoss{0x1207};

class IUnitOfMeasure : public IPMUnknown {
public:
    enum { kDefaultIID = 0x34100 };
    virtual PMReal PointsToUnits(PMReal points) const = 0;
    virtual PMReal UnitsToPoints(PMReal units) const = 0;
    /// `points` in this unit as text ("12 pt", "1p6", "0.5 in", "10 mm"); `option` 0 is the
    /// only form (up to three decimals, trailing zeros dropped).
    virtual void MeasurementToString(PMReal points, PMString& text, int32 option = 0) const = 0;
    /// Reads `text` as a length into `points`: a plain number is in this unit ("1.5" picas are
    /// 18 pt); a number with a unit is in that unit, whatever this one is ("10 mm", "12 pt",
    /// "0.5 in", "2 cm", "3pc", "2p", "1p6", "p6", "1c4"); spaces around the parts are allowed, a
    /// sign goes first. False, with `points` unchanged, for any other text.
    virtual bool16 StringToMeasurement(const PMString& text, PMReal& points) const = 0;
    virtual PMString GetName() const = 0;
};

class IMeasurementSystem : public IPMUnknown {
public:
    enum { kDefaultIID = 0x1203 };
    virtual int32 GetNumberOfUnits() const = 0;
    /// The unit at `index` (adopt it); null out of range.
    virtual IUnitOfMeasure* QueryUnitOfMeasure(int32 index) const = 0;
    /// The index of unit class `unit`; -1 when it is none.
    virtual int32 Location(ClassID unit) const = 0;
};

class IUnitOfMeasurePrefs : public IPMUnknown {
public:
    enum { kDefaultIID = 0x1202 };
    /// Unit indexes of the measurement system; points (0) by default.
    virtual int32 GetXUnitIndex() const = 0;
    virtual int32 GetYUnitIndex() const = 0;
    virtual int32 GetTypeSizeUnitIndex() const = 0;
    /// Commands only.
    virtual void SetUnits(int32 x, int32 y, int32 typeSize) = 0;
};

/// The data of command 0x1208: the unit classes (kPointsUnitBoss ... kCentimetersUnitBoss) for the
/// horizontal, vertical and type-size units; kInvalidClass leaves that one as it is.
class IUnitsCmdData : public IPMUnknown {
public:
    enum { kDefaultIID = 0x1204 };
    virtual void Set(ClassID horizontal, ClassID vertical, ClassID typeSize) = 0;
    virtual ClassID GetHorizontal() const = 0;
    virtual ClassID GetVertical() const = 0;
    virtual ClassID GetTypeSize() const = 0;
};
