#pragma once
// The host's own IDs: the numbers plug-ins use to reach host bosses, interfaces and
// implementations. Every kind is its own type (see IDs.h), so a class ID and an interface ID
// with the same number never mix.
#include "types/IDs.h"

// Boss classes the host declares in its own class descriptions.
constexpr ClassID kSessionBoss{0x101};
constexpr ClassID kApplicationBoss{0x105};
constexpr ClassID kIntegratorSuiteBoss{0x1A4};
constexpr ClassID kUtilsBoss{0x1C9};
constexpr ClassID kTextSuiteBoss{0x2C0};
constexpr ClassID kGenericWidgetBoss{0x61C};
constexpr ClassID kDialogBoss{0x63E};
constexpr ClassID kTreeViewWidgetBoss{0x6AD};
constexpr ClassID kDocBoss{0xE01};
constexpr ClassID kSessionWorkspaceBoss{0x2201};
constexpr ClassID kLayoutSuiteBoss{0x2C61};
constexpr ClassID kTableSuiteBoss{0xB616};
constexpr ClassID kActionManagerBoss{0xD200};

/// Asking a boss for IID_IUNKNOWN answers the boss itself: the one identity shared by all of its
/// implementations.
constexpr PMIID IID_IUNKNOWN{0};
constexpr PMIID IID_ISESSION{0x103};
constexpr PMIID IID_IPLUGINREGISTRY{0x104};
constexpr PMIID IID_IPMSTREAM{0x1C0};

// Host implementations registered through the host library's own factory list.
constexpr ImplementationID kSessionImpl{0x103};
constexpr ImplementationID kPlugInRegistryImpl{0x104};

/// The plug-in ID under which the host registers its own classes, implementations and
/// resources. No plug-in may use it.
constexpr PluginID kHostPluginID{0x1};
/// The host's swatches plug-in, whose pictures (the colour-mode icons 266, 267, 269, 270, 275)
/// plug-in views name by this ID; the stand-in keeps them with its own resources.
constexpr PluginID kHostSwatchesPluginID{0x16401};
