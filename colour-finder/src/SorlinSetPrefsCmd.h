#pragma once
#include "Command.h"

/// Stores its values (IID_ISORLINSETPREFSDATA) in the session workspace's finder options
/// ("SorlinSetPrefsCmd"). Without either interface it does nothing.
class SorlinSetPrefsCmd : public Command {
public:
    explicit SorlinSetPrefsCmd(IPMUnknown* boss);

    void Do() override;
    PMString* CreateName() override;
};
