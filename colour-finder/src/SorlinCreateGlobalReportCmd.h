#pragma once
#include "Command.h"
#include "ISorlinSwatchUtils.h"
#include "PMRect.h"
#include "UIDRef.h"

class ISorlinCreateReportData;

/// The global report: a new document "Report: NAME" listing the front document's swatches, one
/// block each (a colour chip, a text sample in the colour, the name, type, values and uses), down
/// two columns a page, pages added as needed ("SorlinCreateGlobalReportCmd").
class SorlinCreateGlobalReportCmd : public Command {
public:
    explicit SorlinCreateGlobalReportCmd(IPMUnknown* boss);

    void Do() override;
    PMString* CreateName() override;

private:
    /// The report document's swatch for `source`: one of the same name and colour space, else a
    /// copy made now; kInvalidUID when the copy fails.
    UID TargetSwatch(UID source);
    void WriteBlock(UID source, UID target, const SorlinUsageRecord& usage,
                    const ISorlinCreateReportData* options);
    /// The block's items, from step 2 on; false only when its text runs on to a page that cannot
    /// be added (other failures end the block where it is).
    bool WriteBlockItems(UID source, UID target, const SorlinUsageRecord& usage,
                         const ISorlinCreateReportData* options);
    /// Moves on to the next column (a new page after the right one); false when the page cannot
    /// be added, which leaves column and position as they were.
    bool NextColumn();
    /// A rectangle of the block layout (coordinates from the centre of the report's last page)
    /// on the pasteboard.
    PMRect ToPasteboard(PMReal left, PMReal top, PMReal right, PMReal bottom) const;
    /// The parent of the block's items: the last layer's spread layer on the last spread.
    UIDRef Parent() const;
    /// Makes `frame` as tall as its text, top kept, at most `available`; answers its height.
    PMReal FitHeight(const UIDRef& frame, PMReal available);
    PMString BlockText(UID source, const SorlinUsageRecord& usage, const ISorlinCreateReportData* options,
                       int32& nameLength) const;

    UIDRef source_;
    IDataBase* report_ = nullptr;
    PMReal position_ = 0;
    int32 column_ = 0;
};
