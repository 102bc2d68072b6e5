#pragma once
// The IDs of the layout model: the classes of spreads, pages, spread layers and page items, the
// interfaces they carry and the layout commands. Several numbers serve both as a class and as an
// interface (0x501 is the spread class and the document's spread list); the types keep them apart.
#include "types/IDs.h"
#include "types/PMTypes.h"

// --- Classes.
constexpr ClassID kSpreadBoss{0x501};
constexpr ClassID kMasterSpreadBoss{0x1401};
constexpr ClassID kGroupItemBoss{0x401};
constexpr ClassID kSplineItemBoss{0x6201};
constexpr ClassID kImageItemBoss{0x1702};
constexpr ClassID kPlacedPDFItemBoss{0x2501};
constexpr ClassID kEPSItemBoss{0x6601};
constexpr ClassID kWMFItemBoss{0x6602};
/// The host's own classes for pages and spread layers (nothing outside the host names them).
constexpr ClassID kPageBoss{0x7C80};
constexpr ClassID kSpreadLayerBoss{0x7C81};

// Commands.
constexpr ClassID kNewPageCmdBoss{0x508};
constexpr ClassID kDeleteLayerCmdBoss{0x30B};
constexpr ClassID kShowLayerCmdBoss{0x308};
constexpr ClassID kLockLayerCmdBoss{0x307};
constexpr ClassID kSetActiveLayerCmdBoss{0x322};
constexpr ClassID kCreateFrameCmdBoss{0x264};
constexpr ClassID kRenameDocCmdBoss{0xE09};
constexpr ClassID kItemFlagCmdBoss{0x3716};
constexpr ClassID kNewSpreadCmdBoss{0x505};
constexpr ClassID kMovePageCmdBoss{0x50A};
constexpr ClassID kPageSizeCmdBoss{0xF040A};
constexpr ClassID kApplyMasterCmdBoss{0x140D};
constexpr ClassID kSpreadFlagCmdBoss{0x533};
/// Moves the item list's page items by an offset (ILayoutCmdData's point).
constexpr ClassID kMoveItemsCmdBoss{0x7C90};
/// Makes a new document with a layout (data INewDocCmdData, 0x7CAA).
constexpr ClassID kNewDocCmdBoss{0x7C93};

// --- Interfaces.
constexpr PMIID IID_ISPREADLIST{0x501};
constexpr PMIID IID_ISPREAD{0x502};
constexpr PMIID IID_IMASTERSPREADLIST{0x1401};
constexpr PMIID IID_ISPREADLAYER{0x303};
constexpr PMIID IID_IPAGELIST{0x52C};
constexpr PMIID IID_ISECTIONLIST{0x4C02};
constexpr PMIID IID_IHIERARCHY{0x2C04};
constexpr PMIID IID_IGEOMETRY{0x16C8};
constexpr PMIID IID_ITRANSFORM{0x2C07};
constexpr PMIID IID_IMARGINS{0x513};
constexpr PMIID IID_IMASTERPAGE{0x1407};
constexpr PMIID IID_ILAYOUTUTILS{0x832};
constexpr PMIID IID_ILAYERUTILS{0x30C};
constexpr PMIID IID_IPAGEITEMLABEL{0x7703};
/// IIntData on frames: the frame kind (4 and 5 are text frames).
constexpr PMIID IID_IFRAMEKIND{0x16201};
/// IBoolData on page items: the item flag that command 0x3716 sets.
constexpr PMIID IID_IITEMFLAG{0x370D};
/// IBoolData on spreads: the two spread flags.
constexpr PMIID IID_ISPREADFLAG{0x52F};
constexpr PMIID IID_ISPREADFLAG2{0xF041E};
/// IIntData on page items: ItemFlags bits (hidden, non-printing).
constexpr PMIID IID_IITEMVISIBILITY{0x7CA2};
/// IPageItemLabel on images and placed graphics: the path (or URI) of the file they link to,
/// kept as the document names it; the host never loads it.
constexpr PMIID IID_ILINKPATH{0x7CA6};
/// IPathGeometry on splines: their paths.
constexpr PMIID IID_IPATHGEOMETRY{0x7CA7};
/// IBoolData on document layers: the layer does not print (false until set; the view still
/// shows it).
constexpr PMIID IID_ILAYERNONPRINTING{0x7CA8};
/// IBoolData on the document: adding or moving pages flows the pages into spreads of the
/// document's kind (false until set: pages stay in the spreads they are put in).
constexpr PMIID IID_IALLOWPAGESHUFFLE{0x7CAC};
/// IBoolData on spreads: the spread keeps its pages as placed when the document's pages flow
/// (false until set: the spread takes part in the flow).
constexpr PMIID IID_ISPREADKEEPSPAGES{0x7CAD};
/// IIntData on the document: the side its spreads bind on (PageBinding: 0 left, 1 right).
constexpr PMIID IID_IPAGEBINDING{0x7CAE};
/// The document's layout settings (page size, facing pages, pages per spread).
constexpr PMIID IID_IDOCUMENTLAYOUT{0x7CA0};
/// The data of the layout commands: 0x504 on the new-page command, 0x304 on the new-layer
/// command, 0x7CA3 on the others.
constexpr PMIID IID_INEWPAGECMDDATA{0x504};
constexpr PMIID IID_INEWLAYERCMDDATA{0x304};
constexpr PMIID IID_ILAYOUTCMDDATA{0x7CA3};
constexpr PMIID IID_INEWDOCCMDDATA{0x7CAA};
/// ILayoutCmdData as the data of the new-spread (0x516), move-page (0x505) and page-size
/// (0xF046E) commands.
constexpr PMIID IID_INEWSPREADCMDDATA{0x516};
constexpr PMIID IID_IMOVEPAGECMDDATA{0x505};
constexpr PMIID IID_IPAGESIZECMDDATA{0xF046E};
/// The master data of commands 0x508 and 0x140D: ILayoutCmdData whose target is the master spread.
constexpr PMIID IID_IMASTERCMDDATA{0x533};
/// On page items that can take an object style (groups and splines): a marker.
constexpr PMIID IID_IOBJECTSTYLETARGET{0xA421};

/// Bits of an item's IID_IITEMVISIBILITY value. A locked item is kept as the person locked it;
/// the move command refuses it.
enum ItemFlags : int32 { kItemHidden = 1, kItemNonPrinting = 2, kItemLocked = 4 };
