#pragma once
// What the creations of character and paragraph styles share: the objects of one run over the
// front document and the small steps both take.
#include "AttributeBossList.h"
#include "IActiveContext.h"
#include "IDocument.h"
#include "IWorkspace.h"
#include "IDataBase.h"
#include "IStyleGroupManager.h"
#include "IStoryList.h"
#include "ITextModel.h"
#include "InterfacePtr.h"
#include "TextIDs.h"

class ITextModelCmds;

namespace velumo {

/// The text-style managers of the context's workspace and the document's stories.
struct TextStyleRun {
    IPMUnknown* workspace = nullptr;
    IDataBase* workspaceDb = nullptr;
    InterfacePtr<IStyleGroupManager> charStyles;
    InterfacePtr<IStyleGroupManager> paraStyles;
    InterfacePtr<IStoryList> stories;
    IDataBase* documentDb = nullptr;

    explicit TextStyleRun(IActiveContext* context);
    InterfacePtr<ITextModel> Story(int32 n) const;
};

/// `name` when the manager has no style of that name, else `name` + " " + 2, 3, ... (the first
/// that is free).
PMString MakeUniqueStyleName(const IStyleGroupManager* manager, const PMString& name);

/// Processes the apply-style command over [start, start + length); false when the command
/// cannot be made or fails.
bool ApplyStyle(ITextModel* text, int32 start, int32 length, UID style, ClassID strand, bool16 clearOverrides,
                bool16 clearAll, bool16 notify);

/// The descriptions of `list`'s attributes appended to `name` (" + " between them).
void AppendDescriptions(PMString& name, const AttributeBossList& list, IDataBase* db);

}  // namespace velumo
