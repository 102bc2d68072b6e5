#include "FractionsSelectionObserver.h"

#include "CmdUtils.h"
#include "DataInterfaces.h"
#include "FractionsActionComponent.h"
#include "FractionsCharacters.h"
#include "FractionsPanelState.h"
#include "FractionsSelection.h"
#include "FractionsTextCommands.h"
#include "ICommand.h"
#include "IComposeScanner.h"
#include "IDataBase.h"
#include "IFractionsSelectionSuite.h"
#include "ISession.h"
#include "ISubject.h"
#include "ITextModel.h"
#include "InterfacePtr.h"
#include "KestrinIDs.h"
#include "PlugIn.h"
#include "TextIDs.h"

using namespace FractionsCharacters;

namespace {

constexpr PMIID kTextModelProtocol{0x202};
constexpr ClassID kInsertCommand{0x25C}, kReplaceCommand{0x230}, kApplyCommand{0x232};

/// The scan's character classes, as the columns of its state table.
enum Column { kDigit, kSpace, kSlash, kSeparator, kPrecomposed, kOther };
constexpr int32 kStop = 99;
// Rows: states -1 to 4.
constexpr int32 kTable[6][6] = {
    {-1, 0, 1, 4, 3, kStop},                  // -1
    {3, kStop, 1, kStop, kStop, kStop},       // 0
    {3, 2, kStop, kStop, kStop, kStop},       // 1
    {3, kStop, kStop, kStop, kStop, kStop},   // 2
    {3, kStop, kStop, 2, kStop, kStop},       // 3
    {-1, kStop, kStop, kStop, kStop, kStop},  // 4
};

Column ColumnOf(UTF32TextChar c) {
    if (IsDigit(c)) return kDigit;
    if (IsSpace(c)) return kSpace;
    if (IsSlash(c)) return kSlash;
    if (IsSeparator(c)) return kSeparator;
    if (IsPrecomposed(c)) return kPrecomposed;
    return kOther;
}

/// One direction's walk over the characters around an insertion: it passes over what could be
/// part of a fraction, and over characters already set as one, and ends at the first unmarked
/// character after a stop (that character included).
class Scan {
public:
    explicit Scan(IComposeScanner* scanner) : scanner_(scanner) {}
    /// Takes the character at `position` in; false when the scan ends before it (its mark
    /// cannot be read). `ends` is set when the scan ends with it.
    bool Step(const ITextModel* text, int32 position, bool& ends) {
        bool16 marked = kFalse;
        if (!FractionsTextCommands::ReadFlag(scanner_, position, kFractionsFractionStatusAttrBoss, marked))
            return false;
        const int32 next = kTable[state_ + 1][ColumnOf(text->GetChar(position))];
        if (next == kStop)
            stopped_ = true;
        else if (!stopped_)
            state_ = next;
        ends = stopped_ && !marked;
        return true;
    }

private:
    IComposeScanner* scanner_;
    int32 state_ = -1;
    bool stopped_ = false;
};

/// The typing path: the in-story command over the characters around the inserted range.
void ProcessAroundInsertion(ISubject* subject, ICommand* insertion) {
    InterfacePtr<ITextModel> text(subject, IID_ITEXTMODEL);
    InterfacePtr<IRangeData> inserted(insertion, IID_IRANGEDATA);
    if (!text || !inserted) return;
    const int32 start = inserted->GetStart(), end = inserted->GetEnd(), length = text->TotalLength();
    const int32 endIndex = end < length ? end : length - 1;
    if (start == 0 && endIndex == 0) return;
    InterfacePtr<IComposeScanner> scanner(text.get(), UseDefaultIID());
    if (!scanner) return;

    int32 rangeStart = start;
    if (start > 0) {
        Scan scan(scanner.get());
        for (int32 pos = start - 1; pos >= 0; --pos) {
            bool ends = false;
            if (!scan.Step(text.get(), pos, ends)) break;
            rangeStart = pos;
            if (ends) break;
        }
    }
    int32 rangeEnd = endIndex;
    if (endIndex < length - 1) {
        Scan scan(scanner.get());
        for (int32 pos = endIndex + 1; pos <= length - 1; ++pos) {
            bool ends = false;
            if (!scan.Step(text.get(), pos, ends)) break;
            rangeEnd = pos;
            if (ends) break;
        }
    }
    const RangeData range(rangeStart, rangeEnd);
    FractionsActionComponent::ProcessStories(UIDList(::GetUIDRef(text.get())), &range, kTrue);
}

/// Any other change: the whole story, later, when the story belongs to a document.
void ScheduleWholeStory(ISubject* subject) {
    const UIDRef story = ::GetUIDRef(subject);
    IDataBase* db = story.GetDataBase();
    if (!db || db->GetClass(UID(1)) != hostid::kDocumentBoss) return;
    InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kFractionsHandleFractionsInStoryCmdBoss));
    if (!cmd) return;
    cmd->SetItemList(UIDList(story));
    CmdUtils::ScheduleCommand(cmd.get(), 1);
}

}  // namespace

void FractionsSelectionObserver::Update(const ClassID& change, ISubject* subject, const PMIID& protocol,
                                        void* changedBy) {
    ActiveSelectionObserver::Update(change, subject, protocol, changedBy);
    InterfacePtr<IFractionsSelectionSuite> suite(FractionsSelection::QuerySuite());
    if (suite && !FractionsPanelState::UpdateMarkButtons()) return;
    if (protocol != kTextModelProtocol || !subject) return;
    ISession* session = PlugInSession();
    InterfacePtr<IBoolData> automatic(QueryAs<IBoolData>(session, IID_IFRACTIONSAUTOMATICDATA));
    if (!automatic || !automatic->Get()) return;

    auto* changer = static_cast<IPMUnknown*>(changedBy);
    InterfacePtr<ICommand> command(changer, IID_ICOMMAND);
    // Undo puts text back as it was, fractions included: nothing is to be set while it does.
    if (command && command->GetCommandState() == ICommand::kUndone) return;
    const ClassID cls = changer ? ::GetClass(changer) : ClassID();
    if (cls == kInsertCommand) {
        if (command) ProcessAroundInsertion(subject, command.get());
        return;
    }
    if ((cls == kReplaceCommand || cls == kApplyCommand) && command &&
        command->GetCreatorID() == kFractionsPluginID)
        return;
    ScheduleWholeStory(subject);
}

void FractionsSelectionObserver::HandleSelectionChanged(const ISelectionMessage* message) {
    FractionsPanelState::SelectionChanged(message);
}
