#pragma once
#include "Command.h"

/// Forces a fraction on the selected text of the selection's one story: the part before the first slash over
/// the part after it.
class FractionsMakeFractionCmd : public Command {
public:
    explicit FractionsMakeFractionCmd(IPMUnknown* boss) : Command(boss) {}
    void Do() override;
    PMString* CreateName() override;
};
