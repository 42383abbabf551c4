// The calling thread's segmentation settings of circles and surfaces of
// revolution: how many arcs a full turn is divided into, and the arcs' point type.
#pragma once

#include <cstdint>

// Each reads or writes the calling thread's record only; a refused value
// leaves the settings as they were. Failures push (own name, code, message);
// a thread without a record gives 1 ("no thread record").

/// *out := the circles' control-point type (0 or 5). Status: 0; 1 out null.
int nwGetCirCptType(int32_t* out);
/// Status: 0; 1 type not 0 or 5 ("invalid cpt type").
int nwSetCirCptType(int32_t type);
/// *out := the number of arcs of a full circle. Status: 0; 1 out null.
int nwGetCirMaxNumSeg(int32_t* out);
/// A full circle in n arcs: the breakpoint table becomes i · 2π / n for i < n
/// and 360 at n, a bound above every sweep. Status: 0; 1 n < 2 ("too large
/// angle"); 2 n + 1 > 100 ("too small angle").
int nwSetCirMaxNumSeg(int32_t n);

/// *out := the number of arcs of a full surface of revolution. Status: 0; 1 out null.
int nfGetRevMaxNumSeg(int32_t* out);
/// Status: 0; 1 type not 0 or 5 ("invalid type").
int nfSetRevCptType(int32_t type);
