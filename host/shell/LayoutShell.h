#pragma once
// pagehost's layout commands that hang off other commands: `new page|layer|document ...`.
#include "Shell.h"

namespace pagehost::shell {

/// `new document [OPTION...]`, `new page [COUNT]`, `new layer NAME`.
void NewInDocument(Context& context, const Args& args);

/// `render page N FILE`: the spread holding page N of the front document into `path`.
void RenderPage(Context& context, const std::string& page, const std::string& path);

}  // namespace pagehost::shell
