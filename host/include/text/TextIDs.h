#pragma once
// The IDs of the text model: stories and their strands, text attributes, paragraph and character
// styles, their managers and utilities, the text commands (docs/text-model.md).
#include "types/IDs.h"
#include "types/PMTypes.h"

// Interfaces.
constexpr PMIID IID_ITEXTMODEL{0x202};
/// Also the protocol under which a story's subject tells of every change to its text.
constexpr PMIID IID_ITEXTMODEL_PROTOCOL{0x202};
constexpr PMIID IID_ISTRAND{0x208};
constexpr PMIID IID_IATTRIBUTESTRAND{0x20A};
constexpr PMIID IID_ISTYLEINFO_TEXT{0x218};
constexpr PMIID IID_ITEXTATTRIBUTES{0x21B};
constexpr PMIID IID_IATTRREPORT{0x232};
constexpr PMIID IID_ICOMPOSESCANNER{0x233};
constexpr PMIID IID_ISTORYLIST{0x238};
constexpr PMIID IID_ITEXTDEFAULTS{0x277};
constexpr PMIID IID_ITEXTMODELCMDS{0x2FE};
constexpr PMIID IID_ISTYLEHIERARCHY{0xCA0B};
constexpr PMIID IID_IPARASTYLEGROUPMANAGER{0xCA0C};
constexpr PMIID IID_ICHARSTYLEGROUPMANAGER{0xCA0D};
constexpr PMIID IID_ITEXTSTYLEUTILS{0xCA15};
constexpr PMIID IID_ISTORYEDITORUTILS{0xA27F};
constexpr PMIID IID_ITEXTSELECTIONUTILS{0x1D30F};
constexpr PMIID IID_ISTYLEDEFAULTSDATA{0x235};

// Attribute value interfaces, on every text attribute boss.
constexpr PMIID IID_ITEXTATTRUID{0x1B01};
constexpr PMIID IID_ITEXTATTRINT16{0x1B02};
constexpr PMIID IID_ITEXTATTRREALNUMBER{0x1B06};
constexpr PMIID IID_ITEXTATTRSTRING{0x1B08};
constexpr PMIID IID_ITEXTATTRFONTSTYLE{0x1B0D};
constexpr PMIID IID_ITEXTATTRINT32{0x1B0F};
constexpr PMIID IID_ITEXTATTRBOOLEAN{0x1B10};

// Classes.
constexpr ClassID kTextStoryBoss{0x201};
constexpr ClassID kOwnedItemStrandBoss{0x215};
constexpr ClassID kCharAttrStrandBoss{0x235};
constexpr ClassID kParaAttrStrandBoss{0x236};
constexpr ClassID kParaStyleBoss{0x3A010};
constexpr ClassID kCharStyleBoss{0x3A011};
constexpr ClassID kTextStyleGroupBoss{0x3A012};
/// The parent of every text attribute class: value, report.
constexpr ClassID kTextAttrBaseBoss{0x3A013};

// Commands.
constexpr ClassID kReplaceTextCmdBoss{0x230};
constexpr ClassID kApplyTextAttrCmdBoss{0x232};
constexpr ClassID kInsertTextCmdBoss{0x25C};
constexpr ClassID kApplyStyleToDefaultsCmdBoss{0x225};
constexpr ClassID kSetTextDefaultsCmdBoss{0x1BC8};
constexpr ClassID kApplyTextStyleCmdBoss{0x3A020};
constexpr ClassID kClearOverridesCmdBoss{0x3A021};
constexpr ClassID kDeleteTextCmdBoss{0x3A022};

/// Change of the story's subject under IID_ITEXTMODEL_PROTOCOL, with the command as changedBy.
constexpr ClassID kTextChangedMessage{0x202};

// Text attribute classes named by the host (the full list is in docs/text-model.md).
constexpr ClassID kTextAttrColorBoss{0x1B01};
constexpr ClassID kTextAttrFontStyleBoss{0x1B02};
constexpr ClassID kTextAttrPointSizeBoss{0x1B03};
constexpr ClassID kTextAttrXGlyphScaleBoss{0x1B06};
constexpr ClassID kTextAttrTrackKernBoss{0x1B0B};
constexpr ClassID kTextAttrBLShiftBoss{0x1B10};
constexpr ClassID kTextAttrCaseBoss{0x1B11};
constexpr ClassID kTextAttrStrokeColorBoss{0x1B12};
constexpr ClassID kTextAttrYGlyphScaleBoss{0x1B15};
constexpr ClassID kTextAttrIndentBLBoss{0x1B16};
constexpr ClassID kTextAttrIndentBRBoss{0x1B17};
constexpr ClassID kTextAttrIndent1LBoss{0x1B18};
constexpr ClassID kTextAttrAutoLeadBoss{0x1B1A};
constexpr ClassID kTextAttrLeadBoss{0x1B1B};
constexpr ClassID kTextAttrLanguageBoss{0x1B1D};
constexpr ClassID kTextAttrSpaceBeforeBoss{0x1B26};
constexpr ClassID kTextAttrSpaceAfterBoss{0x1B27};
constexpr ClassID kTextAttrUnderlineBoss{0x1B2A};
constexpr ClassID kTextAttrTabsBoss{0x1B29};
constexpr ClassID kTextAttrFontUIDBoss{0x1B2B};
constexpr ClassID kTextAttrDesiredWordSpacingBoss{0x1B2D};
constexpr ClassID kTextAttrMaxWordSpacingBoss{0x1B2E};
constexpr ClassID kTextAttrMinWordSpacingBoss{0x1B2F};
constexpr ClassID kTextAttrMaxLetterSpacingBoss{0x1B31};
constexpr ClassID kTextAttrPositionModeBoss{0x1B3C};
constexpr ClassID kTextAttrStrikethruBoss{0x1B3D};
constexpr ClassID kTextAttrStrokeTintBoss{0x1B41};
constexpr ClassID kTextAttrTintBoss{0x1B42};
constexpr ClassID kTextAttrOTFractionBoss{0x1B6D};
constexpr ClassID kTextAttrAlignmentBoss{0x1B7E};

/// Text positions count UTF-16 units from the start of a story.
using TextIndex = int32;
