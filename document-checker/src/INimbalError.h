#pragma once
#include <memory>

#include "IPMUnknown.h"
#include "InterfacePtr.h"
#include "K2Vector.h"
#include "NimbalID.h"
#include "PMString.h"

/// One problem the checker found: its code (which is also its icon) and its message. The error's
/// boss says its kind and carries its target (IUIDData 0x1004), a text error's range
/// (IRangeData 0x1015) and a page error's page (IUIDData 0x1417).
class INimbalError : public IPMUnknown {
public:
    enum { kDefaultIID = 0x11B002 };
    /// Stores `code` and `message`, translating the message first when it is not translated.
    virtual void Set(int32 code, const PMString& message) = 0;
    /// Stores `code` and `message`, a translated message other errors may share.
    virtual void Set(int32 code, std::shared_ptr<const PMString> message) = 0;
    virtual int32 GetCode() const = 0;
    /// The stored, translated message.
    virtual PMString GetMessage() const = 0;
};

/// A list of errors, each held with a reference of its own.
using NimbalErrorVector = K2Vector<InterfacePtr<INimbalError>>;
