#include "SorlinText.h"

#include "ComposeIDs.h"
#include "IFrameList.h"
#include "IMultiColumnTextFrame.h"
#include "ITextColumns.h"
#include "InterfacePtr.h"

namespace SorlinText {

namespace {

InterfacePtr<IFrameList> FrameList(const UIDRef& story) {
    IDataBase* db = story.GetDataBase();
    return InterfacePtr<IFrameList>(
        db ? static_cast<IFrameList*>(db->Instantiate(story.GetUID(), IID_IFRAMELIST)) : nullptr);
}

InterfacePtr<ITextColumns> Column(IDataBase* db, const IFrameList* frames, int32 n) {
    return InterfacePtr<ITextColumns>(
        static_cast<ITextColumns*>(db->Instantiate(frames->GetNthFrameUID(n), IID_ITEXTCOLUMNS)));
}

}  // namespace

int32 FrameIndexShowing(const UIDRef& story, int32 index) {
    InterfacePtr<IFrameList> frames = FrameList(story);
    if (!frames) return -1;
    IDataBase* db = story.GetDataBase();
    int32 caretFrame = -1;
    for (int32 n = 0; n < frames->GetFrameCount(); ++n) {
        InterfacePtr<ITextColumns> column = Column(db, frames.get(), n);
        InterfacePtr<IMultiColumnTextFrame> frame(
            column ? static_cast<IMultiColumnTextFrame*>(
                         db->Instantiate(column->GetMultiColumnItemUID(), IID_IMULTICOLUMNTEXTFRAME))
                   : nullptr);
        if (!frame) continue;
        const int32 start = frame->GetTextStart(), span = frame->GetTextSpan();
        if (index >= start && index < start + span) return n;
        if (span > 0 && index == start + span) caretFrame = n;
    }
    return caretFrame;
}

UID GraphicFrameOf(const UIDRef& story, int32 n) {
    InterfacePtr<IFrameList> frames = FrameList(story);
    if (!frames || n < 0 || n >= frames->GetFrameCount()) return kInvalidUID;
    InterfacePtr<ITextColumns> column = Column(story.GetDataBase(), frames.get(), n);
    return column ? column->GetGraphicFrameUID() : kInvalidUID;
}

}  // namespace SorlinText
