#pragma once
// A document: the root object (UID 1) of its own database, of class kDocBoss. Its workspace is
// another object of the same database.
#include "object/IPMUnknown.h"
#include "types/PMString.h"
#include "types/UIDRef.h"

constexpr PMIID IID_IDOCUMENT{0xE02};
/// The class of a document's workspace (carries IWorkspace, 0x2201).
constexpr ClassID kDocWorkspaceBoss{0xE03};

class IDocument : public IPMUnknown {
public:
    enum { kDefaultIID = 0xE02 };

    /// The document's workspace in the document's database.
    virtual UIDRef GetDocWorkSpace() const = 0;
    /// The name shown for the document: its file's name once saved or opened, else the name it
    /// was made with ("Untitled-1", ...).
    virtual void GetName(PMString& name) const = 0;
    virtual void SetName(const PMString& name) = 0;
};
