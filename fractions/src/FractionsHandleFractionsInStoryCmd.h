#pragma once
#include "Command.h"

/// Finds and sets the fractions of the stories of its item list (or of a range of its one story), and clears
/// the look and mark of fractions that are gone.
class FractionsHandleFractionsInStoryCmd : public Command {
public:
    explicit FractionsHandleFractionsInStoryCmd(IPMUnknown* boss) : Command(boss) {}
    void Do() override;
    PMString* CreateName() override;
};
