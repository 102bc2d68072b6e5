/*
 * Forwards attribute names and value texts to velumo's attribute-text functions.
 */
#include "VelumoStyleUtils.h"

#include "VelumoAttributeText.h"

PMString VelumoStyleUtils::GetAttributeName(ClassID attributeClass) {
    return velumo::AttributeName(attributeClass);
}

PMString VelumoStyleUtils::GetAttributeValueText(IAttrReport* report, IDataBase* db) {
    return velumo::AttributeValueText(report, db);
}
