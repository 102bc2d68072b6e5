#pragma once
// A running host with Fractions and the core plug-in, and what the tests do with a document's
// stories: open a fixture, read a story's text and marks, set a font, call the engine.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "AttributeBossList.h"
#include "CmdUtils.h"
#include "CreateObject.h"
#include "FixtureDocument.h"
#include "FractionsID.h"
#include "FractionsTextCommands.h"
#include "HostFixture.h"
#include "IComposeScanner.h"
#include "IDataBase.h"
#include "IDocFontMgr.h"
#include "IFractionsSearchAndReplaceUtils.h"
#include "ITextAttrValues.h"
#include "ITextModel.h"
#include "ITextModelCmds.h"
#include "InterfacePtr.h"
#include "TextIDs.h"
#include "WideString.h"

namespace fractions_test {

class FractionsHostTest : public HostFixture {
protected:
    void SetUp() override {
        MakeHostFolder("fractions");
        AddSuitePlugins({"Fractions.so", "QuarnelCore.so"});
        Start();
    }

    /// Opens a document with one story per text (`\n` ends a paragraph).
    IDataBase* OpenStories(std::initializer_list<const char*> texts) {
        std::string yaml = "spreads:\n  - pages: [{}]\nstories:\n";
        for (const char* text : texts) yaml += std::string("  - text: \"") + text + "\"\n";
        db_ = OpenFixtureDocument(yaml, "fractions.yaml");
        return db_;
    }
    /// Story `n` (from 0) of the open document.
    UID StoryUID(int32 n = 0) const { return NthStoryUID(db_, n); }
    InterfacePtr<ITextModel> Text(int32 n = 0) const {
        return InstantiateAs<ITextModel>(db_, StoryUID(n), IID_ITEXTMODEL);
    }
    /// The story's text without its final return, as UTF-8.
    std::string TextOf(int32 n = 0) const {
        InterfacePtr<ITextModel> text(Text(n));
        return text->CopyRange(0, text->TotalLength() - 1).GetUTF8String();
    }
    /// The 16-bit value of attribute `cls` at `position` of story `n` (-1 when unreadable).
    int32 Flag(ClassID cls, int32 position, int32 n = 0) const {
        InterfacePtr<IComposeScanner> scanner(Text(n).get(), UseDefaultIID());
        bool16 value = kFalse;
        return FractionsTextCommands::ReadFlag(scanner.get(), position, cls, value) ? int32(value) : -1;
    }
    double Real(ClassID cls, int32 position, int32 n = 0) const {
        InterfacePtr<IComposeScanner> scanner(Text(n).get(), UseDefaultIID());
        InterfacePtr<ITextAttrRealNumber> value(AdoptAs<ITextAttrRealNumber>(
            scanner->QueryAttributeAtChar(position, cls, IID_ITEXTATTRREALNUMBER)));
        return value ? value->Get().GetValue() : -12345;
    }
    /// Sets a mark (or any 16-bit attribute) over a range, as an undoable step of its own.
    void SetFlag(ClassID cls, int32 start, int32 length, bool16 value, int32 n = 0) {
        ASSERT_EQ(FractionsTextCommands::ApplyFlag(Text(n).get(), start, length, cls, value), kSuccess);
    }
    /// Sets the whole story `n` in `family` (a family of the host's library).
    void SetFont(const char* family, int32 n = 0) {
        InterfacePtr<IDocFontMgr> fonts(InstantiateAs<IDocFontMgr>(db_, db_->GetRootUID(), IID_IDOCFONTMGR));
        ASSERT_TRUE(fonts);
        const UID uid = fonts->GetOrAddFontFamily(PMString(family));
        ASSERT_NE(uid, kInvalidUID);
        InterfacePtr<ITextAttrUID> font(CreateObject2<ITextAttrUID>(kTextAttrFontUIDBoss));
        font->Set(uid);
        auto list = std::make_shared<AttributeBossList>();
        list->ApplyAttribute(font.get());
        InterfacePtr<ITextModel> text(Text(n));
        ASSERT_EQ(FractionsTextCommands::Apply(text.get(), 0, text->TotalLength(), list), kSuccess);
    }
    /// The stories of the open document, their text and runs, as fixture text.
    std::string Dump() const {
        std::string out, error;
        EXPECT_TRUE(pagehost::fixture::DumpDocument(db_, "stories", out, error)) << error;
        return out;
    }
    static InterfacePtr<IFractionsSearchAndReplaceUtils> Engine() {
        return InterfacePtr<IFractionsSearchAndReplaceUtils>(
            UtilsBoss::QueryUtils<IFractionsSearchAndReplaceUtils>());
    }

    IDataBase* db_ = nullptr;
};

}  // namespace fractions_test
