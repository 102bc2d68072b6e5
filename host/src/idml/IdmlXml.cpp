#include "idml/IdmlXml.h"

#include "xml/CSAXContentHandler.h"
#include "xml/SAXParser.h"

namespace pagehost::idml {
namespace {

// The handler lives on the stack for one parse and is on no boss: reference counting goes
// nowhere.
struct NoBoss : IPMUnknown {
    IPMUnknown* QueryInterface(PMIID) const override { return nullptr; }
    void AddRef() const override {}
    void Release() const override {}
};

class TreeBuilder : public CSAXContentHandler {
public:
    explicit TreeBuilder(IdmlNode& root) : CSAXContentHandler(&boss_), root_(root) {}

    void StartElement(const WideString&, const WideString&, const WideString& qName,
                      ISAXAttributes* attributes) override {
        if (tooDeep_) return;
        if (static_cast<int>(path_.size()) >= kMaxXmlDepth) {
            tooDeep_ = true;
            return;
        }
        IdmlNode* node = nullptr;
        if (path_.empty()) {
            node = &root_;
        } else {
            path_.back()->children.emplace_back();
            node = &path_.back()->children.back();
        }
        node->name = qName.GetUTF8String();
        const int32 count = attributes ? attributes->GetCount() : 0;
        node->attributes.reserve(static_cast<size_t>(count));
        for (int32 i = 0; i < count; ++i)
            node->attributes.emplace_back(attributes->GetName(i).GetUTF8String(),
                                          attributes->GetValue(i).GetUTF8String());
        path_.push_back(node);
    }
    void EndElement(const WideString&, const WideString&, const WideString&) override {
        if (!tooDeep_ && !path_.empty()) path_.pop_back();
    }
    void Characters(const WideString& chars) override {
        if (!tooDeep_ && !path_.empty()) path_.back()->text += chars.GetUTF8String();
    }

    bool TooDeep() const { return tooDeep_; }

private:
    NoBoss boss_;
    IdmlNode& root_;
    // The open elements; a child is only added to the innermost, so pointers stay valid.
    std::vector<IdmlNode*> path_;
    bool tooDeep_ = false;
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

bool ParseIdmlPart(const std::string& part, const std::string& bytes, IdmlNode& root, std::string& error) {
    root = IdmlNode();
    TreeBuilder builder(root);
    const xml::SAXResult result = xml::ParseXML(bytes.data(), bytes.size(), &builder, xml::SAXOptions{});
    if (!result.ok) {
        // The parser says "REASON at line N"; the part's name goes first, as in every message.
        std::string reason = result.message;
        const size_t at = reason.rfind(" at line ");
        if (at != std::string::npos) reason = "line " + reason.substr(at + 9) + ": " + reason.substr(0, at);
        error = part + ": " + reason;
        return false;
    }
    if (builder.TooDeep()) {
        error = part + ": elements nest deeper than " + std::to_string(kMaxXmlDepth);
        return false;
    }
    if (root.name.empty()) {
        error = part + ": line 1: no element";
        return false;
    }
    return true;
}

}  // namespace pagehost::idml
