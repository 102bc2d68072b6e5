#include <vector>

#include "object/CPMUnknown.h"
#include "object/FactoryEntry.h"
#include "session/ILanguageList.h"

namespace pagehost::session {
namespace {

constexpr ImplementationID kLanguageListImpl{0x30114};

// The host has no dictionaries to discover languages from, so every workspace offers the same
// short list. The "no language" entry comes first, as text that is not to be hyphenated or
// spell-checked takes it.
struct DefaultLanguage {
    const char* name;
    bool16 valid;
};
constexpr DefaultLanguage kDefaultLanguages[] = {
    {"[No Language]", kFalse}, {"English: USA", kTrue},
    {"English: UK", kTrue},    {"German: 2006 Reform", kTrue},
    {"French", kTrue},         {"Spanish", kTrue},
    {"Italian", kTrue},
};

class LanguageList : public CPMUnknown<ILanguageList> {
public:
    explicit LanguageList(IPMUnknown* boss) : CPMUnknown<ILanguageList>(boss) {
        for (const DefaultLanguage& language : kDefaultLanguages)
            languages_.emplace_back(PMString(language.name, PMString::kNoTranslate), language.valid);
    }

    int32 CountLanguages() const override { return static_cast<int32>(languages_.size()); }

    const LanguageEntry* GetNthLanguage(int32 index) const override {
        if (index < 0 || index >= CountLanguages()) return nullptr;
        return &languages_[static_cast<size_t>(index)];
    }

    const LanguageEntry* FindLanguage(const PMString& name) const override {
        for (const LanguageEntry& language : languages_)
            if (language.GetName() == name) return &language;
        return nullptr;
    }

private:
    std::vector<LanguageEntry> languages_;
};
CREATE_PMINTERFACE(LanguageList, kLanguageListImpl);

}  // namespace
}  // namespace pagehost::session
