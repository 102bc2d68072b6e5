#pragma once
#include "CDialogController.h"

/// The compare dialog changes nothing in the document: OK only closes it.
class VelumoCompareStylesDialogController : public CDialogController {
public:
    explicit VelumoCompareStylesDialogController(IPMUnknown* boss) : CDialogController(boss) {}
};
