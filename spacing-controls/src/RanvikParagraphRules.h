#pragma once
// The two paragraph rules the document observer keeps, run before an apply-attributes command
// (class 0x232) works: leading applied to part of a paragraph goes to the whole paragraphs while
// the workspace's apply-leading preference is on; a left indent changed while the selection's
// lock first line position is on moves each paragraph's first-line indent the other way.
class ICommand;

namespace RanvikParagraphRules {

/// Runs the rule that applies to the apply-attributes command `cmd`, changing its range or list
/// or processing an extra command; nothing when none applies or something is missing.
void BeforeApplyAttributes(ICommand* cmd);

}  // namespace RanvikParagraphRules
