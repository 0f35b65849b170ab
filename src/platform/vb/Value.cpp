#include "platform/vb/Value.h"
