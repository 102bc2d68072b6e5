#pragma once
// pagehost's layout commands that hang off other commands: `new page|layer|document ...`.
#include <string>

#include "IDataBase.h"
#include "Shell.h"

namespace pagehost::shell {

/// The front document's database; a command error when no document is open.
IDataBase* Front();
/// A coordinate argument (`what` names it in the error): a number (NumberWord) within the
/// layout's coordinate limits.
double CoordinateArg(const std::string& text, const char* what);
std::string Num(double v);
/// Page N (from 1) of `db`; the user layer named `name` of `db`.
UID PageArg(IDataBase* db, const std::string& text);
UID LayerArg(IDataBase* db, const std::string& name);
/// LEFT TOP RIGHT BOTTOM at `args[first]` on, relative to page `page`'s top-left corner, as
/// spread coordinates.
PMRect PageRectArg(IDataBase* db, UID page, const Args& args, size_t first);

/// `new document [OPTION...]`, `new page [COUNT]`, `new layer NAME`.
void NewInDocument(Context& context, const Args& args);

/// `render page N FILE`: the spread holding page N of the front document into `path`.
void RenderPage(Context& context, const std::string& page, const std::string& path, double scale);

}  // namespace pagehost::shell
