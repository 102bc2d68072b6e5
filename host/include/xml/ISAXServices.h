#pragma once
// The host's SAX parser service: boss class kXMLParserServiceBoss (0x17C01), found through the
// session's service registry under the service ID 0x17C01. Its interfaces: ISAXServices
// (0x17C01) parses, ISAXParserOptions (0x17C04) sets how.
//
// Rules every parse keeps:
// - External entities and external DTD subsets are never loaded, whatever the options say.
// - A document that is not well-formed stops the parse at the fault and sets the global error
//   code to kXMLParseError (ErrorUtils); what the handler received before stays received.
// - The text ends at its first zero byte: buffers padded with zeros after the root element
//   parse without error.
#include "object/HostIDs.h"
#include "stream/IPMStream.h"
#include "object/IPMUnknown.h"
#include "xml/ISAXContentHandler.h"

constexpr ClassID kXMLParserServiceBoss{0x17C01};
constexpr ServiceID kXMLParserService{0x17C01};
constexpr ImplementationID kSAXServicesImpl{0x17C01};
constexpr ImplementationID kSAXParserOptionsImpl{0x17C04};

/// The global error code a parse sets when the document is not well-formed.
constexpr ErrorCode kXMLParseError = 0x17C10;

class ISAXServices : public IPMUnknown {
public:
    enum { kDefaultIID = 0x17C01 };

    /// Reads `stream` to its end (or its first zero byte) and reports the document to
    /// `handler`, with the options of this boss's ISAXParserOptions. The four further handlers
    /// of the platform's parser have no use here: callers pass null. A null stream or handler
    /// parses nothing and sets kXMLParseError.
    virtual void ParseStream(IPMStream* stream, ISAXContentHandler* handler,
                             IPMUnknown* entityResolver = nullptr, IPMUnknown* errorHandler = nullptr,
                             IPMUnknown* dtdHandler = nullptr, IPMUnknown* lexicalHandler = nullptr) = 0;
};

/// Parser options. Operations, in order: Reset, then a getter and a setter per option:
/// namespaces, external DTD, external general entities, external parameter entities.
class ISAXParserOptions : public IPMUnknown {
public:
    enum { kDefaultIID = 0x17C04 };

    /// Every option back to its default (all off).
    virtual void Reset() = 0;

    /// Namespace processing: elements are reported with their namespace URI and local name.
    virtual bool16 GetNamespacesFeature() const = 0;
    virtual void SetNamespacesFeature(bool16 on) = 0;

    /// Loading of the external DTD subset and of external general and parameter entities. This
    /// host never loads them: the getters answer kFalse and setting kTrue changes nothing.
    virtual bool16 GetLoadExternalDTDFeature() const = 0;
    virtual void SetLoadExternalDTDFeature(bool16 on) = 0;
    virtual bool16 GetExternalGeneralEntitiesFeature() const = 0;
    virtual void SetExternalGeneralEntitiesFeature(bool16 on) = 0;
    virtual bool16 GetExternalParameterEntitiesFeature() const = 0;
    virtual void SetExternalParameterEntitiesFeature(bool16 on) = 0;
};
