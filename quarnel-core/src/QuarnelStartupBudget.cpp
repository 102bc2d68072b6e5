// The start-up's download budget on the session: what the start-up's downloads took so far, and
// whether the start-up's scheduled work still runs.
#include "CPMUnknown.h"
#include "FactoryEntry.h"
#include "IQuarnelStartupBudget.h"

class QuarnelStartupBudget : public CPMUnknown<IQuarnelStartupBudget> {
public:
    explicit QuarnelStartupBudget(IPMUnknown* boss) : CPMUnknown<IQuarnelStartupBudget>(boss) {}

    bool InStartup() const override { return inStartup_; }
    void EndStartup() override { inStartup_ = false; }
    Duration Spent() const override { return spent_; }
    void Spend(Duration time) override { spent_ += time; }

private:
    bool inStartup_ = true;
    Duration spent_{};
};

CREATE_PMINTERFACE(QuarnelStartupBudget, kQuarnelStartupBudgetImpl);
