// The calling thread's settings of the point-on-surface projection: answer
// tolerance, parallel-second-derivative check and the old-projection selector.
#pragma once

#include <cstdint>

// The settings live in the calling thread's record, so two threads may project
// with different settings. A thread without a record reads the start values
// (answer tolerance unset, check 0, selector 0) and its writes are dropped.

/// Stores x when x > 0, else -1 (unset).
void nfSetPrpAnswerTol(double x);
/// The stored answer tolerance when set, else the coincident tolerance.
double nfGetPrpAnswerTol();

void nfSetPrpParallelCheck(int32_t flag);
int32_t nfGetPrpParallelCheck();

/// Not 0 selects the old variants of the surface projection.
void nfSetUseOldPrp(int32_t flag);
int32_t nfGetUseOldPrp();
