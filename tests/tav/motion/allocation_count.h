// Counts what the global operator new hands out in the motion tests, so that a test can show that a
// piece of work allocates nothing.

#pragma once

namespace vantor::tav {

/// Allocations made by this program so far.
long AllocationCount();

}  // namespace vantor::tav
