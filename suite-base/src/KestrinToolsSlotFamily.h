#pragma once
// The seven slot families: which actions assign, apply and remove their slots, where the slot
// store keeps them, the tag their values carry, and how their apply actions are titled.
#include "IDs.h"
#include "IKestrinToolsAction2String.h"
#include "IKestrinToolsSelectionSuite.h"
#include "KestrinToolsID.h"

struct KestrinToolsSlotFamily {
    /// The style kind (key / 100); 0 for layers and swatches.
    int32 styleType;
    int32 firstKey;
    const char* tag;
    uint32 firstApply;
    uint32 firstAssign;
    uint32 remove;
    /// The apply title's prefix; the title is cut back to the prefix and the two-digit slot
    /// number when another slot takes its name.
    const char* applyPrefix;
    /// The host class of the panel row a style family's context menu opens on; 0 for layers and
    /// swatches, which are told by their action.
    uint32 rowClass;

    /// Length of the prefix followed by the two-digit number ("Swatch 03" is 9).
    int32 CutLength() const;
    ActionID ApplyAction(int32 slot) const { return ActionID(firstApply + static_cast<uint32>(slot)); }
    ActionID AssignAction(int32 slot) const { return ActionID(firstAssign + static_cast<uint32>(slot)); }
    int32 Key(int32 slot) const { return firstKey + slot; }
    bool IsStyle() const { return styleType != 0; }
};

inline constexpr KestrinToolsSlotFamily kKestrinLayerFamily{0,
                                                            kKestrinLayerSlotKey,
                                                            kKestrinLayerTag,
                                                            kKestrinApplyLayerFirstActionID.Get(),
                                                            kKestrinAssignLayerFirstActionID.Get(),
                                                            0x11AD90,
                                                            "Layer ",
                                                            0};
inline constexpr KestrinToolsSlotFamily kKestrinSwatchFamily{0,
                                                             kKestrinSwatchSlotKey,
                                                             kKestrinSwatchTag,
                                                             kKestrinApplySwatchFirstActionID.Get(),
                                                             kKestrinAssignSwatchFirstActionID.Get(),
                                                             0x11AD91,
                                                             "Swatch ",
                                                             0};
/// The five style families, in key order (character, paragraph, object, table, cell).
inline constexpr KestrinToolsSlotFamily kKestrinStyleFamilies[] = {
    {IKestrinToolsSelectionSuite::kCharacterStyle, kKestrinCharStyleSlotKey, kKestrinCharStyleTag,
     kKestrinApplyCharStyleFirstActionID.Get(), kKestrinAssignStyleFirstActionID.Get(), 0x11AD92,
     "Character Style ", 0x210F},
    {IKestrinToolsSelectionSuite::kParagraphStyle, kKestrinParaStyleSlotKey, kKestrinParaStyleTag,
     kKestrinApplyParaStyleFirstActionID.Get(), kKestrinAssignStyleFirstActionID.Get(), 0x11AD92,
     "Paragraph Style ", 0x211D},
    {IKestrinToolsSelectionSuite::kObjectStyle, kKestrinObjectStyleSlotKey, kKestrinObjectStyleTag,
     kKestrinApplyObjectStyleFirstActionID.Get(), kKestrinAssignStyleFirstActionID.Get(), 0x11AD93,
     "Object Style ", 0x1BA06},
    {IKestrinToolsSelectionSuite::kTableStyle, kKestrinTableStyleSlotKey, kKestrinTableStyleTag,
     kKestrinApplyTableStyleFirstActionID.Get(), kKestrinAssignStyleFirstActionID.Get(), 0x11AD94,
     "Table Style ", 0x2040D},
    {IKestrinToolsSelectionSuite::kCellStyle, kKestrinCellStyleSlotKey, kKestrinCellStyleTag,
     kKestrinApplyCellStyleFirstActionID.Get(), kKestrinAssignStyleFirstActionID.Get(), 0x11AD95,
     "Cell Style ", 0x2040E},
};

/// The style family of a panel row's class; null for any other widget. The style assign and
/// remove actions are shared by the kinds, so the row tells which kind is meant.
const KestrinToolsSlotFamily* KestrinToolsStyleFamilyOfRow(const IPMUnknown* widget);
/// The family whose apply action `action` is, with the slot in `slot`; null for other actions.
const KestrinToolsSlotFamily* KestrinToolsFamilyOfApply(ActionID action, int32& slot);
/// Whether `action` is one of the thirty assign actions.
bool KestrinToolsIsAssignAction(ActionID action);
/// The family an assign action fills, with the slot in `slot`: a style's from the row `widget`;
/// null for other actions or a row of no style kind.
const KestrinToolsSlotFamily* KestrinToolsFamilyOfAssign(ActionID action, const IPMUnknown* widget,
                                                         int32& slot);
/// The family a remove action empties: a style's from the row `widget`; null for other actions.
const KestrinToolsSlotFamily* KestrinToolsFamilyOfRemove(ActionID action, const IPMUnknown* widget);
