// The host's SAX parser service boss: the parse call and its options.
#include "object/CPMUnknown.h"
#include "command/CmdUtils.h"
#include "object/FactoryEntry.h"
#include "xml/ISAXServices.h"
#include "object/InterfacePtr.h"
#include "xml/SAXParser.h"

namespace pagehost::xml {

// Stores only the namespaces feature; the three external-loading features always read back as
// kFalse and their setters discard the value, so callers cannot turn them on through this
// interface.
class SAXParserOptionsImpl : public CPMUnknown<ISAXParserOptions> {
public:
    explicit SAXParserOptionsImpl(IPMUnknown* boss) : CPMUnknown<ISAXParserOptions>(boss) {}

    // Reset returns the one stored feature to off, which is also the value a new instance starts
    // with.
    void Reset() override { namespaces_ = kFalse; }
    bool16 GetNamespacesFeature() const override { return namespaces_; }
    void SetNamespacesFeature(bool16 on) override { namespaces_ = on ? kTrue : kFalse; }
    bool16 GetLoadExternalDTDFeature() const override { return kFalse; }
    void SetLoadExternalDTDFeature(bool16) override {}
    bool16 GetExternalGeneralEntitiesFeature() const override { return kFalse; }
    void SetExternalGeneralEntitiesFeature(bool16) override {}
    bool16 GetExternalParameterEntitiesFeature() const override { return kFalse; }
    void SetExternalParameterEntitiesFeature(bool16) override {}

private:
    bool16 namespaces_ = kFalse;
};
CREATE_PMINTERFACE(SAXParserOptionsImpl, kSAXParserOptionsImpl);

class SAXServicesImpl : public CPMUnknown<ISAXServices> {
public:
    explicit SAXServicesImpl(IPMUnknown* boss) : CPMUnknown<ISAXServices>(boss) {}

    // Reads its options from the ISAXParserOptions on this same boss and ignores the four trailing
    // arguments. The handler receives the parse events. A failed parse is reported only through
    // the global error code, because there is no return value.
    void ParseStream(IPMStream* stream, ISAXContentHandler* handler, IPMUnknown*, IPMUnknown*, IPMUnknown*,
                     IPMUnknown*) override {
        SAXOptions options;
        InterfacePtr<ISAXParserOptions> parserOptions(this, UseDefaultIID());
        // If the boss has no options interface, the SAXOptions defaults stand.
        if (parserOptions) options.namespaces = parserOptions->GetNamespacesFeature() != kFalse;
        const SAXResult result = ParseXML(stream, handler, options);
        if (!result.ok) ErrorUtils::PMSetGlobalErrorCode(kXMLParseError);
    }
};
CREATE_PMINTERFACE(SAXServicesImpl, kSAXServicesImpl);

}  // namespace pagehost::xml
