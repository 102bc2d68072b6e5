#pragma once
#include "Command.h"

/// Copies the twelve options of its data into the session's options ("SetOptions"); it never
/// touches the automatic-fractions flag.
class FractionsSetOptionsCmd : public Command {
public:
    explicit FractionsSetOptionsCmd(IPMUnknown* boss) : Command(boss) {}
    void SetUpTarget() override { SetTarget(kItemListTarget); }
    void Do() override;
    PMString* CreateName() override;
};
