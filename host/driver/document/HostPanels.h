#pragma once
// The host's own panels that list a document's content (Swatches, Layers and the five style
// panels). Each row is a widget that stands for one object of the front document: its boss
// class tells the panel (a style row's class is its style kind's), its UID data (IID_IUIDDATA)
// and UIDRef data (IID_IUIDREFDATA) name the object. A layer row holds a name cell: the widget
// a person clicks, whose parent row (IWidgetParent::QueryParentFor) carries the data.
#include <cstdint>
#include <string>

#include "types/IDs.h"
#include "object/IPMUnknown.h"

namespace pagehost::ui {

constexpr ClassID kLayerRowWidgetBoss{0x7B30};
constexpr ClassID kSwatchRowWidgetBoss{0x7B31};
constexpr ClassID kCharStyleRowWidgetBoss{0x210F};
constexpr ClassID kParaStyleRowWidgetBoss{0x211D};
constexpr ClassID kObjectStyleRowWidgetBoss{0x1BA06};
constexpr ClassID kTableStyleRowWidgetBoss{0x2040D};
constexpr ClassID kCellStyleRowWidgetBoss{0x2040E};

/// Makes the rows of every host content panel match the front document's objects (no rows
/// without a front document). Rows already matching are kept, so widgets held stay in place.
void RefreshHostPanels();

/// Scrolls a host content panel (a list, or a styles panel's tree) so that row `first` is its
/// first row in view (kept within the list) and makes the rows in view; answers the first row
/// now in view, -1 when `panel` is none of these panels. Only the rows in view are widgets;
/// `panel NAME` lists them all.
int32_t ScrollListPanel(IPMUnknown* panel, int32_t first);

/// The widget a person names in the front dialog, else in the shown panels (an ID, a text, or
/// `NAME@N`), after the host panels were refreshed; no reference. Null when there is none.
IPMUnknown* FindNamedWidget(const std::string& name);

}  // namespace pagehost::ui
