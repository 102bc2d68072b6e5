// The host commands and utility that only record what they are given (IRecordedCalls.h). The
// record is kept beside the document (not saved) and changes no persistent data, so these
// commands leave no undo step.
#include <cstdio>

#include "command/Command.h"
#include "command/CmdUtils.h"
#include "object/CreateObject.h"
#include "database/DataInterfaces.h"
#include "object/FactoryEntry.h"
#include "layout/IRecordedCalls.h"
#include "types/TextSupport.h"
#include "object/InterfacePtr.h"
#include "layout/Layout.h"
#include "LayoutImpls.h"

namespace pagehost::layout {
namespace {

// The %g format keeps six significant digits: 12.5 becomes "12.5" and 1234567 becomes
// "1.23457e+06".
std::string Real(PMReal v) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", v.GetValue());
    return text;
}

// The record lives on the database root; the call is dropped without an error when db is null or
// the root lacks IRecordedCalls.
void Record(IDataBase* db, const std::string& call) {
    InterfacePtr<IRecordedCalls> calls =
        InstantiateAs<IRecordedCalls>(db, db ? db->GetRootUID() : kInvalidUID);
    if (calls) calls->Add(call);
}

// Item IDs are joined in hex with commas in list order; an empty list gives "-" so the record
// still shows a target.
std::string Targets(const UIDList& items) {
    std::string text;
    for (int32 i = 0; i < items.Length(); ++i) text += (i ? "," : "") + textsupport::HexID(items[i].Get());
    return text.empty() ? "-" : text;
}

class RecordedCalls : public CPMUnknown<IRecordedCalls> {
public:
    explicit RecordedCalls(IPMUnknown* boss) : CPMUnknown<IRecordedCalls>(boss) {}
    const std::vector<std::string>& GetCalls() const override { return calls_; }
    // Calls are kept in the order they were added, and duplicates are kept.
    void Add(const std::string& call) override { calls_.push_back(call); }

private:
    std::vector<std::string> calls_;
};
CREATE_PMINTERFACE(RecordedCalls, kRecordedCallsImpl);

class RecordedCmdData : public CPMUnknown<IRecordedCmdData> {
public:
    explicit RecordedCmdData(IPMUnknown* boss) : CPMUnknown<IRecordedCmdData>(boss) {}
    // Each Set overwrites the earlier values, so only the last one called is recorded.
    void Set(int32 kind, ClassID cls, PMReal size, int32 value1, int32 value2) override {
        values_ = std::to_string(kind) + " " + textsupport::HexID(cls.Get()) + " " + Real(size) + " " +
                  std::to_string(value1) + " " + std::to_string(value2);
    }
    void Set(int32 value, PMReal real) override { values_ = std::to_string(value) + " " + Real(real); }
    std::string Values() const override { return values_; }

private:
    std::string values_;
};
CREATE_PMINTERFACE(RecordedCmdData, kRecordedCmdDataImpl);

// Records its class, item list and the values of whichever data interface it carries.
class RecordingCmd : public Command {
public:
    explicit RecordingCmd(IPMUnknown* boss) : Command(boss) {}
    void Do() override {
        const UIDList* items = GetItemList();
        IDataBase* db = items ? items->GetDataBase() : nullptr;
        // Without an item list or its database, the command fails with kFailure and records
        // nothing.
        if (!db) return ErrorUtils::PMSetGlobalErrorCode(kFailure);
        std::string values;
        InterfacePtr<IRecordedCmdData> data(this, IID_IFRAMELABELCMDDATA);
        InterfacePtr<IRecordedCmdData> option(this, IID_IFRAMEOPTIONCMDDATA);
        InterfacePtr<IIntData> number(this, UseDefaultIID());
        InterfacePtr<IBoolData> flag(this, UseDefaultIID());
        // Later checks overwrite earlier ones, so the precedence is flag, then number, then
        // option, then label data; with none of them present, the record ends in ": ".
        if (data) values = data->Values();
        if (option) values = option->Values();
        if (number) values = std::to_string(number->Get());
        if (flag) values = flag->Get() ? "true" : "false";
        // The record takes the form "<class hex> on <targets>: <values>".
        Record(db, textsupport::HexID(::GetClass(this).Get()) + " on " + Targets(*items) + ": " + values);
    }
};
CREATE_PMINTERFACE(RecordingCmd, kRecordingCmdImpl);

class ItemEntryUtils : public CPMUnknown<IItemEntryUtils> {
public:
    explicit ItemEntryUtils(IPMUnknown* boss) : CPMUnknown<IItemEntryUtils>(boss) {}
    void Apply(const UIDRef& frame, const std::vector<std::pair<int32, PMReal>>& entries) override {
        std::string values;
        // Entries are written as "key value" and joined by ", " in the given order; no entries
        // leaves values empty.
        for (const auto& [key, value] : entries)
            values += (values.empty() ? "" : ", ") + std::to_string(key) + " " + Real(value);
        Record(frame.GetDataBase(), "0x2C59 on " + textsupport::HexID(frame.GetUID().Get()) + ": " + values);
    }
};
CREATE_PMINTERFACE(ItemEntryUtils, kItemEntryUtilsImpl);

}  // namespace
}  // namespace pagehost::layout
