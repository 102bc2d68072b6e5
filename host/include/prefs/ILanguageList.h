#pragma once
// The languages a workspace offers for text: menus list them and text takes one of them by name.
// The session workspace and every document's workspace carry their own list under the interface
// ID 0x2D0D; each language is an object of the workspace's database carrying ILanguage (0x2D0C).
// The copy command 0x2D08 (its item list: a workspace; its ILanguage: the language) adds a
// language of another list.
#include "object/IPMUnknown.h"
#include "types/PMString.h"
#include "types/PMTypes.h"

constexpr PMIID IID_ILANGUAGELIST{0x2D0D};
constexpr PMIID IID_ILANGUAGE{0x2D0C};
constexpr ClassID kCopyLanguageCmdBoss{0x2D08};

/// A language: on the language objects of a list, and as the data of the copy command.
class ILanguage : public IPMUnknown {
public:
    enum { kDefaultIID = 0x2D0C };
    virtual const PMString& GetName() const = 0;
    /// False for the list's "no language" entry.
    virtual bool16 IsValid() const = 0;
    /// Commands only (on language objects).
    virtual void Set(const PMString& name, bool16 valid) = 0;
};

/// One language of a list. The list owns it; a pointer to it stays good until the list changes.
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
    /// The language object of entry `index` (ILanguage in the list's database); kInvalidUID out
    /// of range.
    virtual UID GetNthLanguageUID(int32 index) const = 0;
    /// The first language called `name`; kInvalidUID when none.
    virtual UID FindLanguageUID(const PMString& name) const = 0;
    /// Commands only: appends language object `uid`.
    virtual void AddLanguage(UID uid) = 0;
};
