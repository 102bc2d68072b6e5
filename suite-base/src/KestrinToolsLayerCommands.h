#pragma once
// The Layers submenu: show, hide, lock and unlock the layers around the current one, select the
// next, top or bottom layer.
#include "IDs.h"
#include "PMTypes.h"
#include "UIDRef.h"

class IActiveContext;
class IDocument;
class IDataBase;
class ILayerList;
class ILayerSuite;

class KestrinToolsLayerCommands {
public:
    /// Performs one of the layer actions (0x11AD9E to 0x11ADA8) on the context's document;
    /// nothing without a document.
    static void Perform(IActiveContext* context, ActionID action);
    /// Makes `layer` the document's active layer through the host's active-layer command.
    static void SetActiveLayer(IDocument* document, const UIDRef& layer);

    /// The host's layer suite of the active selection, with one reference; null without one.
    static ILayerSuite* QueryLayerSuite();
    /// Moves the selected items on layer `from` onto layer `to`, in one step; a locked `to` takes
    /// none and the person is told why (kFailure).
    static ErrorCode MoveSelection(const UIDRef& from, const UIDRef& to);

    /// The index of the first user layer after `index` going up (towards higher indexes) or
    /// down, wrapping round the list; -1 when there is none other than the layer at `index`.
    /// An index of -1 counts as 1 going down and as 0 going up.
    static int32 Neighbour(const ILayerList* layers, IDataBase* db, int32 index, bool up);
    /// The user layer of highest (top) or lowest index; -1 when there is none.
    static int32 Outermost(const ILayerList* layers, IDataBase* db, bool top);
};
