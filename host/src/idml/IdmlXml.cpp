#include "idml/IdmlXml.h"

#include "xml/SAXParser.h"

namespace pagehost::idml {
namespace {

std::string Size(std::int64_t bytes) { return std::to_string(bytes >> 20) + " MiB"; }

std::string AttributeTooLarge() { return "an attribute value larger than " + Size(kMaxAttributeBytes); }

// Builds the tree from the parser's UTF-8 events: names, values and text stay as the parser
// gives them.
class TreeBuilder : public xml::Utf8Events {
public:
    TreeBuilder(IdmlNode& root, IdmlBudget& budget) : root_(root), budget_(budget) {}

    /// Hands each child of the document element to `visit` once it is complete, then drops it,
    /// so the tree never holds more than one of them.
    void Stream(const IdmlChildVisitor* visit) { visit_ = visit; }
    /// The visitor refused a child: the part is refused with the visitor's own error.
    bool VisitorRefused() const { return visitorRefused_; }

    void StartElement(const char* name, const char* const* attributes) override {
        if (!stop_.empty()) return;
        if (static_cast<int>(path_.size()) >= kMaxXmlDepth) {
            stop_ = "elements nest deeper than " + std::to_string(kMaxXmlDepth);
            return;
        }
        if (++elements_ > kMaxPartElements) {
            stop_ = "more than " + std::to_string(kMaxPartElements) + " elements in one part";
            return;
        }
        if (++budget_.elements > kMaxPackageElements) {
            stop_ = "more than " + std::to_string(kMaxPackageElements) + " elements in the package's parts";
            return;
        }
        IdmlNode* node = nullptr;
        if (path_.empty()) {
            node = &root_;
        } else if (visit_ && path_.size() == 1) {
            current_ = IdmlNode();
            node = &current_;
        } else {
            path_.back()->children.emplace_back();
            node = &path_.back()->children.back();
        }
        node->name = name;
        size_t count = 0;
        while (attributes && attributes[2 * count]) ++count;
        node->attributes.reserve(count);
        // The parser has refused values over kMaxAttributeBytes.
        for (size_t i = 0; i < count; ++i)
            node->attributes.emplace_back(attributes[2 * i], attributes[2 * i + 1]);
        path_.push_back(node);
    }
    void EndElement(const char*) override {
        if (!stop_.empty() || path_.empty()) return;
        path_.pop_back();
        if (visit_ && path_.size() == 1) {
            // A child of the document element is complete: hand it over and forget it.
            if (!(*visit_)(root_, current_)) {
                visitorRefused_ = true;
                stop_ = "refused";
            }
        }
    }
    void Characters(std::string_view text) override {
        if (!stop_.empty() || path_.empty()) return;
        const auto size = static_cast<std::int64_t>(text.size());
        if ((textBytes_ += size) > kMaxPartTextBytes) {
            stop_ = "more than " + Size(kMaxPartTextBytes) + " of text in one part";
            return;
        }
        if ((budget_.textBytes += size) > kMaxPackageTextBytes) {
            stop_ = "more than " + Size(kMaxPackageTextBytes) + " of text in the package's parts";
            return;
        }
        path_.back()->text += text;
    }

    const std::string* Stop() const { return &stop_; }

private:
    const IdmlChildVisitor* visit_ = nullptr;
    bool visitorRefused_ = false;
    IdmlNode current_;  // the child of the document element being read, when streaming
    IdmlNode& root_;
    IdmlBudget& budget_;
    // The open elements; a child is only added to the innermost, so pointers stay valid.
    std::vector<IdmlNode*> path_;
    std::int64_t elements_ = 0;
    std::int64_t textBytes_ = 0;
    std::string stop_;  // why the part is refused, once a cap is passed
};

}  // namespace

const std::string* IdmlNode::Find(const std::string& attribute) const {
    for (const auto& a : attributes)
        if (a.first == attribute) return &a.second;
    return nullptr;
}

std::string IdmlNode::Get(const std::string& attribute, const std::string& fallback) const {
    const std::string* value = Find(attribute);
    return value ? *value : fallback;
}

const IdmlNode* IdmlNode::Child(const std::string& element) const {
    for (const IdmlNode& c : children)
        if (c.name == element) return &c;
    return nullptr;
}

const std::vector<IdmlNode>& ChildrenOf(const IdmlNode* node) {
    static const std::vector<IdmlNode> none;
    return node ? node->children : none;
}

namespace {

bool Parse(const std::string& part, const std::string& bytes, IdmlNode& root, std::string& error,
           IdmlBudget* budget, const IdmlChildVisitor* visit) {
    root = IdmlNode();
    IdmlBudget own;
    TreeBuilder builder(root, budget ? *budget : own);
    builder.Stream(visit);
    xml::SAXOptions options;
    options.refuseEntityDeclarations = true;
    options.stop = builder.Stop();
    options.maxAttributeBytes = kMaxAttributeBytes;
    options.attributeTooLarge = AttributeTooLarge();
    const xml::SAXResult result = xml::ParseXML(bytes.data(), bytes.size(), &builder, options);
    if (builder.VisitorRefused()) return false;
    if (!result.ok) {
        // The parser says "REASON at line N"; the part's name goes first, as in every message.
        std::string reason = result.message;
        const size_t at = reason.rfind(" at line ");
        if (at != std::string::npos) reason = "line " + reason.substr(at + 9) + ": " + reason.substr(0, at);
        error = part + ": " + reason;
        return false;
    }
    if (root.name.empty()) {
        error = part + ": line 1: no element";
        return false;
    }
    return true;
}

}  // namespace

bool ParseIdmlPart(const std::string& part, const std::string& bytes, IdmlNode& root, std::string& error,
                   IdmlBudget* budget) {
    return Parse(part, bytes, root, error, budget, nullptr);
}

bool ScanIdmlPart(const std::string& part, const std::string& bytes, const IdmlChildVisitor& visit,
                  std::string& error, IdmlBudget* budget) {
    IdmlNode root;
    return Parse(part, bytes, root, error, budget, &visit);
}

}  // namespace pagehost::idml
