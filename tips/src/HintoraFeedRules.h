#pragma once
// The rules by which the tips feed is read: which tips the running product keeps, what a
// paragraph looks like once stored, and which action a "shortcut" element names. Pure
// functions of their arguments, so that they are tested apart from the running host.
#include "PMString.h"
#include "PMTypes.h"

/// Three version numbers: major, minor, third.
struct HintoraVersion {
    int32 major = 0;
    int32 minor = 0;
    int32 third = 0;
};

class HintoraFeedRules {
public:
    /// Reads a feed version at the character positions 0, 2 and 4, each number being the
    /// character's code minus that of "0"; a position beyond the end counts `missing` (0 for a
    /// lower bound, 9 for an upper one).
    static HintoraVersion ReadVersion(const PMString& text, int32 missing);
    /// Whether `from` <= `app` <= `to`, comparing major, then minor, then third number.
    static bool IsVersionInRange(const HintoraVersion& from, const HintoraVersion& app,
                                 const HintoraVersion& to);
    /// Whether the product runs as InCopy: the high byte of the locale's first word is 0x02 or
    /// 0xFF.
    static bool IsInCopyLocale(uint16 userInterfaceWord);
    /// The "application" filter: "incopy" keeps the tip only for InCopy, "indesign" only for
    /// any other product, every other value always.
    static bool KeepsApplication(const PMString& application, bool inCopy);
    /// The "platform" filter: "mac" drops the tip.
    static bool KeepsPlatform(const PMString& platform);
    /// The sum of the parts of an "action-id" value split at spaces: a part of four or more
    /// characters beginning "0x" or "0X" is hexadecimal after those two, any other decimal (a
    /// part without digits counts 0). The sum wraps in 32 bits.
    static int32 ParseActionID(const PMString& value);
    /// A paragraph as stored: tabs, line feeds and carriage returns removed, runs of spaces made
    /// one, the ends stripped.
    static PMString CleanParagraph(const PMString& paragraph);
    /// Joins shortcut texts: "A", "A or B", "A, B or C".
    static PMString JoinShortcuts(const PMString* texts, int32 count);
};

class HintoraUpdateRule {
public:
    /// Seconds in one day of the update interval.
    static constexpr int32 kSecondsPerDay = 86400;
    /// Whether the feed is due: always for an empty tips list; never for an interval of 0 days
    /// or less; otherwise once `now` is later than the stored time plus the interval, that sum
    /// formed in 32 bits as the stored time is kept.
    static bool IsDue(int32 tipCount, int32 intervalDays, int32 storedTime, int64 now);
};
