#pragma once
// One part of the package as a tree, read through the host's XML parser. The readers walk the
// tree rather than react to parser events, since a part names what it refers to in any order.
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace pagehost::idml {

/// Elements nested deeper than this are refused: real parts stay far below it, and the readers
/// walk the tree recursively.
constexpr int kMaxXmlDepth = 200;

/// Caps on what one part may hold, whatever its size in bytes (docs/idml.md, "Bounds"): real
/// parts stay far below them, and each element costs the tree memory and the readers time.
constexpr std::int64_t kMaxPartElements = 500000;
constexpr std::int64_t kMaxPartTextBytes = 32ll << 20;
constexpr std::int64_t kMaxAttributeBytes = 1ll << 20;
/// Caps on all the parts of one open together.
constexpr std::int64_t kMaxPackageElements = 4000000;
constexpr std::int64_t kMaxPackageTextBytes = 256ll << 20;

/// What the parts parsed so far in one open took, against the package's caps.
struct IdmlBudget {
    std::int64_t elements = 0;
    std::int64_t textBytes = 0;
};

struct IdmlNode {
    std::string name;
    std::vector<std::pair<std::string, std::string>> attributes;
    std::vector<IdmlNode> children;
    /// Character data directly inside the element, its pieces joined (whitespace between child
    /// elements included).
    std::string text;

    /// The attribute's value, or null when the element has none of that name.
    const std::string* Find(const std::string& attribute) const;
    /// The attribute's value, or `fallback`.
    std::string Get(const std::string& attribute, const std::string& fallback = std::string()) const;
    /// The first child element of that name, or null.
    const IdmlNode* Child(const std::string& element) const;
};

/// The child elements of `node`, none when `node` is null (not copied either way).
const std::vector<IdmlNode>& ChildrenOf(const IdmlNode* node);

/// Parses the XML `bytes` of the part `part` into `root` (the document element). External
/// entities and DTDs are never loaded, and a part declaring internal entities is refused.
/// False with `error` = "PART: line N: reason" when the part is no well-formed XML, nests too
/// deep or passes a cap of a part or, counted in `budget`, of the package.
bool ParseIdmlPart(const std::string& part, const std::string& bytes, IdmlNode& root, std::string& error,
                   IdmlBudget* budget = nullptr);

/// Called with the document element (its name and attributes; no children) and each of its
/// children in turn, complete with its own subtree; false refuses the part, the visitor having
/// set the error.
using IdmlChildVisitor = std::function<bool(const IdmlNode& root, const IdmlNode& child)>;

/// Parses the part as `ParseIdmlPart` does, with its checks and caps, but streams: each child of
/// the document element goes to `visit` once read and is then dropped, so a part that is only
/// scanned never sits in memory whole. False with `error` as `ParseIdmlPart` says, or as the
/// visitor set it.
bool ScanIdmlPart(const std::string& part, const std::string& bytes, const IdmlChildVisitor& visit,
                  std::string& error, IdmlBudget* budget = nullptr);

}  // namespace pagehost::idml
