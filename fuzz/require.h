// The fuzz targets' invariant check: a violated invariant names itself and aborts, which
// libFuzzer reports as a crash and saves the input.
#pragma once

#include <cstdio>
#include <cstdlib>

namespace tavro::fuzz {

inline void Require(bool holds, const char* invariant)
{
    if (holds) return;
    std::fprintf(stderr, "invariant violated: %s\n", invariant);
    std::abort();
}

}  // namespace tavro::fuzz
