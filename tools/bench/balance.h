// The two halves of the `balance` benchmark. The figures depend on the data and the seed alone, not on the machine.
#pragma once

#include <cstdint>

namespace bench {

/// Each job adds its number to `firstSeed`.
void ReportHeroBalance(std::uint64_t firstSeed);
void ReportMatchBalance(std::uint64_t firstSeed);

inline double PercentOf(double part, double whole) { return 100 * part / whole; }

}  // namespace bench
