#pragma once
// The IDs of the selection: the selection manager and its integrator, the concrete suite
// bosses' targets, the selection utilities, the host's own suites and the selection messages.
#include "types/IDs.h"

// --- Interfaces.
/// The active context; also the protocol under which its subject tells that the context changed.
constexpr PMIID IID_IACTIVECONTEXT{0x122};
/// The selection manager a context hands out; also the protocol of selection messages.
constexpr PMIID IID_ISELECTIONMANAGER{0x182};
/// On the integrator suite boss: the concrete suites of the current selection.
constexpr PMIID IID_IINTEGRATORTARGET{0x19E};
/// The targets on the concrete suite bosses: layout (selected page items), text, table.
constexpr PMIID IID_ILAYOUTTARGET{0x17F};
constexpr PMIID IID_ITEXTTARGET{0x27E};
constexpr PMIID IID_ITABLETARGET{0xB617};
/// Utilities boss: the selection utilities.
constexpr PMIID IID_ISELECTIONUTILS{0x16103};
/// Host suites on the integrator suite boss.
constexpr PMIID IID_ILAYERSUITE{0x4805};
constexpr PMIID IID_IOBJECTSTYLESSUITE{0x1B90B};
constexpr PMIID IID_ICLIPPINGPATHSUITE{0x1770};
constexpr PMIID IID_ISELECTIONOPTIONSUITE{0x1E6};
constexpr PMIID IID_ITABLESTYLESUITE{0x20300};
constexpr PMIID IID_ICELLSTYLESUITE{0x20200};
/// The layout selection suite: selects page items (and scrolls them into view).
constexpr PMIID IID_ILAYOUTSELECTIONSUITE{0x180};
/// The text selection suite (ITextSelectionUtils): selects a story's range in the selection.
constexpr PMIID IID_ITEXTSELECTIONSUITE{0x1D30F};
/// The table selection suite (ITableSelectionSuite): selects a table or cells of it.
constexpr PMIID IID_ITABLESELECTIONSUITE{0x1052E};
/// On the text suite boss: whether the selected text lies in a table cell (ITableTextSelection).
constexpr PMIID IID_ITABLETEXTSELECTION{0x1052F};
constexpr PMIID IID_ITEXTATTRIBUTESUITE{0x28E};

// --- Classes.
/// The selection manager of a context is an integrator suite boss: plug-ins' abstract suites
/// are add-ins onto it, their concrete suites add-ins onto the three concrete suite bosses.
constexpr ClassID kSelectionIntegratorBoss{0x1A4};
constexpr ClassID kSelectionLayoutSuiteBoss{0x2C61};
constexpr ClassID kSelectionTextSuiteBoss{0x2C0};
constexpr ClassID kSelectionTableSuiteBoss{0xB616};
/// The host's command that moves page items onto another layer of their spread (item list:
/// the items; IUIDData 0x1004: the target document layer).
constexpr ClassID kMoveToLayerCmdBoss{0x35020};

// --- Messages.
/// The change a selection manager's subject sends under IID_ISELECTIONMANAGER; `changedBy` is
/// the ISelectionMessage.
constexpr ClassID kSelectionChangedMessage{0x35030};
/// The change the active context's subject sends under IID_IACTIVECONTEXT when its selection
/// manager is replaced (changedBy: null).
constexpr ClassID kActiveSelectionChangedMessage{0x35031};
