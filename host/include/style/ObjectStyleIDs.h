#pragma once
// The IDs of object styles: their manager on every workspace, styles and style groups, the
// working object, and the settings categories (docs/object-styles.md).
#include "types/IDs.h"

constexpr PMIID IID_IOBJECTSTYLEGROUPMANAGER{0x1B924};
constexpr PMIID IID_IOBJECTSTYLECATEGORIES{0x1B90F};
constexpr PMIID IID_IOBJECTSTYLEGRAPHICLIST{0x1B90D};
constexpr PMIID IID_IOBJECTSTYLEEFFECTLIST{0x1B90E};
constexpr PMIID IID_IOBJECTSTYLESTROKELIST{0x1B923};
constexpr PMIID IID_IOBJECTSTYLEPARASTYLE{0x1B918};
constexpr PMIID IID_IOBJECTSTYLEAPPLYNEXT{0x1B91C};
constexpr PMIID IID_IAPPLIEDOBJECTSTYLE{0x1B908};
constexpr PMIID IID_IOBJECTSTYLEUTILS{0x1B90C};
constexpr PMIID IID_IOBJECTSTYLEPREPUTILS{0x1B90A};
/// Marks page items that can take an object style.
constexpr PMIID IID_IOBJECTSTYLEITEM{0xA421};
constexpr PMIID IID_ISTYLEGROUPHIERARCHY{0x33100};
constexpr PMIID IID_ISTYLEGROUPINFO{0x33101};

constexpr ClassID kObjectStyleBoss{0x33010};
constexpr ClassID kObjectStyleGroupBoss{0x33011};
/// The working object: a style's settings outside any database, prepared and filled before a
/// style is made or changed from it.
constexpr ClassID kObjectStyleWorkingBoss{0x1B916};

/// The settings categories: 56 classes from 0x1B933 to 0x1B970 (docs/object-styles.md).
constexpr uint32 kFirstCategoryClass = 0x1B933;
constexpr uint32 kLastCategoryClass = 0x1B970;
/// Whether `cls` is one of the 56: the range less 0x1B941, 0x1B961 to 0x1B964 and 0x1B96D.
constexpr bool IsObjectStyleCategory(ClassID cls) {
    const uint32 id = cls.Get();
    return id >= kFirstCategoryClass && id <= kLastCategoryClass && id != 0x1B941 &&
           !(id >= 0x1B961 && id <= 0x1B964) && id != 0x1B96D;
}
