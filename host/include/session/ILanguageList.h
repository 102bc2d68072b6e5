#pragma once
// The languages a workspace offers for text: menus list them and text takes one of them by name.
// The session workspace carries the list under the interface ID 0x2D0D.
#include "object/IPMUnknown.h"
#include "types/PMString.h"
#include "types/PMTypes.h"

constexpr PMIID IID_ILANGUAGELIST{0x2D0D};

/// One language of a list. The list owns it; a pointer to it stays good as long as the list.
class LanguageEntry {
public:
    LanguageEntry(const PMString& name, bool16 valid) : name_(name), valid_(valid) {}

    /// The language's name, as text applies it (not translatable).
    const PMString& GetName() const { return name_; }
    /// False for an entry that stands for no usable language (the list's "no language" entry):
    /// menus title it with their own text instead of its name.
    bool16 IsValid() const { return valid_; }

private:
    PMString name_;
    bool16 valid_;
};

class ILanguageList : public IPMUnknown {
public:
    enum { kDefaultIID = 0x2D0D };

    /// The number of languages; 0 for an empty list.
    virtual int32 CountLanguages() const = 0;
    /// Language `index` (from 0) in list order; null when `index` is negative or not below
    /// `CountLanguages()`.
    virtual const LanguageEntry* GetNthLanguage(int32 index) const = 0;
    /// The first language called `name`; null when the list has none of that name.
    virtual const LanguageEntry* FindLanguage(const PMString& name) const = 0;
};
