#pragma once
#include "Command.h"

/// Stores its INimbalOptionsData in the session workspace's checker options ("Set Nimbal
/// Options") and tells the workspace's subject (change: this command's class, protocol
/// INimbalOptions), so the checker panel checks the front document again.
class NimbalSetOptionsCmd : public Command {
public:
    explicit NimbalSetOptionsCmd(IPMUnknown* boss);

    void Do() override;
    void DoNotify() override;
    PMString* CreateName() override;
};
