// The lists of the screens; see value_list.h.
#include "ui/value_list.h"
