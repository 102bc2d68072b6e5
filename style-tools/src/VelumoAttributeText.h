#pragma once
// How the style tools name text attributes and turn an attribute's description into the value
// text they show and compare.
#include "IDs.h"
#include "PMString.h"

class IAttrReport;
class IDataBase;

namespace velumo {

/// The attribute class's fixed English name (not translatable); other classes in decimal.
PMString AttributeName(ClassID attributeClass);

/// The value part of the attribute's description: a hyphen-minus in second place becomes an en
/// dash, a label up to the first colon and the character after it goes, white space is trimmed.
/// Empty for a null report. Not translatable.
PMString AttributeValueText(const IAttrReport* report, IDataBase* db);

/// The same transformation applied to a description already written.
PMString ValueTextOfDescription(PMString description);

/// Translates `text` in place when it is translatable and not yet translated.
void TranslateIfTranslatable(PMString& text);

}  // namespace velumo
