#pragma once
#include "Command.h"

/// Makes room for a marked story's overset text: one new page where the page-placement
/// preference puts it, sized and mastered like the page of the story's last frame, with empty
/// copies of that page's frames of marked stories threaded after the story's last frame. Its
/// item list is the story's frame list. All host commands it processes form one undo step.
class DrevanCreateDVPageCmd : public Command {
public:
    explicit DrevanCreateDVPageCmd(IPMUnknown* boss) : Command(boss) {}
    void Do() override;
    PMString* CreateName() override;
};
