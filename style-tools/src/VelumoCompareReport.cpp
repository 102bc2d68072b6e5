/*
 * Turns the rows of a style comparison into tab-separated text, with a header line of attribute
 * names followed by one line per style. The same text fills a string list control line by line, or
 * goes to a text file chosen in a save dialog. The file is written to a neighbouring ".part" file
 * and then renamed over the chosen path, with an error alert when either step fails.
 */
#include "VelumoCompareReport.h"

#include <algorithm>
#include <cstdio>

#include "CAlert.h"
#include "CreateObject.h"
#include "IFileDialogs.h"
#include "IPMStream.h"
#include "IStringListControlData.h"
#include "InterfacePtr.h"
#include "StreamUtil.h"
#include "UIIDs.h"
#include "VelumoID.h"

namespace {

constexpr uint32 kSaveDialogOptions = 0x8006;

PMString Fixed(const char* text) { return PMString(text, PMString::kNoTranslate); }

}  // namespace

namespace velumo {

// The header comes from the first row's attribute names alone, so every row is expected to carry
// the same names in the same order. Each row line is preceded by a newline, so the text has no
// trailing newline. Empty rows give empty text.
PMString CompareReportText(const VelumoCompareRows& rows) {
    PMString text;
    for (const VelumoCompareRow& row : rows) {
        if (text.IsEmpty()) {
            PMString key(kVelumoStyleKey);
            key.Translate();
            text.Append(key);
            for (const auto& entry : row.values) {
                text.Append(UTF16TextChar('\t'));
                text.Append(entry.first);
            }
        }
        text.Append(UTF16TextChar('\n'));
        text.Append(row.styleName);
        for (const auto& entry : row.values) {
            text.Append(UTF16TextChar('\t'));
            text.Append(entry.second);
        }
    }
    return text;
}

void ListCompareRows(IPMUnknown* grid, const VelumoCompareRows& rows) {
    InterfacePtr<IStringListControlData> lines(grid, IID_ISTRINGLISTCONTROLDATA);
    if (!lines) return;
    lines->Clear(kFalse, kFalse);
    const std::string text = CompareReportText(rows).GetUTF8String();
    // Splits the text at each newline. find returns npos for the last line, which min turns into
    // the end of the text.
    for (size_t start = 0; start < text.size();) {
        const size_t end = std::min(text.find('\n', start), text.size());
        lines->AddString(PMString(text.substr(start, end - start).c_str(), PMString::kNoTranslate),
                         IStringListControlData::kEnd, kFalse, kFalse);
        start = end + 1;
    }
}

void SaveCompareReport(const VelumoCompareRows& rows) {
    InterfacePtr<ISaveFileDialog> dialog(CreateObject2<ISaveFileDialog>(kSaveFileDialogBoss));
    if (!dialog) return;
    dialog->SetOptions(kSaveDialogOptions);
    dialog->AddFilter(Fixed("Text Files (*.txt)"), Fixed("txt"));
    IDFile chosen("Compare Styles Report.txt");
    // A cancelled dialog writes nothing.
    if (!dialog->DoDialog(&chosen, Fixed("Save Style Report"))) return;

    // WriteFileInPlace shows its own alert on failure, so the result is not checked here.
    WriteFileInPlace(chosen, CompareReportText(rows).GetUTF8String());
}

bool WriteFileInPlace(const IDFile& file, std::string bytes) {
    // Written beside the chosen file first and then renamed into place, so that a failed write
    // keeps the file that was there.
    const IDFile partial(file.GetPath() + ".part");
    bool written = false;
    {
        InterfacePtr<IPMStream> stream(
            StreamUtil::CreateFileStreamWrite(partial, StreamUtil::kOpenOut | StreamUtil::kOpenTrunc,
                                              StreamUtil::kAnyFileType, StreamUtil::kAnyFileType));
        if (stream) {
            stream->XferByte(reinterpret_cast<uint8*>(bytes.data()), static_cast<int32>(bytes.size()));
            stream->Flush();
            // Success is read after Flush, so buffered bytes that fail to write are also caught.
            written = stream->GetStreamState() == kStreamStateGood;
            stream->Close();
        }
    }
    // A failed write or rename deletes the partial file, shows an alert and returns false.
    if (!written || std::rename(partial.GetPath().c_str(), file.GetPath().c_str()) != 0) {
        std::remove(partial.GetPath().c_str());
        CAlert::ErrorAlert(Fixed("Can't create the file."));
        return false;
    }
    return true;
}

}  // namespace velumo
