/*
 * Forwards each selection-suite call from the integrator boss to the concrete suites of the
 * current selection through SelectionSuiteDispatch. Each method binds the matching interface
 * method with boost::bind and leaves _1 for the dispatcher to fill with each concrete suite. The
 * two queries go through OnlyOneAnswers and every other call through Process.
 */
#include "KestrinToolsASB.h"

#include "SelectionSuiteDispatch.h"

using namespace boost::placeholders;
using Suite = IKestrinToolsSelectionSuite;

bool16 KestrinToolsASB::CanGetTargetItems() const {
    return SelectionSuiteDispatch::OnlyOneAnswers<Suite>(this, boost::bind(&Suite::CanGetTargetItems, _1));
}

void KestrinToolsASB::GetTargetItems(UIDList& items) const {
    // boost::ref binds the caller's list itself rather than a copy, so what a concrete suite
    // writes reaches the caller.
    SelectionSuiteDispatch::Process<Suite>(this, boost::bind(&Suite::GetTargetItems, _1, boost::ref(items)));
}

void KestrinToolsASB::ApplySwatch(UIDRef swatch) {
    SelectionSuiteDispatch::Process<Suite>(this, boost::bind(&Suite::ApplySwatch, _1, swatch));
}

void KestrinToolsASB::ApplyStyle(StyleType kind, PMString name) {
    // boost::bind stores kind and name in the binder, so every concrete suite is handed the same
    // values.
    SelectionSuiteDispatch::Process<Suite>(this, boost::bind(&Suite::ApplyStyle, _1, kind, name));
}

void KestrinToolsASB::ToggleClipContentsToCell() {
    SelectionSuiteDispatch::Process<Suite>(this, boost::bind(&Suite::ToggleClipContentsToCell, _1));
}

bool16 KestrinToolsASB::IsClipContentsToCell() const {
    return SelectionSuiteDispatch::OnlyOneAnswers<Suite>(this, boost::bind(&Suite::IsClipContentsToCell, _1));
}

void KestrinToolsASB::ConvertInlineToAnchored() {
    SelectionSuiteDispatch::Process<Suite>(this, boost::bind(&Suite::ConvertInlineToAnchored, _1));
}

// The concrete answers are not combined: opening an options dialog is all that is asked.
int32 KestrinToolsASB::EditCharacterStyle() {
    SelectionSuiteDispatch::Process<Suite>(this, boost::bind(&Suite::EditCharacterStyle, _1));
    // Returns kSuccess whatever the concrete suites did.
    return kSuccess;
}

int32 KestrinToolsASB::EditParagraphStyle() {
    SelectionSuiteDispatch::Process<Suite>(this, boost::bind(&Suite::EditParagraphStyle, _1));
    return kSuccess;
}
