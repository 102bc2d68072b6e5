#pragma once
#include <set>
#include <string>
#include <utility>

#include "CDialogController.h"
#include "PMString.h"

class IPMStream;
class IDFile;

/// The export dialog: lists the sets, product areas and contexts, and writes the shortcuts of
/// one or all sets as tagged text, by product area or by context, to a file the person chooses.
class ZeploExportDialogController : public CDialogController {
public:
    explicit ZeploExportDialogController(IPMUnknown* boss) : CDialogController(boss) {}

    void InitializeDialogFields(IActiveContext* context) override;
    /// Asks for the file, writes it beside and renames it into place (an unwritable file shows
    /// an error and keeps the old one), then makes the set current again that was current.
    void ApplyDialogFields(IActiveContext* context, const WidgetID& widgetID) override;

    void WriteSetSection(PMString setName, int32 setList, IPMStream* stream);
    void WriteAreaSection(PMString areaName, IPMStream* stream);
    void WriteContextSection(PMString contextName, IPMStream* stream);

    /// A name, area, context or shortcut as the export writes it: ASCII as it stands with "\",
    /// "<" and ">" escaped by a backslash, every other character as "<0xXXXX>".
    static std::string Escaped(const PMString& text);

    /// What an entry of the set list exports: every set, one set (its list and index there), or
    /// none (a separator, or an entry past the sets), which writes the header alone.
    struct ExportedSets {
        enum Which { kNone, kAll, kOne } which;
        int32 list;
        int32 index;
    };
    static ExportedSets SetsOfEntry(int32 entry, int32 builtInCount, int32 userCount);

private:
    /// Offers to place the written export into the shipped template's frame labelled "Body";
    /// every missing piece ends it quietly.
    void PlaceIntoTemplate(const IDFile& exported);

    WidgetID SelectedRadio(WidgetID cluster) const;
    int32 SelectedIndex(WidgetID list) const;
    PMString SelectedText(WidgetID list) const;

    std::set<PMString> areas_;
    std::set<PMString> contexts_;
    std::set<std::pair<PMString, uint32>> commands_;
};
