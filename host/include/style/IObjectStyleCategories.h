#pragma once
// Which settings categories an object style applies (0x1B90F). A category not applied leaves
// that part of an item as it is when the style is applied.
#include "types/IDs.h"
#include "object/IPMUnknown.h"

class IObjectStyleCategories : public IPMUnknown {
public:
    enum { kDefaultIID = 0x1B90F };
    /// Whether the style applies category `category` (one of the 56 classes 0x1B933 to
    /// 0x1B970); false for another class. New styles apply every category.
    virtual bool16 IsCategoryApplied(ClassID category) const = 0;
    // Changes, for commands only.
    virtual void SetCategoryApplied(ClassID category, bool16 applied) = 0;
};
