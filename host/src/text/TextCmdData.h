#pragma once
// The parameters of the text commands, on their bosses (0x3A101): what the command factory 0x2FE
// gives them.
#include <memory>

#include "object/IPMUnknown.h"
#include "swatch/AttributeBossList.h"
#include "text/TextIDs.h"
#include "types/WideString.h"

namespace pagehost::text {

struct TextCmdParams {
    TextIndex start = 0;
    int32 length = 0;
    std::shared_ptr<WideString> text;
    std::shared_ptr<AttributeBossList> attributes;
    ClassID strand;
    UID style;
    bool clearOverrides = false;
    bool clearAll = false;
};

class ITextCmdData : public IPMUnknown {
public:
    enum { kDefaultIID = 0x3A101 };
    virtual TextCmdParams& Params() = 0;
};

}  // namespace pagehost::text
