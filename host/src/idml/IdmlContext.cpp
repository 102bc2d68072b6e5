#include "idml/IdmlContext.h"

namespace pagehost::idml {

std::vector<std::string> IdmlContext::PartsOf(const std::string& element) const {
    std::vector<std::string> parts;
    for (const IdmlNode& child : designmap.children)
        if (child.name == element)
            if (const std::string* src = child.Find("src")) parts.push_back(*src);
    return parts;
}

bool IdmlContext::ReadPart(const std::string& part, IdmlNode& root) {
    std::string bytes;
    if (!package->Read(part, bytes, error)) return false;
    return ParseIdmlPart(part, bytes, root, error, &budget);
}

bool IdmlContext::ScanPart(const std::string& part, const IdmlChildVisitor& visit) {
    std::string bytes;
    if (!package->Read(part, bytes, error)) return false;
    return ScanIdmlPart(part, bytes, visit, error, &budget);
}

void IdmlContext::NotRepresented(const std::string& one, const std::string& many, int count) {
    if (count <= 0) return;
    for (Kind& kind : notRepresented_) {
        if (kind.many == many) {
            kind.count += count;
            return;
        }
    }
    notRepresented_.push_back(Kind{one, many, count, {}, {}});
}

void IdmlContext::NotRepresentedOnce(const std::string& one, const std::string& many,
                                     const std::string& key) {
    for (Kind& kind : notRepresented_) {
        if (kind.many == many) {
            if (kind.keys.insert(key).second) {
                ++kind.count;
                kind.named.push_back(key);
            }
            return;
        }
    }
    notRepresented_.push_back(Kind{one, many, 1, {key}, {key}});
}

std::vector<std::string> IdmlContext::Report(bool all) const {
    constexpr size_t kNamed = 5;
    std::vector<std::string> lines;
    for (const Kind& kind : notRepresented_) {
        std::string line = std::to_string(kind.count) + " " + (kind.count == 1 ? kind.one : kind.many);
        for (size_t i = 0; i < kind.named.size() && (all || i < kNamed); ++i)
            line += (i == 0 ? ": " : ", ") + kind.named[i];
        if (!all && kind.named.size() > kNamed) line += ", ...";
        lines.push_back(line);
    }
    return lines;
}

}  // namespace pagehost::idml
