// The update interval, kept on the session workspace with the person's other preferences.
#include "CPMUnknown.h"
#include "FactoryEntry.h"
#include "IPMStream.h"
#include "QuarnelCoreID.h"

class QuarnelUpdatePrefs : public CPMUnknown<IQuarnelUpdatePrefs> {
public:
    explicit QuarnelUpdatePrefs(IPMUnknown* boss) : CPMUnknown<IQuarnelUpdatePrefs>(boss) {}

    void SetUpdateInterval(int32 days) override {
        if (days == days_) return;
        PreDirty();
        days_ = days;
    }
    int32 GetUpdateInterval() const override { return days_; }

    void ReadWrite(IPMStream* stream, ImplementationID /*prop*/) {
        int32 days = days_;
        stream->XferInt32(days);
        // A short or failed read leaves the value the workspace had.
        if (stream->IsReading() && stream->GetStreamState() == kStreamStateGood) days_ = days;
    }

private:
    int32 days_ = kQuarnelDefaultUpdateInterval;
};

CREATE_PERSIST_PMINTERFACE(QuarnelUpdatePrefs, kQuarnelUpdatePrefsImpl);
