// Must not compile as part of the stream area: ui/ lies above it.
#include "ui/IControlView.h"
