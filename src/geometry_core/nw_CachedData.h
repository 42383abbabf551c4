// Derived data that a curve record may carry: the de Boor work area, the
// polynomial segment form and the per-segment min-max boxes, each one block.
#pragma once

#include <cstdint>

struct _nw_curv;
typedef struct _nw_curv NW_CURVE;
struct NhThreadLocalBuffer;

/// De Boor work area of a curve; every array lies in the same block as the header.
struct NW_DEBOOR {
  int32_t mord;
  int32_t ncpnt;
  double* bxfunc;  // mord × ncpnt basis values, element (i, j) at i + j × mord
  double* bdfunc;  // their derivatives, same layout
  double* pt;      // mord points of 3 doubles
  double* qt;      // mord homogeneous points of 4 doubles
};

/// One polynomial segment: its parameter range and deg + 1 coefficients of 4 doubles.
struct NW_PLSEG {
  double tbgn;
  double tend;
  double* coef;
};

/// Polynomial form of a curve; segments and coefficients lie in the header's block.
struct NW_PLCURV {
  int32_t nseg;
  int32_t deg;
  int32_t ratflg;  // -1 when allocated
  NW_PLSEG* plseg;
};

/// Per-segment boxes of a curve: segment k spans min[k] to max[k] (3 doubles each).
struct NW_MMBOX {
  int32_t nseg;
  double* min;
  double* max;
};

// Allocation: *out is set to null first and holds the new block on success
// only; every array is zero and ratflg is -1. Failures push (own name, code,
// message) on the error stack and return the code. The free functions release
// the block, clear the pointer, accept null and never fail (they return 0).

/// 1 counts invalid (order below 1, ncpnt < 2 or < mord); 2 no memory.
int nwAlcDBR(int32_t mord, int32_t ncpnt, NW_DEBOOR** out);
/// 1 nseg ≤ 0 or deg < 0; 2 no memory.
int nwAlcCvP(int32_t nseg, int32_t deg, NW_PLCURV** out);
/// 1 nseg ≤ 0; 2 no memory.
int nwAlcMMB(int32_t nseg, NW_MMBOX** out);

int nwFreDBR(NW_DEBOOR** pp);
int nwFreCrP(NW_PLCURV** pp);
/// The same as nwFreCrP, under the name some callers use.
int nwFreCvP(NW_PLCURV** pp);
int nwFreMMB(NW_MMBOX** pp);

/// Attaches a zero de Boor work area sized for the curve unless it has one.
/// *attached: -1 on entry and on failure, 0 when one was there, 1 when made here.
/// Status: 0; 1 null curve; 2 counts invalid; 3 nwAlcDBR failed.
int nwAtcDBR(NW_CURVE* curve, int32_t* attached);

/// Lays a de Boor work area out in the thread-local buffer instead of the heap
/// (arrays not zeroed). The block stays the buffer's: release it with
/// nhFreeThreadLocalBufferMemory, never attach or nwFreDBR it. A null out
/// releases the block at once. Status: 0; 1 counts invalid; 2 buffer refused.
int nwAlcDBRByThreadLocalBuffer(NhThreadLocalBuffer* buffer, int32_t mord, int32_t ncpnt,
                                NW_DEBOOR** out);
/// Gives a work area of nwAlcDBRByThreadLocalBuffer back to its buffer and
/// clears *record; a null buffer leaves both as they are.
void nwFreeDBRByThreadLocalBuffer(NhThreadLocalBuffer* buffer, NW_DEBOOR** record);

/// Copies of the polynomial form and the boxes (the de Boor area is never
/// copied). *out is null on every failure and the partial copy is freed.
/// nwCpyCvp: 1 src or out null; 2 src without segments; 3 nwAlcCvP failed.
int nwCpyCvp(const NW_PLCURV* src, NW_PLCURV** out);
/// nwCpyMMB: 1 src or out null; 2 nwAlcMMB failed.
int nwCpyMMB(const NW_MMBOX* src, NW_MMBOX** out);
