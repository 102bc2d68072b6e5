// The justification of the host's text widgets.
#include "object/CPMUnknown.h"
#include "object/FactoryEntry.h"
#include "ui/ITextJustification.h"
#include "graphics/StringDrawing.h"

namespace pagehost::ui {
namespace {

// Holds one justification code per boss: it starts as kJustifyLeft, and Set stores any int32
// unchecked, so Get answers exactly the last code set.
class TextJustification : public CPMUnknown<ITextJustification> {
public:
    explicit TextJustification(IPMUnknown* boss) : CPMUnknown<ITextJustification>(boss) {}
    int32 GetJustification() const override { return code_; }
    void SetJustification(int32 code) override { code_ = code; }

private:
    int32 code_ = kJustifyLeft;
};

}  // namespace
}  // namespace pagehost::ui

using pagehost::ui::TextJustification;
CREATE_PMINTERFACE(TextJustification, kTextJustificationImpl);
