// The per-run engine of dialogs, panels and preference pages, and the anchor on the session that
// lets it go with the session.
#include "ui/DialogEngine.h"
#include "ui/DialogAnswers.h"

#include <cstdlib>

#include "object/FactoryEntry.h"
#include "graphics/ViewPlacement.h"
#include "ui/IControlView.h"
#include "session/IActiveContext.h"
#include "subject/IObserver.h"
#include "resource/WidgetKinds.h"

namespace pagehost::ui {

constexpr ImplementationID kUIAnchorImpl{0x7A18};

const RunContext* UserInterfaceRun() { return UIEngine::PartRun(); }

IActiveContext* CurrentContext() {
    ISession* session = GetExecutionContextSession();
    return session ? session->GetActiveContext() : nullptr;
}

void ForEachWidget(IPMUnknown* widget, const std::function<void(IPMUnknown*, IWidgetNode*)>& visit) {
    InterfacePtr<IWidgetNode> node(widget, UseDefaultIID());
    visit(widget, node.get());
    if (!node || res::WidgetKindNamed(node->Kind()) == res::WidgetKind::TreeView) return;
    // A copy: what a visit does may change the tree.
    const std::vector<IPMUnknown*> children = node->Children();
    for (IPMUnknown* child : children) ForEachWidget(child, visit);
}

// Observers of a tree attach when it comes alive (dialog opened, panel shown) and detach when it
// goes. Rows of tree views are attached by their tree when made.
void ForEachObserver(IPMUnknown* root, bool attach) {
    ForEachWidget(root, [attach](IPMUnknown* widget, IWidgetNode* node) {
        if (!node) return;
        std::vector<PMIID> iids{IID_IOBSERVER};
        const std::string extra = Prop(widget, "observers");
        size_t at = 0;
        while (at < extra.size()) {
            size_t end = extra.find(',', at);
            if (end == std::string::npos) end = extra.size();
            const std::string word = extra.substr(at, end - at);
            iids.push_back(PMIID(static_cast<uint32_t>(std::strtoul(word.c_str(), nullptr, 0))));
            at = end + 1;
        }
        InterfacePtr<IControlView> view(widget, IID_ICONTROLVIEW);
        if (view && !attach) view->DoAutoDetach();
        for (const PMIID iid : iids) {
            InterfacePtr<IObserver> observer(widget, iid);
            if (!observer) continue;
            if (attach)
                observer->AutoAttach();
            else
                observer->AutoDetach();
        }
        if (view && attach) view->DoAutoAttach();
    });
}

namespace {

class UIAnchor : public CPMUnknown<IPMUnknown> {
public:
    explicit UIAnchor(IPMUnknown* boss) : CPMUnknown<IPMUnknown>(boss) {}
    ~UIAnchor() override { UIEngine::Drop(); }
};
CREATE_PMINTERFACE(UIAnchor, kUIAnchorImpl);

}  // namespace

namespace {

// Contexts drawing a view place it where the view says it lies in its window.
graphics::ViewPlace PlaceView(IControlView* view) {
    return graphics::ViewPlace{view->GetBBox(), view->GetWidgetID()};
}

}  // namespace

void AddEnginePart(RunParts& parts, RunContext& run) {
    UIEngine::AddPart(parts, run);
    graphics::SetViewPlacer(parts, &PlaceView);
}
}  // namespace pagehost::ui
