#pragma once
#include "CDialogController.h"

/// The plain dialog 5003: the host's default behaviour.
class ZeploMooseDialogController : public CDialogController {
public:
    explicit ZeploMooseDialogController(IPMUnknown* boss) : CDialogController(boss) {}
    ~ZeploMooseDialogController() override = default;
};
