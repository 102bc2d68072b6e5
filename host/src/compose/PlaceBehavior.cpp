// A graphic frame's placing interface: imported text flows into the frame through the place
// command, and the story is composed at once so the frame shows it.
#include "command/CmdUtils.h"
#include "command/ICommand.h"
#include "compose/ComposeIDs.h"
#include "compose/IFrameComposer.h"
#include "compose/IPlaceBehavior.h"
#include "layout/Layout.h"
#include "object/CPMUnknown.h"
#include "object/FactoryEntry.h"
#include "object/InterfacePtr.h"

namespace pagehost::compose {
namespace {

constexpr ImplementationID kPlaceBehaviorImpl{0x3B00E};

class PlaceBehavior : public CPMUnknown<IPlaceBehavior> {
public:
    explicit PlaceBehavior(IPMUnknown* boss) : CPMUnknown<IPlaceBehavior>(boss) {}
    ErrorCode ProcessPlace(const UIDRef& item, const UIDRef& frame, int32 option1, int32 option2,
                           int32 option3) override {
        IDataBase* db = frame.GetDataBase();
        if (!db || item.GetDataBase() != db || option1 != 0 || option2 != 0 || option3 != 0) {
            ErrorUtils::PMSetGlobalErrorCode(kFailure);
            return kFailure;
        }
        InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kPlaceTextCmdBoss));
        if (!cmd) return kFailure;
        UIDList items(item);
        items.Append(frame.GetUID());
        cmd->SetItemList(items);
        const ErrorCode result = CmdUtils::ProcessCommand(cmd.get());
        if (result != kSuccess) return result;
        if (InterfacePtr<IFrameComposer> composer = InstantiateAs<IFrameComposer>(db, item.GetUID()))
            composer->RecomposeThruLastFrame();
        return kSuccess;
    }
};
CREATE_PMINTERFACE(PlaceBehavior, kPlaceBehaviorImpl);

}  // namespace
}  // namespace pagehost::compose
