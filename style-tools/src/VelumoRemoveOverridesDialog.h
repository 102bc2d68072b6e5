#pragma once
// The remove-overrides dialog (4002): two check-box trees of the character and paragraph
// overrides found in a scope of text, and removing the checked ones.
#include "CDialogController.h"
#include "CWidgetObserver.h"

class IVelumoOverrideTreeViewData;
class ITextModel;

class VelumoRemoveOverridesDialogController : public CDialogController {
public:
    explicit VelumoRemoveOverridesDialogController(IPMUnknown* boss) : CDialogController(boss) {}
    void ApplyDialogFields(IActiveContext* context, const WidgetID& widget) override;
};

class VelumoRemoveOverridesDialogObserver : public CDialogObserver {
public:
    explicit VelumoRemoveOverridesDialogObserver(IPMUnknown* boss) : CDialogObserver(boss) {}
    void AutoAttach() override;
    void AutoDetach() override;
    void Update(const ClassID& change, ISubject* subject, const PMIID& protocol, void* changedBy) override;
};

namespace velumo {

/// Clears the checked overrides of `tree` over [start, end) of the story on `strand`: one
/// command for the checked attribute classes, then one per run whose font style's name is
/// checked when only some names are.
void RemoveOverridesInRange(ITextModel* text, int32 start, int32 end, const IVelumoOverrideTreeViewData* tree,
                            ClassID strand);

}  // namespace velumo
