#pragma once
// The style tools' toolbox on the utilities boss (UtilsBoss::QueryUtils(IID_IVELUMOSTYLEUTILS)):
// the two comparisons, the creation of styles from local formatting, and what the style report
// and the override dialogs share.
#include <map>
#include <set>
#include <vector>

#include "IPMUnknown.h"
#include "PMString.h"
#include "UIDList.h"
#include "UIDRef.h"
#include "VelumoID.h"

class AttributeBossList;
class IActiveContext;
class IAttrReport;
class IDataBase;

/// One compared style: its name and, by attribute name (host string order), the value text with
/// its inheritance mark ("  " own, "*" inherited).
struct VelumoCompareRow {
    PMString styleName;
    std::map<PMString, PMString> values;

    friend bool operator==(const VelumoCompareRow& a, const VelumoCompareRow& b) {
        return a.styleName == b.styleName && a.values == b.values;
    }
};

using VelumoCompareRows = std::vector<VelumoCompareRow>;

class IVelumoStyleUtils : public IPMUnknown {
public:
    enum { kDefaultIID = kVelumoPrefix + 0x0A };

    /// Paragraph or character styles: one row per style, only the attributes in which they differ.
    virtual VelumoCompareRows CompareTextStyles(IActiveContext* context, UIDList styles) = 0;
    /// Object styles, likewise.
    virtual VelumoCompareRows CompareObjectStyles(IActiveContext* context, UIDList styles) = 0;
    virtual void CreateBasicCharacterStyles(IActiveContext* context) = 0;
    virtual void CreateAllCharacterStyles(IActiveContext* context) = 0;
    virtual void CreateAllParagraphStyles(IActiveContext* context) = 0;
    virtual void CreateAllObjectStyles(IActiveContext* context) = 0;
    /// The fixed English name of a text attribute class; other classes in decimal.
    virtual PMString GetAttributeName(ClassID attributeClass) = 0;
    /// The value part of the attribute's description; empty for a null report.
    virtual PMString GetAttributeValueText(IAttrReport* report, IDataBase* db) = 0;
    /// The style's attributes in effect, its own before its ancestors'; a new list the caller
    /// deletes (empty when the style cannot be read).
    virtual AttributeBossList* QueryEffectiveStyleAttributes(const UIDRef& style) = 0;
    /// The names of the front document's fonts (style names, "Bold"), sorted, each once.
    virtual std::set<PMString> GetDocumentFontNames() = 0;
    /// The classes and font-style names of the local overrides of strand `strandClass` in a
    /// scope: 0 the selected text, 1 its story, 2 the front document, 3 every open document.
    virtual void GetSelectionOverrides(int32 scope, ClassID strandClass, std::set<ClassID>& classes,
                                       std::set<PMString>& fontStyles) = 0;
};

/// False for the attribute classes that are never compared or copied.
bool IsComparableAttributeClass(ClassID attributeClass);

/// Keeps only the attribute names in which at least two rows differ; a row that lacks such a
/// name gets it with an empty value. Afterwards every row holds the same names.
void RemoveEqualAttributes(VelumoCompareRows& rows);
