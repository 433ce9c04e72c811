#pragma once
// What every fuzz target does when an invariant breaks: say which and stop, so the fuzzer keeps the
// input that broke it.

#include <cstdio>
#include <cstdlib>

namespace kelvano::fuzz {

inline void check(bool ok, const char* what) {
    if (ok) return;
    std::fprintf(stderr, "invariant broken: %s\n", what);
    std::abort();
}

}  // namespace kelvano::fuzz
