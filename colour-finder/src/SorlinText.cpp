/*
 * Maps a story's characters to the frames that show them. FramesOf reads each frame of the story's
 * frame list once into a ShownSpan, and FrameIndexShowing searches that vector for a character
 * index, so a caller reads the frames once and looks up many positions.
 */
#include "SorlinText.h"

#include "ComposeIDs.h"
#include "IFrameList.h"
#include "IMultiColumnTextFrame.h"
#include "ITextColumns.h"
#include "InterfacePtr.h"

namespace SorlinText {

std::vector<ShownSpan> FramesOf(const UIDRef& story) {
    std::vector<ShownSpan> shown;
    IDataBase* db = story.GetDataBase();
    InterfacePtr<IFrameList> frames(db ? InstantiateAs<IFrameList>(db, story.GetUID(), IID_IFRAMELIST)
                                       : nullptr);
    if (!frames) return shown;
    for (int32 n = 0; n < frames->GetFrameCount(); ++n) {
        ShownSpan s;
        InterfacePtr<ITextColumns> column(
            InstantiateAs<ITextColumns>(db, frames->GetNthFrameUID(n), IID_ITEXTCOLUMNS));
        InterfacePtr<IMultiColumnTextFrame> frame(
            column ? InstantiateAs<IMultiColumnTextFrame>(db, column->GetMultiColumnItemUID(),
                                                          IID_IMULTICOLUMNTEXTFRAME)
                   : nullptr);
        // Without text columns the frame query is skipped too, so the span keeps kInvalidUID and
        // gets start -1, which FrameIndexShowing skips.
        if (column) s.graphicFrame = column->GetGraphicFrameUID();
        if (frame) {
            s.start = frame->GetTextStart();
            s.span = frame->GetTextSpan();
        } else {
            s.start = -1;
        }
        shown.push_back(s);
    }
    return shown;
}

int32 FrameIndexShowing(const std::vector<ShownSpan>& frames, int32 index) {
    int32 caretFrame = -1;
    for (size_t n = 0; n < frames.size(); ++n) {
        const ShownSpan& f = frames[n];
        if (f.start < 0) continue;
        if (index >= f.start && index < f.start + f.span) return static_cast<int32>(n);
        // With frames {0, 10} and {10, 5}, index 10 lies inside the second and returns 1 at once,
        // while index 15 lies in none, so the second frame's end match answers 1; a frame of span
        // 0 never matches either test.
        if (f.span > 0 && index == f.start + f.span) caretFrame = static_cast<int32>(n);
    }
    return caretFrame;
}

}  // namespace SorlinText
