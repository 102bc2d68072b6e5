#pragma once
// Preferences by interface: a preference lives as an interface on a workspace. The context's
// (or document's) workspace answers it, so a document's own preferences win over the session's
// while it is in front.
#include "object/IPMUnknown.h"

class IActiveContext;
class IDocument;

/// The interface `iid` of the active context's workspace, with one reference; null when the
/// context is null, has no workspace, or the workspace does not carry `iid`.
IPMUnknown* QueryPreferences(const PMIID& iid, IActiveContext* context);
/// The interface `iid` of the document's workspace, with one reference; null when the document
/// is null or its workspace does not carry `iid`.
IPMUnknown* QueryPreferences(const PMIID& iid, IDocument* document);
