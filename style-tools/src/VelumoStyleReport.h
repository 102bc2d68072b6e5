#pragma once
// The style report (dialog 4004): the chosen paragraph or character styles with their based-on
// and next styles and the chosen attributes, written as tagged text and offered in a template.
#include <string>
#include <vector>

#include "CDialogController.h"
#include "IVelumoOverrideTreeViewData.h"

class IDataBase;
class IStyleInfo;

class VelumoExportStylesTreeViewDialogController : public CDialogController {
public:
    explicit VelumoExportStylesTreeViewDialogController(IPMUnknown* boss) : CDialogController(boss) {}
    void InitializeDialogFields(IActiveContext* context) override;
    WidgetID ValidateDialogFields(IActiveContext* context) override;
    void ApplyDialogFields(IActiveContext* context, const WidgetID& widget) override;

private:
    bool16 paragraphMode_ = kTrue;
    /// The database the trees were built from.
    IDataBase* db_ = nullptr;
};

namespace velumo {

/// What the report writes for a set of styles.
struct StyleReportRequest {
    IDataBase* db = nullptr;
    IPMUnknown* workspace = nullptr;
    bool paragraphs = true;
    bool inherited = false;
    std::vector<VelumoTreeNode> styles;      ///< keys are the styles' UIDs
    std::vector<VelumoTreeNode> attributes;  ///< headings (class 0) and attributes, in tree order
    /// The attribute tree, for the parents of its headings.
    const IVelumoOverrideTreeViewData* attributeTree = nullptr;
};

/// The report's bytes: the header, then each style's entry. It ends at a style that is gone or
/// an entry that lacks what it needs; a style group is skipped.
std::string StyleReportText(const StyleReportRequest& request);

/// Tagged text for a name or value, control characters as spaces (a name stays on its line).
std::string TaggedTextEscape(const PMString& text);

/// How many based-on steps up `style`'s chain `attributeClass` is defined (0: its own).
int32 GetInheritanceDepth(const IStyleInfo* style, ClassID attributeClass, int32 depth);

}  // namespace velumo
