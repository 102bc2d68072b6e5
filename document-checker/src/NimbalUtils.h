#pragma once
// Small helpers the checker's classes share: reaching the host's utilities, the checker
// options, and adding made errors to a list.
#include "CreateObject.h"
#include "IDataBase.h"
#include "INimbalError.h"
#include "InterfacePtr.h"
#include "UIDRef.h"

class INimbalOptions;
class IDocument;

/// The host's utilities interface T (null when nobody adds it).
template <class T>
InterfacePtr<T> NimbalQueryUtils() {
    return InterfacePtr<T>(UtilsBoss::QueryUtils<T>());
}

/// The checker options of the session workspace, or null.
InterfacePtr<INimbalOptions> NimbalQueryOptions();

/// The front document, or null.
IDocument* NimbalFrontDocument();

/// Appends `made` (a new reference, possibly null) to `errors`, which takes the reference over.
void NimbalAppendError(NimbalErrorVector& errors, INimbalError* made);
