#pragma once
// What the actions take from the active context: its document, workspace and selection suite,
// and the names of the layers, swatches and styles that slots refer to.
#include "IDs.h"
#include "PMTypes.h"
#include "PMString.h"
#include "UIDRef.h"

class IActiveContext;
class IDocument;
class IPMUnknown;
class IKestrinToolsSelectionSuite;
class IWorkspace;
struct KestrinToolsSlotFamily;

class KestrinToolsContext {
public:
    /// The context's document; null without one. No new reference.
    static IDocument* Document(IActiveContext* context);
    /// The workspace the context works in: the front document's, else the session's. No new
    /// reference.
    static IWorkspace* Workspace(IActiveContext* context);
    /// The selection's Kestrin suite with one reference; null when nothing selected is served.
    static IKestrinToolsSelectionSuite* QuerySuite(IActiveContext* context);
    /// The selection manager's interface `iid` (a host suite) with one reference, or null.
    static IPMUnknown* QuerySelectionInterface(IActiveContext* context, PMIID iid);

    /// The name of the layer, swatch or style on the panel row `widget` as the host gives it;
    /// empty when the row holds no object of the family.
    static PMString RowName(const KestrinToolsSlotFamily& family, IPMUnknown* widget);
    /// The object of `family` called `name` in the context's document or workspace; an invalid
    /// reference when there is none (or nothing to look it up in).
    static UIDRef Find(const KestrinToolsSlotFamily& family, IActiveContext* context, const PMString& name);
    /// `name` through the host's string translation, whatever its translatable flag (a name the
    /// host gives is a person's text that may still be a translation key); not translatable.
    static PMString Translated(const PMString& name);
    /// The name a slot value stands for: without its tag (when it carries it), translated.
    static PMString SlotName(const PMString& value, const char* tag);
    /// `name` followed by the family's tag, as the store keeps it.
    static PMString Tagged(const PMString& name, const char* tag);
    /// Tells the person why an action did nothing: the text of `key`, translated, its "^1" the
    /// name given, in an information alert.
    static void TellWhyNot(const char* key, const PMString& name = PMString());
};
