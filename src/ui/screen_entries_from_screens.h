// The record of the input screens' texts that the calculation reads, taken from the
// controls of Form1 (scale) and Form2 (loads) as they stand.
#pragma once

#include "engine/screen_entries.h"

namespace tavro {

struct AppContext;

ScreenEntries ReadScreenEntries(AppContext& context);

}  // namespace tavro
