#pragma once
// The slot store: the names the user put in the slot menus of layers, swatches and styles, kept
// on Kestrin Tools' action-component boss. It stores names, not references: a slot means
// whatever bears that name in the document at the time of use.
//
// Keys share one space: a layer slot i is 0x11AD28 + i, a swatch slot 0x11AD3C + i (the IDs of
// the slots' assign actions), a style slot 1000 + 100 * k + i for style kind k (0 character,
// 1 paragraph, 2 object, 3 table, 4 cell). A value is the name followed, without a separator,
// by its kind's tag ("LAY", "SWT", "STC", "STP", "STO", "STT", "STL").
#include "IPMUnknown.h"
#include "KestrinToolsID.h"
#include "PMString.h"

class IKestrinToolsAction2String : public IPMUnknown {
public:
    enum { kDefaultIID = IID_IKESTRINTOOLSACTION2STRING.Get() };

    /// Number of entries.
    virtual int32 GetCount() const = 0;
    /// A copy of `key`'s value; an empty string when the key is absent.
    virtual PMString Get(int32 key) const = 0;
    /// Removes the entry of the lowest key whose whole value equals `value` (tag included);
    /// nothing when none does.
    virtual void RemoveByValue(const PMString& value) = 0;
    /// Removes `key`'s entry; nothing when absent.
    virtual void Remove(int32 key) = 0;
    /// Inserts (key, value) when `key` is absent. A present key keeps its old value, so a
    /// writer that replaces a slot removes the key first.
    virtual void Set(int32 key, const PMString& value) = 0;
};

// Slot-store keys and tags.
constexpr int32 kKestrinLayerSlotKey = 0x11AD28;
constexpr int32 kKestrinSwatchSlotKey = 0x11AD3C;
constexpr int32 kKestrinCharStyleSlotKey = 1000;
constexpr int32 kKestrinParaStyleSlotKey = 1100;
constexpr int32 kKestrinObjectStyleSlotKey = 1200;
constexpr int32 kKestrinTableStyleSlotKey = 1300;
constexpr int32 kKestrinCellStyleSlotKey = 1400;

#define kKestrinLayerTag "LAY"
#define kKestrinSwatchTag "SWT"
#define kKestrinCharStyleTag "STC"
#define kKestrinParaStyleTag "STP"
#define kKestrinObjectStyleTag "STO"
#define kKestrinTableStyleTag "STT"
#define kKestrinCellStyleTag "STL"
/// Length of every tag: readers cut this many characters from a value to get the name.
constexpr int32 kKestrinTagLength = 3;
