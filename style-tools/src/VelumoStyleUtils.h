#pragma once
#include "CPMUnknown.h"
#include "IVelumoStyleUtils.h"

class AttributeBossList;
class ITextModel;

/// The style tools' toolbox, an add-in on the utilities boss. Its operations live in several
/// sources by topic: names and value texts here, each comparison, and the attribute services.
class VelumoStyleUtils : public CPMUnknown<IVelumoStyleUtils> {
public:
    explicit VelumoStyleUtils(IPMUnknown* boss) : CPMUnknown<IVelumoStyleUtils>(boss) {}

    VelumoCompareRows CompareTextStyles(IActiveContext* context, UIDList styles) override;
    VelumoCompareRows CompareObjectStyles(IActiveContext* context, UIDList styles) override;
    void CreateBasicCharacterStyles(IActiveContext* context) override;
    void CreateAllCharacterStyles(IActiveContext* context) override;
    void CreateAllParagraphStyles(IActiveContext* context) override;
    void CreateAllObjectStyles(IActiveContext* context) override;
    PMString GetAttributeName(ClassID attributeClass) override;
    PMString GetAttributeValueText(IAttrReport* report, IDataBase* db) override;
    AttributeBossList* QueryEffectiveStyleAttributes(const UIDRef& style) override;
    std::set<PMString> GetDocumentFontNames() override;
    void GetSelectionOverrides(int32 scope, ClassID strandClass, std::set<ClassID>& classes,
                               std::set<PMString>& fontStyles) override;

    /// Adds the classes and font-style names of the local overrides of strand `strandClass` in
    /// [start, end) of the story.
    static void CollectRangeOverrides(const ITextModel* text, int32 start, int32 end, ClassID strandClass,
                                      std::set<ClassID>& classes, std::set<PMString>& fontStyles);
};

/// Adds the reportable attributes of `list` that `values` does not hold yet, marked as own ("  ")
/// or inherited ("*").
void AddTextStyleAttributes(IDataBase* db, const AttributeBossList* list,
                            std::map<PMString, PMString>& values, bool16 inherited);

/// Adds the graphic attributes of `list`, read from its last attribute to its first.
void AddObjectStyleAttributes(const IPMUnknown* workspace, const AttributeBossList* list,
                              std::map<PMString, PMString>& values, bool16 inherited);
