#pragma once
// The `swatches:` section of a document fixture (docs/fixtures-swatches.md), and the swatch
// references and graphic attributes that other sections (page items, placed graphics' colour
// lists, object styles) write with the same words. Each reader reports every fault with its line
// and reason, and a section with a fault changes nothing further.
#include <map>
#include <string>
#include <vector>

#include "swatch/GraphicAttrTypes.h"
#include "database/IDataBase.h"

namespace YAML {
class Node;
class Emitter;
}  // namespace YAML

namespace pagehost::swatch {

struct FixtureError {
    int line = 0;  ///< from 1
    std::string reason;
};

/// How fixtures name swatches: named swatches by name; unnamed colours by the `id` their entry
/// gives (writers make "u1", "u2", ... in colour-list order).
class SwatchRefs {
public:
    explicit SwatchRefs(IDataBase* db);
    /// The swatch a fixture word names; kInvalidUID when none.
    UID Find(const std::string& word) const;
    /// The word for `uid`; empty when it is no swatch.
    std::string Word(UID uid) const;
    void AddId(const std::string& id, UID uid);

private:
    IDataBase* db_;
    std::map<std::string, UID> ids_;
    std::map<UID, std::string> words_;
};

/// Reads a `swatches:` sequence into `db` (each swatch made by a command with undo). Answers
/// false with `errors` filled when any entry is bad; entries before the fault stay made, and the
/// caller that builds a document from a fixture discards it.
bool ReadSwatches(IDataBase* db, const YAML::Node& section, SwatchRefs& refs,
                  std::vector<FixtureError>& errors);
/// Writes `db`'s swatches but the four standard ones, in colour-list order, as a sequence.
void WriteSwatches(IDataBase* db, YAML::Emitter& out);

/// Reads a map of graphic attributes (`fillColor: Red`, `strokeWeight: 2`, `effectColors: {16:
/// Red, 20302: 75}`) into values.
bool ReadGraphicAttributes(const YAML::Node& node, const SwatchRefs& refs,
                           std::vector<GraphicAttrValue>& values, std::vector<FixtureError>& errors);
/// Writes `values` as such a map.
void WriteGraphicAttributes(const std::vector<GraphicAttrValue>& values, const SwatchRefs& refs,
                            YAML::Emitter& out);
/// Reads a sequence of swatch words (a placed graphic's colour list).
bool ReadSwatchList(const YAML::Node& node, const SwatchRefs& refs, std::vector<UID>& uids,
                    std::vector<FixtureError>& errors);
void WriteSwatchList(const std::vector<UID>& uids, const SwatchRefs& refs, YAML::Emitter& out);

}  // namespace pagehost::swatch
