#pragma once
// The pay month as the salary and payee cheques' counterfoils show it: the main window's year, a blank
// and its month, read when the cheque loads.

#include "families/ChequeSources.h"

namespace cheques {

Source payMonth();

}  // namespace cheques
