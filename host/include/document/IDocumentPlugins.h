#pragma once
// The plug-ins whose data a document holds: a plug-in records itself before a save, and the
// list is saved with the document and read back when it opens. This host saves every object as
// it is whoever is listed, so the list informs only.
#include <vector>

#include "object/IPMUnknown.h"
#include "types/IDs.h"

constexpr PMIID IID_IDOCUMENTPLUGINS{0x16E};

class IDocumentPlugins : public IPMUnknown {
public:
    enum { kDefaultIID = 0x16E };

    /// The object keeping the document's list, with one reference (in this host the list
    /// itself).
    virtual IDocumentPlugins* QueryObject() = 0;
    /// Adds `plugin` at the end when it is not listed yet: a change of the document, which marks
    /// its database modified (inside a save, the save clears that again).
    virtual void RecordPlugin(PluginID plugin) = 0;
    /// The plug-ins recorded, each once, in the order they were recorded.
    virtual const std::vector<PluginID>& GetPlugins() const = 0;
};
