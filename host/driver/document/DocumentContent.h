#pragma once
// The layers and styles of a document, as far as the host's panels show them: each is an object
// of the document's database, of the host class of its kind, named through its kind's interface
// (IDocumentLayer, IStyleInfo, IObjectStyleInfo). Swatches are the swatch area's (ISwatchList).
#include <string>
#include <vector>

#include "database/IDataBase.h"
#include "types/PMString.h"

namespace pagehost::document {

enum class ContentKind { kLayer, kParagraphStyle, kCharacterStyle, kObjectStyle, kTableStyle, kCellStyle };

/// Host classes of the document's content objects.
constexpr ClassID kDocLayerBoss{0x7B01};
// 0x7B02 was a swatch of the panels' own; documents that still hold such objects keep them as
// records of a class no longer made (kept verbatim, written again at the next save).
constexpr ClassID kParaStyleItemBoss{0x7B03};
constexpr ClassID kCharStyleItemBoss{0x7B04};
constexpr ClassID kObjectStyleItemBoss{0x7B05};
constexpr ClassID kTableStyleItemBoss{0x7B06};
constexpr ClassID kCellStyleItemBoss{0x7B07};

/// The class of `kind`'s objects.
ClassID ContentClass(ContentKind kind);
/// The kind whose objects are of class `cls`; false when no kind's are.
bool ContentKindOfClass(ClassID cls, ContentKind& kind);
/// The kind named by a word: layer, paragraph, character, object, table, cell. False for any
/// other word.
bool ParseContentKind(const std::string& word, ContentKind& kind);

/// Adds an object of `kind` named `name` to document `db` and answers its UID. kInvalidUID, with
/// `error` set, when `db` is null, the name is empty or an object of that kind already bears it.
/// A layer is added on top of the layer list by the new-layer command (one undo step); the other
/// kinds are not yet made by commands.
UID AddContent(IDataBase* db, ContentKind kind, const PMString& name, std::string& error);
/// The UIDs of `kind`'s objects in `db`: layers in the layer list's stacking order (bottom
/// first, user layers only), the other kinds in UID order; empty for a null `db`.
std::vector<UID> ContentList(IDataBase* db, ContentKind kind);
/// The objects of class `cls` in `db`, in UID order.
std::vector<UID> ContentListOfClass(IDataBase* db, ClassID cls);
/// The name of object `uid` of `db`, read through its kind's interface; empty when it is none
/// of the kinds.
PMString ContentName(IDataBase* db, UID uid);

}  // namespace pagehost::document
