// Object styles from the looks of page items.
#include "VelumoStyleUtils.h"

void VelumoStyleUtils::CreateAllObjectStyles(IActiveContext*) {}
