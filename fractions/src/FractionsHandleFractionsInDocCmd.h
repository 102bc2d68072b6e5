#pragma once
#include "Command.h"

/// Sets the fractions of every story of the document its item list names, one story command after another in
/// the document's story order.
class FractionsHandleFractionsInDocCmd : public Command {
public:
    explicit FractionsHandleFractionsInDocCmd(IPMUnknown* boss) : Command(boss) {}
    void Do() override;
    PMString* CreateName() override;
};
