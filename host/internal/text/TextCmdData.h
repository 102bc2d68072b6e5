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
    /// The units the command's range holds once it worked (the inserted or replacing text, 0
    /// after a delete); -1: `length`, as for attribute changes.
    int32 span = -1;
};

class ITextCmdData : public IPMUnknown {
public:
    enum { kDefaultIID = 0x3A101 };
    virtual TextCmdParams& Params() = 0;
};

}  // namespace pagehost::text
