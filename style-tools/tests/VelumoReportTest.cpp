// The style report's writer: escapes of names and values, and which headings and lines an entry
// writes with the inherited box clear and set.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CreateObject.h"
#include "DataInterfaces.h"
#include "FixtureDocument.h"
#include "HostFixture.h"
#include "IActiveContext.h"
#include "IDataBase.h"
#include "ISession.h"
#include "IStyleGroupManager.h"
#include "IVelumoOverrideTreeViewData.h"
#include "IWorkspace.h"
#include "TextIDs.h"
#include "VelumoID.h"
#include "VelumoStyleReport.h"

namespace velumo_test {
namespace {

// Backslash escapes '<', '>' and '\'. A character beyond ASCII becomes <0x...> with four hex
// digits, or more for a code point outside 16 bits, which is written whole from its surrogate
// pair. Tab, backspace and newline each become one space.
TEST(VelumoTaggedText, NamesAndValuesAreEscaped) {
    const struct {
        std::u16string text;
        const char* tagged;
    } cases[] = {
        {u"Plain 1", "Plain 1"},
        {u"A<B>\\C", "A\\<B\\>\\\\C"},
        {u"Caf\u00E9", "Caf<0x00E9>"},
        {u"\U0001F600", "<0x1F600>"},            // a code point beyond 16 bits, not its two halves
        {u"tab\there\x08x\ny", "tab here x y"},  // control characters would end a line or a field
        {u"<ParaStyle:X>", "\\<ParaStyle:X\\>"},
    };
    for (const auto& c : cases) EXPECT_EQ(velumo::TaggedTextEscape(PMString(c.text)), c.tagged);
}

// Parent sets Size 9 and Rule Above On. Child, based on Parent, sets only Leading 14, so Child's
// other values in the report are inherited.
constexpr const char* kStyles =
    "paragraphStyles:\n"
    "  - {name: Parent, attributes: {Size: 9, Rule Above On: true}}\n"
    "  - {name: Child, basedOn: Parent, attributes: {Leading: 14}}\n"
    "stories:\n"
    "  - text: \"x\"\n";

class VelumoReportTest : public HostFixture {
protected:
    void SetUp() override {
        MakeHostFolder("velumo-report");
        AddSuitePlugins({"Velumo.so"});
        Start();
        db_ = OpenFixtureDocument(kStyles, "report.yaml");
        ASSERT_NE(db_, nullptr);
        // The report's attribute tree is created for each test and its IBoolData set to kTrue. Its
        // IVelumoOverrideTreeViewData then supplies the checked attribute nodes.
        tree_ = InterfacePtr<IPMUnknown>(CreateObject(kVelumoReportAttrTreeBoss, IID_IUNKNOWN));
        InterfacePtr<IBoolData> paragraphs(tree_, IID_IBOOLDATA);
        ASSERT_TRUE(paragraphs);
        paragraphs->Set(kTrue);
        attributes_ = InterfacePtr<IVelumoOverrideTreeViewData>(tree_, IID_IVELUMOOVERRIDETREEVIEWDATA);
        ASSERT_TRUE(attributes_);
    }

    void TearDown() override {
        // The tree is the plug-in's object: it goes while the plug-in is still loaded.
        attributes_.reset();
        tree_.reset();
        HostFixture::TearDown();
    }

    // The request covers one style, the named paragraph style, keyed by its UID value. The
    // attributes it reports are whichever tree nodes are checked at the moment of the call, so a
    // SetCheckState before Report changes the output.
    std::string Report(const char* style, bool inherited) const {
        IActiveContext* context = GetExecutionContextSession()->GetActiveContext();
        InterfacePtr<IStyleGroupManager> styles(context->GetContextWorkspace(), IID_IPARASTYLEGROUPMANAGER);
        velumo::StyleReportRequest request;
        request.db = db_;
        request.workspace = context->GetContextWorkspace();
        request.inherited = inherited;
        VelumoTreeNode node;
        node.key = static_cast<int32>(styles->FindByName(PMString(style)).Get());
        request.styles = {node};
        attributes_->GetCheckedNodes(request.attributes);
        request.attributeTree = attributes_.get();
        return velumo::StyleReportText(request);
    }

    IDataBase* db_ = nullptr;
    InterfacePtr<IPMUnknown> tree_;
    InterfacePtr<IVelumoOverrideTreeViewData> attributes_;
};

// Label and value are split by a backspace (\x08). A string literal is broken after "\x08"
// wherever the value starts with a hex digit such as 'C' or '1', since the escape would take that
// character in. With the box set, inherited values carry "*", the based-on style's own parent
// carries "**", and Paragraph Rules appears only because an inherited rule is now written.
TEST_F(VelumoReportTest, InheritedValuesAndTheirHeadingsOnlyWithTheBoxSet) {
    EXPECT_EQ(Report("Child", false),
              "<ASCII-MAC>\n<ParaStyle:Title>Paragraph Styles\n"
              "<ParaStyle:Style Name>Child\n"
              "<ParaStyle:Format>Based On\x08Parent\n"
              "<ParaStyle:Format>Next Style\x08"
              "Child\n"
              "<ParaStyle:Style Options Pane>Basic Character Attributes\n"
              "<ParaStyle:Format>Leading\x08"
              "14 pt\n");
    EXPECT_EQ(Report("Child", true),
              "<ASCII-MAC>\n<ParaStyle:Title>Paragraph Styles\n"
              "<ParaStyle:Style Name>Child\n"
              "<ParaStyle:Format>Based On\x08Parent*\n"
              "<ParaStyle:Format>Parent Based On\x08[No Paragraph Style]**\n"
              "<ParaStyle:Format>Next Style\x08"
              "Child\n"
              "<ParaStyle:Style Options Pane>Basic Character Attributes\n"
              "<ParaStyle:Format>Size*\x08"
              "9 pt\n"
              "<ParaStyle:Format>Leading\x08"
              "14 pt\n"
              "<ParaStyle:Style Options Pane>Paragraph Rules\n"
              "<ParaStyle:Format>Rule Above\n"
              "<ParaStyle:Format Sub>Rule Above On*\x08On\n");
}

TEST_F(VelumoReportTest, AnUncheckedAttributeLeavesItsHeadingsOut) {
    // With its one attribute unchecked, both the pane heading and the Rule Above sub-heading drop
    // out. Size, Parent's own value, still appears without a mark.
    attributes_->SetCheckState(35, 0);  // "Rule Above On", the only rule Parent sets
    const std::string report = Report("Parent", false);
    EXPECT_EQ(report.find("Paragraph Rules"), std::string::npos) << report;
    EXPECT_EQ(report.find("Rule Above"), std::string::npos) << report;
    EXPECT_NE(report.find("<ParaStyle:Format>Size\x08"
                          "9 pt\n"),
              std::string::npos)
        << report;
}

}  // namespace
}  // namespace velumo_test
