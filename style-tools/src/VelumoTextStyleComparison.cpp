// Comparing paragraph and character styles.
#include "AttributeBossList.h"
#include "IDataBase.h"
#include "IStyleGroupHierarchy.h"
#include "IStyleInfo.h"
#include "ITextAttrValues.h"
#include "ITextAttributes.h"
#include "InterfacePtr.h"
#include "TextIDs.h"
#include "VelumoAttributeText.h"
#include "VelumoStyleUtils.h"

namespace {

// Interface ID under which a next style is opened so that its shown name can be read.
constexpr PMIID kStyleHierarchyIID{0xCA0B};

// Wraps a fixed label in a PMString that is marked not to be translated.
PMString Fixed(const char* text) {
    PMString s(text, PMString::kNoTranslate);
    return s;
}

}  // namespace

// Adds one name-to-value entry per reported attribute of the list, and the first writer of a name
// keeps it. A value gets "*" appended when it comes from a based-on style and two spaces when the
// style sets it itself. A null list adds nothing.
void AddTextStyleAttributes(IDataBase* db, const AttributeBossList* list,
                            std::map<PMString, PMString>& values, bool16 inherited) {
    if (!list) return;
    for (int32 n = 0; n < list->CountBosses(); ++n) {
        const PMString name = velumo::AttributeName(list->GetClassIDN(n));
        // The definition nearest to the compared style wins; its own list is read first.
        if (values.count(name)) continue;
        InterfacePtr<IAttrReport> report(
            AdoptAs<IAttrReport>(list->QueryBossN(n, PMIID(IAttrReport::kDefaultIID))));
        // An attribute with no report interface, or one whose report declines, leaves no entry.
        if (!report || !report->IsReported()) continue;
        PMString value = velumo::AttributeValueText(report.get(), db);
        value.Append(inherited ? "*" : "  ");
        values[name] = value;
    }
}

// Builds one row per style in list order, holding its shown name, its next style and every
// reported attribute along its based-on chain. An empty result comes back when the list has no
// database.
VelumoCompareRows VelumoStyleUtils::CompareTextStyles(IActiveContext*, UIDList styles) {
    VelumoCompareRows rows;
    IDataBase* db = styles.GetDataBase();
    if (!db) return rows;
    for (int32 i = 0; i < styles.Length(); ++i) {
        VelumoCompareRow row;
        InterfacePtr<IStyleInfo> style(InstantiateAs<IStyleInfo>(db, styles.At(i), IID_ISTYLEINFO));
        // A style that can't be opened stops the whole loop, but the rows already built are still
        // returned.
        if (!style) break;
        row.styleName = ShownNameOf(style->GetName());

        // Character styles have no next style; a next style that is no style ends the comparison.
        const UID next = style->GetNextStyle();
        if (next == styles.At(i)) {
            row.values[Fixed("Next Style")] = Fixed("Same Style");
        } else if (next != kInvalidUID) {
            InterfacePtr<IStyleGroupHierarchy> nextStyle(
                InstantiateAs<IStyleGroupHierarchy>(db, next, kStyleHierarchyIID));
            if (!nextStyle) break;
            PMString name = nextStyle->GetName(kTrue);
            name.SetTranslatable(kFalse);
            row.values[Fixed("Next Style")] = name;
        }

        // Up the based-on chain; the host refuses cycles, and the bound keeps damaged data finite.
        InterfacePtr<IStyleInfo> current(style.forget());
        bool16 inherited = kFalse;
        for (int32 steps = 0; current && steps <= db->CountUIDs(); ++steps) {
            InterfacePtr<ITextAttributes> attributes(current, UseDefaultIID());
            if (!attributes) break;
            AddTextStyleAttributes(db, attributes->GetBossList(), row.values, inherited);
            // When there is no based-on style, nothing opens, current becomes null and the walk
            // ends.
            InterfacePtr<IStyleInfo> parent(
                InstantiateAs<IStyleInfo>(db, current->GetBasedOn(), IID_ISTYLEINFO));
            current.reset(parent.forget());
            inherited = kTrue;
        }
        rows.push_back(row);
    }
    RemoveEqualAttributes(rows);
    return rows;
}
