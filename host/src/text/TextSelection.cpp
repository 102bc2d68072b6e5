// What the plug-ins ask of the host's text selection: select a range of a story (0x1D30F) and the
// story editor's operations (0xA27F). Without a selection manager yet, a selection is recorded
// for the run.
#include "database/IDataBase.h"
#include "object/CPMUnknown.h"
#include "object/FactoryEntry.h"
#include "object/InterfacePtr.h"
#include "run/RunParts.h"
#include "text/ITextModel.h"
#include "text/ITextSelectionUtils.h"

namespace pagehost::text {
namespace {

struct SelectionPart : RunPart {
    TextRange selected;
};

bool Select(const TextRange& range) {
    if (!range.IsValid()) return false;
    InterfacePtr<ITextModel> model(InstantiateAs<ITextModel>(range.GetStoryRef(), IID_ITEXTMODEL));
    if (!model || range.End() > model->TotalLength()) return false;
    RunParts::Current().Get<SelectionPart>().selected = range;
    return true;
}

class TextSelectionUtils : public CPMUnknown<ITextSelectionUtils> {
public:
    explicit TextSelectionUtils(IPMUnknown* boss) : CPMUnknown<ITextSelectionUtils>(boss) {}
    bool16 SelectTextRange(const TextRange& range) override { return Select(range) ? kTrue : kFalse; }
    TextRange GetSelectedRange() const override { return RunParts::Current().Get<SelectionPart>().selected; }
};
CREATE_PMINTERFACE(TextSelectionUtils, ImplementationID{0x3A070});

class StoryEditorUtils : public CPMUnknown<IStoryEditorUtils> {
public:
    explicit StoryEditorUtils(IPMUnknown* boss) : CPMUnknown<IStoryEditorUtils>(boss) {}
    int32 Perform(int32 operation, int32 a, int32 b, const void* c, int32, int32) override {
        if (operation != 27 || !c || b < a) return 0;
        const auto* story = static_cast<const UIDRef*>(c);
        return Select(TextRange(*story, a, b - a)) ? 1 : 0;
    }
};
CREATE_PMINTERFACE(StoryEditorUtils, ImplementationID{0x3A071});

}  // namespace
}  // namespace pagehost::text
