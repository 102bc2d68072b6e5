#pragma once
// Hintora's own IDs. Every kind of ID (class, interface, implementation, action, widget) is a
// separate name space, so one number of the block 0xF3000-0xF30FF may stand for several things
// at once: 0xF3004 is an interface, an implementation alias and a boss.
#include "IDs.h"
#include "KestrinIDs.h"

constexpr uint32 kHintoraPrefix = 0xF3000;

// Plug-in.
constexpr PluginID kHintoraPluginID{kHintoraPrefix};

// Boss classes.
constexpr ClassID kHintoraActionComponentBoss{kHintoraPrefix + 0x00};
constexpr ClassID kHintoraServiceBoss{kHintoraPrefix + 0x01};
constexpr ClassID kHintoraStartupCmdBoss{kHintoraPrefix + 0x0A};
constexpr ClassID kHintoraSetShowOnStartupCmdBoss{kHintoraPrefix + 0x0B};
constexpr ClassID kHintoraUpdateCmdBoss{kHintoraPrefix + 0x0C};
constexpr ClassID kHintoraBannerWidgetBoss{kHintoraPrefix + 0x14};
constexpr ClassID kHintoraLinkWidgetBoss{kHintoraPrefix + 0x15};
constexpr ClassID kHintoraVersatileTextWidgetBoss{kHintoraPrefix + 0x16};
constexpr ClassID kHintoraScrollBarEnablerWidgetBoss{kHintoraPrefix + 0x17};
constexpr ClassID kHintoraLogoWidgetBoss{kHintoraPrefix + 0x18};
constexpr ClassID kHintoraTipDialogBoss{kHintoraPrefix + 0x1E};

// Interfaces on the session workspace.
constexpr PMIID IID_IHINTORASHOWONSTARTUP{kHintoraPrefix + 0x00};   // IBoolData
constexpr PMIID IID_IHINTORAUPDATETIME{kHintoraPrefix + 0x01};      // IIntData
constexpr PMIID IID_IHINTORACONTENTHANDLER{kHintoraPrefix + 0x02};  // ISAXContentHandler
constexpr PMIID IID_IHINTORALINKMANAGER{kHintoraPrefix + 0x03};
constexpr PMIID IID_IHINTORATIPMANAGER{kHintoraPrefix + 0x04};
constexpr PMIID IID_IHINTORABANNERMANAGER{kHintoraPrefix + 0x05};
// Interfaces on the link and banner widget bosses (IStringData).
constexpr PMIID IID_IHINTORATITLEDATA{kHintoraPrefix + 0x06};
constexpr PMIID IID_IHINTORAURLDATA{kHintoraPrefix + 0x07};

// Implementations.
constexpr ImplementationID kHintoraActionComponentImpl{kHintoraPrefix + 0x00};
constexpr ImplementationID kHintoraServiceProviderImpl{kHintoraPrefix + 0x01};
constexpr ImplementationID kHintoraStartupShutdownProviderImpl{kHintoraPrefix + 0x02};
constexpr ImplementationID kHintoraUpdateTimeImpl{kHintoraPrefix + 0x03};     // alias
constexpr ImplementationID kHintoraShowOnStartupImpl{kHintoraPrefix + 0x04};  // alias
constexpr ImplementationID kHintoraContentHandlerImpl{kHintoraPrefix + 0x05};
constexpr ImplementationID kHintoraLinkManagerImpl{kHintoraPrefix + 0x06};
constexpr ImplementationID kHintoraTipManagerImpl{kHintoraPrefix + 0x07};
constexpr ImplementationID kHintoraBannerManagerImpl{kHintoraPrefix + 0x08};
constexpr ImplementationID kHintoraStartupCmdImpl{kHintoraPrefix + 0x0A};
constexpr ImplementationID kHintoraSetShowOnStartupCmdImpl{kHintoraPrefix + 0x0B};
constexpr ImplementationID kHintoraUpdateCmdImpl{kHintoraPrefix + 0x0C};
constexpr ImplementationID kHintoraBannerControlViewImpl{kHintoraPrefix + 0x14};
constexpr ImplementationID kHintoraLinkControlViewImpl{kHintoraPrefix + 0x16};
constexpr ImplementationID kHintoraTitleDataImpl{kHintoraPrefix + 0x18};  // alias
constexpr ImplementationID kHintoraUrlDataImpl{kHintoraPrefix + 0x19};    // alias
constexpr ImplementationID kHintoraVersatileTextControlViewImpl{kHintoraPrefix + 0x1A};
constexpr ImplementationID kHintoraScrollBarEnablerControlViewImpl{kHintoraPrefix + 0x1B};
constexpr ImplementationID kHintoraUrlTipImpl{kHintoraPrefix + 0x1C};
constexpr ImplementationID kHintoraLogoControlViewImpl{kHintoraPrefix + 0x1D};
constexpr ImplementationID kHintoraTipDialogControllerImpl{kHintoraPrefix + 0x3C};
constexpr ImplementationID kHintoraTipDialogObserverImpl{kHintoraPrefix + 0x3D};

// Actions and menus.
constexpr ActionID kHintoraShowTipsActionID = kHintoraActionID;
constexpr ActionID kHintoraHelpSeparatorID{kHintoraPrefix + 0x02};

// Resources.
constexpr RsrcID kHintoraTipDialogRsrcID{5001};  // locale index to the dialog's view
constexpr RsrcID kHintoraLogoRsrcID{4001};
constexpr RsrcID kHintoraLinkIconRsrcID{4002};
constexpr RsrcID kHintoraFirstBannerRsrcID{4011};
constexpr int32 kHintoraBuiltInBannerCount = 6;
/// The core plug-in's pictures on the previous and next buttons.
constexpr RsrcID kQuarnelPreviousTipRsrcID{1002};
constexpr RsrcID kQuarnelNextTipRsrcID{1003};

// Widgets of the tips dialog.
constexpr WidgetID kHintoraTipTitleWidgetID{kHintoraPrefix + 0x65};
constexpr WidgetID kHintoraTipNumberWidgetID{kHintoraPrefix + 0x66};
constexpr WidgetID kHintoraTipTextWidgetID{kHintoraPrefix + 0x67};
constexpr WidgetID kHintoraScrollBarWidgetID{kHintoraPrefix + 0x68};
constexpr WidgetID kHintoraScrollBarEnablerWidgetID{kHintoraPrefix + 0x69};
constexpr WidgetID kHintoraPrevTipWidgetID{kHintoraPrefix + 0x6A};
constexpr WidgetID kHintoraNextTipWidgetID{kHintoraPrefix + 0x6B};
constexpr WidgetID kHintoraBannerWidgetID{kHintoraPrefix + 0x6C};
constexpr WidgetID kHintoraInfoTextWidgetID{kHintoraPrefix + 0x6D};
constexpr WidgetID kHintoraLogoWidgetID{kHintoraPrefix + 0x6E};
constexpr WidgetID kHintoraFirstLinkWidgetID{kHintoraPrefix + 0x6F};  // six: 0x6F to 0x74
constexpr WidgetID kHintoraShareTipWidgetID{kHintoraPrefix + 0x75};
constexpr WidgetID kHintoraSharePluginWidgetID{kHintoraPrefix + 0x76};
constexpr WidgetID kHintoraShowOnStartupWidgetID{kHintoraPrefix + 0x77};
constexpr WidgetID kHintoraOptionsWidgetID{kHintoraPrefix + 0x78};

/// The host's don't-show-again IDs of the two Close warnings.
constexpr int32 kHintoraShowOnStartupDisabledAlertID = static_cast<int32>(kHintoraPrefix + 0x00);
constexpr int32 kHintoraMoreInfoAlertID = static_cast<int32>(kHintoraPrefix + 0x01);

// Translation keys.
#define kHintoraMenuItemKey "0x0f30#ZK#kHintoraMenuItemKey"
#define kHintoraShowOnStartupDisabledKey "0x0f30#ZK#kHintoraShowOnStartupDisabledKey"
#define kHintoraMoreInfoKey "0x0f30#ZK#kHintoraMoreInfoKey"

/// The number of links the link list always holds.
constexpr int32 kHintoraLinkCount = 6;
