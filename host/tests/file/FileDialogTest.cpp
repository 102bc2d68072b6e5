/*
 * Tests the host's open and save file dialogs, which take each answer from a queue of prepared
 * answers or from lines a person types, and tests the recent documents list. The fixture points
 * the dialogs' transcript at `out_` and records the host root in `root_`, under which relative
 * answers are resolved. Queued answers are taken one per DoDialog call, first queued first taken;
 * with nothing queued and no typed input the dialog cancels by default. FileDialogLog keeps a
 * record of each dialog shown, which the tests read back.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <sstream>

#include "CreateObject.h"
#include "FileDialogAnswers.h"
#include "HostFixture.h"
#include "HostRuntime.h"
#include "IFileDialogs.h"
#include "InterfacePtr.h"
#include "PersonInput.h"
#include "RecentDocuments.h"

namespace pf = pagehost::file;

namespace {

class FileDialogTest : public HostFixture {
protected:
    void SetUp() override {
        StartHost("file-dialogs");
        root_ = RootDir().string();
        // The dialogs write their prompts and answers into `out_`, so each test can compare the
        // transcript.
        pf::SetFileDialogOutput(&out_);
    }
    std::ostringstream out_;
    std::string root_;
};

TEST_F(FileDialogTest, OpenDialogTakesQueuedFilesAndCancels) {
    InterfacePtr<IOpenFileDialog> dialog(CreateObject2<IOpenFileDialog>(kOpenFileDialogBoss));
    ASSERT_TRUE(dialog);
    EXPECT_FALSE(dialog->IsConfirmed());
    dialog->AddFilter(PMString("Shortcut Sets"), PMString("indk"));

    // Files are answered as full paths: a relative answer lies under the host root.
    pf::QueueFileAnswer({false, {"sets/One.indk", "/elsewhere/Two.indk"}});
    pf::QueueFileAnswer({true, {}});
    EXPECT_TRUE(dialog->DoDialog(PMString("Load Set")));
    EXPECT_EQ(dialog->GetFileCount(), 2);
    EXPECT_EQ(dialog->GetNthFile(0).GetPath(), root_ + "/sets/One.indk");
    EXPECT_EQ(dialog->GetNthFile(1).GetPath(), "/elsewhere/Two.indk");
    // An index past the chosen files gives an empty file rather than failing.
    EXPECT_TRUE(dialog->GetNthFile(2).IsEmpty());

    // A cancelled dialog returns false and also clears the file count.
    EXPECT_FALSE(dialog->DoDialog(PMString("Load Set")));
    EXPECT_EQ(dialog->GetFileCount(), 0);
    EXPECT_FALSE(dialog->DoDialog(PMString("Load Set")));  // nothing queued: cancels
    EXPECT_EQ(
        out_.str(),
        "file-dialog open \"Load Set\" [Shortcut Sets (*.indk)]\nanswered sets/One.indk /elsewhere/Two.indk\n"
        "file-dialog open \"Load Set\" [Shortcut Sets (*.indk)]\nanswered cancel\n"
        "file-dialog open \"Load Set\" [Shortcut Sets (*.indk)]\nanswered cancel (default: no answer "
        "queued)\n");
}

TEST_F(FileDialogTest, SaveDialogReplacesTheProposedFileOnlyWhenConfirmed) {
    InterfacePtr<ISaveFileDialog> dialog(CreateObject2<ISaveFileDialog>(kSaveFileDialogBoss));
    ASSERT_TRUE(dialog);
    dialog->SetOptions(0x8006);
    dialog->AddFilter(PMString("Text Files"), PMString("txt"));

    IDFile file("Compare Styles Report.txt");
    // With no answer the dialog cancels, and the proposed file is left as it was.
    EXPECT_FALSE(dialog->DoDialog(&file, PMString("Save Style Report")));
    EXPECT_EQ(file.GetPath(), "Compare Styles Report.txt");
    EXPECT_TRUE(dialog->GetFile().IsEmpty());

    // A save dialog uses only the first path, so "ignored.txt" has no effect.
    pf::QueueFileAnswer({false, {"out/report.txt", "ignored.txt"}});
    EXPECT_TRUE(dialog->DoDialog(&file, PMString("Save Style Report")));
    EXPECT_EQ(file.GetPath(), root_ + "/out/report.txt");
    EXPECT_EQ(dialog->GetFile().GetPath(), root_ + "/out/report.txt");
    EXPECT_EQ(pf::FileDialogLog().back().proposed, "Compare Styles Report.txt");
}

TEST_F(FileDialogTest, ThePersonTypesAPathOrCancelsWithEnter) {
    // The typed path is trimmed of surrounding spaces; the empty line that follows cancels the
    // second dialog.
    std::istringstream person("  typed/path.prefs \n\n");
    pf::SetFileDialogInput(&person);
    InterfacePtr<IOpenFileDialog> dialog(CreateObject2<IOpenFileDialog>(kOpenFileDialogBoss));
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(dialog->DoDialog(PMString("Import")));
    EXPECT_EQ(dialog->GetNthFile(0).GetPath(), root_ + "/typed/path.prefs");
    EXPECT_FALSE(dialog->DoDialog(PMString("Import")));
    // byDefault is false because the cancel came from the person's empty line, not from a missing
    // answer.
    EXPECT_FALSE(pf::FileDialogLog().back().byDefault);
}

TEST_F(FileDialogTest, ThePersonTakesTheSuggestedNameWithEnterAndCancelsWithCtrlC) {
    std::istringstream person(std::string("\n") + pagehost::kPersonCancelLine + "\n other.txt\n");
    pf::SetFileDialogInput(&person);
    InterfacePtr<ISaveFileDialog> dialog(CreateObject2<ISaveFileDialog>(kSaveFileDialogBoss));
    ASSERT_TRUE(dialog);
    IDFile file("Untitled-1.phd");
    EXPECT_TRUE(dialog->DoDialog(&file, PMString("Save As")));
    EXPECT_EQ(dialog->GetFile().GetPath(), root_ + "/Untitled-1.phd");
    EXPECT_NE(out_.str().find("path (Enter for \"Untitled-1.phd\", Ctrl-C to cancel): "), std::string::npos);
    // The confirmed dialog replaced `file`, so it is reset to the suggested name before the next
    // prompt.
    file = IDFile("Untitled-1.phd");
    EXPECT_FALSE(dialog->DoDialog(&file, PMString("Save As")));
    EXPECT_FALSE(pf::FileDialogLog().back().byDefault);
    EXPECT_TRUE(dialog->DoDialog(&file, PMString("Save As")));
    EXPECT_EQ(dialog->GetFile().GetPath(), root_ + "/other.txt");
}

TEST(RecentDocumentList, NewestFirstWithoutDoublesAndWithinItsLimit) {
    pf::RecentDocumentList list(3);
    // The list holds 3. Traced: a; b,a; c,b,a; a comes again and moves to the front as a,c,b; d
    // pushes out b as d,a,c; the empty path is not added.
    for (const char* path : {"a.pdoc", "b.pdoc", "c.pdoc", "a.pdoc", "d.pdoc", ""})
        list.AddDocument(IDFile(path));
    EXPECT_EQ(list.Paths(), (std::vector<std::string>{"d.pdoc", "a.pdoc", "c.pdoc"}));
    // Index 3 is past the three entries and gives an empty file.
    EXPECT_TRUE(list.GetNthDocument(3).IsEmpty());

    list.BeginRestore();
    EXPECT_TRUE(list.IsRestoring());
    // Ending a restore replaces the whole list with the given paths, in the given order.
    list.EndRestore({"x", "y"});
    EXPECT_FALSE(list.IsRestoring());
    EXPECT_EQ(list.Paths(), (std::vector<std::string>{"x", "y"}));
}

}  // namespace
