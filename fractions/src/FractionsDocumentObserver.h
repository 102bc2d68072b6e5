#pragma once
#include "CObserver.h"
#include "FractionsID.h"

/// The document's observer: attached to every prepared document, it acts on nothing.
class FractionsDocumentObserver : public CObserver {
public:
    explicit FractionsDocumentObserver(IPMUnknown* boss) : CObserver(boss, IID_IFRACTIONSDOCOBSERVER) {}
};
