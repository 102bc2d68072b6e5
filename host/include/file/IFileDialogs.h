#pragma once
// The host's file dialogs: the open-file dialog (boss class 0xE11, interface 0xE13) and the
// save-file dialog (boss class 0xE12, interface 0xE0E), made with CreateObject. How a dialog
// is answered (the person, a queued `answer file PATH` / `answer cancel`, or its default,
// which is to cancel) is the host's: FileDialogAnswers.h.
#include "object/HostIDs.h"
#include "types/IDFile.h"
#include "object/IPMUnknown.h"
#include "types/PMString.h"
#include "types/PMTypes.h"

constexpr ClassID kOpenFileDialogBoss{0xE11};
constexpr ClassID kSaveFileDialogBoss{0xE12};
constexpr ImplementationID kOpenFileDialogImpl{0xE11};
constexpr ImplementationID kSaveFileDialogImpl{0xE12};

class IOpenFileDialog : public IPMUnknown {
public:
    enum { kDefaultIID = 0xE13 };

    /// Adds a filter shown as `name` for files ending in "." + `extension`. Type and creator
    /// are kept for the platforms that use them.
    virtual void AddFilter(const PMString& name, const PMString& extension, uint32 fileType = 0x3F3F3F3F) = 0;
    /// Shows the dialog titled `title` and waits for the answer; answers IsConfirmed().
    virtual bool16 DoDialog(const PMString& title) = 0;
    /// Whether the last DoDialog ended with chosen files (kFalse before any DoDialog).
    virtual bool16 IsConfirmed() const = 0;
    /// Number of files chosen by the last confirmed DoDialog (0 otherwise).
    virtual int32 GetFileCount() const = 0;
    /// The n-th chosen file, as a full path; an empty IDFile outside 0..GetFileCount()-1.
    virtual IDFile GetNthFile(int32 index) const = 0;
};

class ISaveFileDialog : public IPMUnknown {
public:
    enum { kDefaultIID = 0xE0E };

    /// The dialog's option word; it changes nothing in how this host answers.
    virtual void SetOptions(uint32 options) = 0;
    virtual void AddFilter(const PMString& name, const PMString& extension, uint32 fileType = 0x3F3F3F3F) = 0;
    /// Shows the dialog titled `title`, proposing `*file` (a name or a path). On confirmation
    /// `*file` becomes the chosen file, as a full path; on cancel it is left as it was. Answers
    /// IsConfirmed().
    virtual bool16 DoDialog(IDFile* file, const PMString& title) = 0;
    virtual bool16 IsConfirmed() const = 0;
    /// The file chosen by the last confirmed DoDialog; empty otherwise.
    virtual IDFile GetFile() const = 0;
};
