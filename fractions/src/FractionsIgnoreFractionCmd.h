#pragma once
#include "Command.h"

/// Marks the selected text of the selection's one story so that it never becomes a fraction, turning what was
/// set back into plain characters.
class FractionsIgnoreFractionCmd : public Command {
public:
    explicit FractionsIgnoreFractionCmd(IPMUnknown* boss) : Command(boss) {}
    void Do() override;
    PMString* CreateName() override;
};
