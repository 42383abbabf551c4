// Derived data that a surface record may carry: the de Boor work area, the
// polynomial patch form and the per-patch min-max boxes, each one block.
#pragma once

#include <cstdint>

struct _nf_surf;
typedef struct _nf_surf NF_SURFACE;
struct NhThreadLocalBuffer;

/// De Boor work area of a surface; every array lies in the same block as the header.
struct NF_DEBOOR {
  int32_t uord;
  int32_t vord;
  int32_t ucpnt;
  int32_t vcpnt;
  double* ubxfunc;  // uord × ucpnt, element (i, j) at i + j × uord
  double* vbxfunc;  // vord × vcpnt, element (i, j) at i + j × vord
  double* ubdfunc;  // as ubxfunc
  double* vbdfunc;  // as vbxfunc
  double* pt;       // uord × vord points of 3 doubles; (u index j, v index i) at i + j × vord
  double* qt;       // uord × vord points of 4 doubles, same indexing
};

/// One polynomial patch: its parameter box and (udeg + 1) × (vdeg + 1)
/// coefficients of 4 doubles, row r and column c at c + r × (vdeg + 1).
struct NF_PATCH {
  double ubgn;
  double uend;
  double vbgn;
  double vend;
  double* coef;
};

/// Polynomial form of a surface; patch (i, j) at i + j × useg, all in one block.
struct NF_PLSURF {
  int32_t useg;
  int32_t vseg;
  int32_t udeg;
  int32_t vdeg;
  int32_t uratflg;  // -1 when allocated
  int32_t vratflg;  // -1 when allocated
  NF_PATCH* patch;
};

/// Per-patch boxes of a surface: patch (i, j) spans min to max at i + j × useg.
struct NF_MMBOX {
  int32_t useg;
  int32_t vseg;
  double* min;
  double* max;
};

// Conventions as for the curve caches: *out null first, set on success only,
// arrays zero, rational flags -1, failures pushed under the own name.

/// 1 u counts invalid; 2 v counts invalid; 3 no memory.
int nfAlcDBR(int32_t uord, int32_t vord, int32_t ucpnt, int32_t vcpnt, NF_DEBOOR** out);
/// 1 useg ≤ 0 or udeg < 0; 2 vseg ≤ 0 or vdeg < 0; 3 no memory.
int nfAlcSfP(int32_t useg, int32_t vseg, int32_t udeg, int32_t vdeg, NF_PLSURF** out);
/// 1 useg ≤ 0 or vseg ≤ 0; 2 no memory.
int nfAlcMMB(int32_t useg, int32_t vseg, NF_MMBOX** out);

/// Release the block, clear the pointer, accept null; return 0.
int nfFreDBR(NF_DEBOOR** pp);
int nfFreSfP(NF_PLSURF** pp);
int nfFreMMB(NF_MMBOX** pp);

/// Attach functions: *attached -1 on entry and on failure, 0 when the surface
/// had the attachment, 1 when made here.
/// nfAtcDBR: 0; 1 null surface; 2 u counts invalid; 3 v counts invalid; 4 nfAlcDBR failed.
int nfAtcDBR(NF_SURFACE* surface, int32_t* attached);
/// nfAtcMMB: one zero box per Bezier patch, (ucpnt − uord + 1) × (vcpnt − vord + 1);
/// codes as nfAtcDBR with 4 for nfAlcMMB.
int nfAtcMMB(NF_SURFACE* surface, int32_t* attached);

/// A de Boor work area in the thread-local buffer (see the curve form).
/// Status: 0; 1 u counts invalid; 2 v counts invalid; 3 buffer refused.
int nfAlcDBRByThreadLocalBuffer(NhThreadLocalBuffer* buffer, int32_t uord, int32_t vord,
                                int32_t ucpnt, int32_t vcpnt, NF_DEBOOR** out);
/// Gives a work area of nfAlcDBRByThreadLocalBuffer back to its buffer and
/// clears *record; a null buffer leaves both as they are.
void nfFreeDBRByThreadLocalBuffer(NhThreadLocalBuffer* buffer, NF_DEBOOR** record);

/// nfCpySfP: 1 src or out null; 2 src without patches; 3 nfAlcSfP failed.
int nfCpySfP(const NF_PLSURF* src, NF_PLSURF** out);
/// nfCpyMMB: 1 src or out null; 2 nfAlcMMB failed.
int nfCpyMMB(const NF_MMBOX* src, NF_MMBOX** out);
