#pragma once
// The IDs of text frames and composition: a text frame is a graphic frame (a spline of frame
// kind 4) whose first child is a multi-column item, whose child is the frame's column object,
// the entry of its story's frame list.
#include "types/IDs.h"

// --- Classes.
/// A text frame's multi-column item: the graphic frame's first child.
constexpr ClassID kMultiColumnItemBoss{0x3B010};
/// A text frame's column object: the multi-column item's child, an entry of a frame list.
constexpr ClassID kFrameItemBoss{0x3B011};
/// Threads a text frame after another: item list (the frame to link, the frame it follows).
constexpr ClassID kLinkTextFramesCmdBoss{0x3B012};
/// Makes a text frame with a new story: data 0x7CA3 (bounds, spread layer as target).
constexpr ClassID kNewTextFrameCmdBoss{0x3B013};
/// Flows a story no frame shows into a text frame: item list (the story, the frame).
constexpr ClassID kPlaceTextCmdBoss{0x3B014};
/// Text-frame options: item list, multi-column items (0xCA12); IIntData (0x1002), the column count.
constexpr ClassID kTextFrameOptionsCmdBoss{0x265};
/// The change under which a recomposed frame notifies (protocol IID_ITEXTFRAMECOLUMNS).
constexpr ClassID kRecomposeFrameChange{0x22A};

// --- Interfaces.
/// On the multi-column item: IMultiColumnTextFrame.
constexpr PMIID IID_IMULTICOLUMNTEXTFRAME{0xCA12};
/// On the column object: ITextColumns.
constexpr PMIID IID_ITEXTCOLUMNS{0xCA13};
/// On the story: its frame list (IFrameList), wax (IWaxStrand) and composer (IFrameComposer).
constexpr PMIID IID_IFRAMELIST{0x23C};
constexpr PMIID IID_IWAXSTRAND{0x247};
constexpr PMIID IID_IFRAMECOMPOSER{0x241};
/// The protocol under which text frames report recomposition (change 0x22A).
constexpr PMIID IID_ITEXTFRAMEPROTOCOL{0x23A};
/// On the story: the observer that turns text commands into damage of its composition.
constexpr PMIID IID_ICOMPOSEOBSERVER{0x3B101};
/// On the utilities boss: text utilities (ITextUtils) and frame utilities (ITextFrameUtils).
constexpr PMIID IID_ITEXTUTILS{0x28A};
constexpr PMIID IID_ITEXTFRAMEUTILS{0x28B};
/// On graphic frames: placing imported content (IPlaceBehavior).
constexpr PMIID IID_IPLACEBEHAVIOR{0x2C1E};
