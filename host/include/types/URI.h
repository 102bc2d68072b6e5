#pragma once
// A resource's address as text ("file:///a/b%20c.txt"). The host's URI utilities (0x16204)
// convert between files and URIs.
#include <string>

class URI {
public:
    URI() = default;
    explicit URI(std::string text) : text_(std::move(text)) {}
    const std::string& GetURI() const { return text_; }
    void SetURI(std::string text) { text_ = std::move(text); }
    bool IsEmpty() const { return text_.empty(); }
    friend bool operator==(const URI& a, const URI& b) { return a.text_ == b.text_; }

private:
    std::string text_;
};
