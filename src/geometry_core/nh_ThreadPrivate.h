// The geometry core's per-thread record: tolerances, switches, state kept between
// calls, two work buffers and the error stack, with accessors and copy operations.
#pragma once

#include <cstdint>

#include "geometry_core/er_ErrorStack.h"

struct NH_MODIFY_TRACKER;

/// Called with a record's modification tracker at the record's first change.
using NhModifyCallBack = void (*)(NH_MODIFY_TRACKER* pzTracker);

constexpr int32_t kNhMaxCirBreak = 100;
constexpr int32_t kNhClosedSurfStateSize = 12;
constexpr int32_t kNhUvCurveSettingSize = 6;

/// A growable work buffer owned by a record; never shrinks.
struct NhThreadLocalBuffer {
  std::uint64_t nSize;  // capacity in bytes, 0 when empty
  void* pData;          // null when empty
  int32_t bInUse;       // 1 while a caller holds the memory
};

/// Segmentation of surfaces of revolution.
struct NhRevSegment {
  double dMaxAngle;   // largest sweep the segmentation covers
  int32_t iCptType;   // control-point layout, 0 or 5
  int32_t iNumBreak;  // maximum number of segments plus one
};

/// Segmentation of circles.
struct NhCirSegment {
  double adBreakAngle[kNhMaxCirBreak];  // entry i: largest sweep that i segments cover
  int32_t iCptType;                     // 0 or 5
  int32_t iNumBreak;                    // maximum number of segments plus one
};

/// Settings of the point-on-surface projection family.
struct NhSurfPrjSetting {
  double dPrjTol;       // used when above 0, else the coincident tolerance
  int32_t iStepMode;
  int32_t iUseOldPrj;   // not 0: the earlier projection
};

/// State of the parameter-curve maker between a first call and its next calls.
struct NhParamCurveState {
  const void* pzPrevSurf;  // surface of the first call; compared only
  int32_t iSmallGapFlag;
};

/// Reference state of a chain of parameter curves on one surface: where the
/// previous curve ended, so that the next one starts there.
struct UvCurveThreadState {
  const void* refSurface;  // surface of the chain's first call; compared only
  int32_t refMode;         // 0: (refU, refV) is the previous end; else a start forced by the caller
  int32_t nextCall;        // next-call flag of the current call
  double refU;
  double refV;
};

/// Pole and seam data of the surface of the current chain of passing-point
/// tables, and the (u, v) from which the next projection starts.
struct UvSurfCondition {
  double uSeamMin, uSeamMax, uNonPolarMin, uNonPolarMax;
  double vSeamMin, vSeamMax, vNonPolarMin, vNonPolarMax;
  int32_t uPoleCond, vPoleCond, uSeam, vSeam;
  double nextRefU, nextRefV;
};

/// The surface and the last (u, v) of the previous call that gave surface
/// parameters to a sequence of points.
struct UvPointSetState {
  const void* surface;  // compared only
  double u, v;
};

/// State of the parameter-curve maker for sampled points.
struct NhRecoverState {
  const void* pzPrevSurf;  // surface of the previous call; compared only
  double adResult[2];
};

/// State of the closed-surface parameter-curve maker: twelve eight-byte cells.
struct NhClosedSurfState {
  double adValue[kNhClosedSurfStateSize];
};

/// The per-thread record. Value-initialisation zeroes it; nhSetThreadPrivate
/// from null then gives the defaults.
struct NhThreadPrivate {
  double dCoincidentTol;
  double dUnderflowTol;
  double dFitTol;
  double dParamTol;
  double dKnotTol;
  double dPoleTol;
  double dSeamTol;
  double dOne;   // weight 1 handed out by address; set to 1.0 right before use
  double dZero;  // z = 0 handed out by address; set to 0.0 right before use
  int32_t iNextCallFlag;
  double adLastAccuracy[2];
  NhModifyCallBack pfnModifyCallBack;
  NhRevSegment zRevSegment;
  NhCirSegment zCirSegment;
  NhThreadLocalBuffer zCurveBuffer;
  NhThreadLocalBuffer zSurfBuffer;
  ErRecord zErrorRecord;
  int32_t iSamplingDensity;
  int32_t iProblemSurfCounter;
  NhSurfPrjSetting zSurfPrj;
  int32_t iCurvePrjMode;
  int32_t iCptPassFlag;
  NhParamCurveState zParamCurveState;
  NhRecoverState zRecoverState;
  NhClosedSurfState zClosedSurfState;
  int32_t zUvCurveSetting[kNhUvCurveSettingSize];
  UvCurveThreadState zUvCurveState;
  UvSurfCondition zUvSurfCondition;
  UvPointSetState zUvPointSetState;
  int32_t iRecalcSelfInt;  // not 0: the UV-curve builder recomputes points on self-intersecting surfaces
  int32_t iEdgeEndReprojection;  // not 0: boundary parameter ranges re-project the curve ends locally
  int32_t iParamRangeFlag;
  int32_t iOwnerThreadId;  // creator of the shared record of the single-thread storage; else -1
};

// Record access. None takes a lock. The accessors return null only when the
// calling thread has no record (no storage installed, or its allocation failed).

/// The calling thread's record, created with the defaults at its first access.
NhThreadPrivate* nhGetThreadPrivateStorage();
/// The same record; the entry of the tolerance getters and setters.
NhThreadPrivate* nhGetThreadPrivateBlock();

NhModifyCallBack* nhRefModifyCallBack();
ErRecord* erGetRecord();
NhThreadLocalBuffer* nhGetCurveThreadLocalBuffer();
NhThreadLocalBuffer* nhGetSurfThreadLocalBuffer();
NhRevSegment* nhRefRevSegment();
NhCirSegment* nhRefCirSegment();
int32_t* nhRefSamplingDensity();
int32_t* nhRefProblemSurfCounter();
NhSurfPrjSetting* nhRefSurfPrjSetting();
int32_t* nhRefCurvePrjMode();
int32_t* nhRefCptPassFlag();
NhParamCurveState* nhRefParamCurveState();
NhRecoverState* nhRefRecoverState();
NhClosedSurfState* nhRefClosedSurfState();
int32_t* nhRefUvCurveSetting();  // kNhUvCurveSettingSize values
UvCurveThreadState* nhRefUvCurveThreadState();
UvSurfCondition* nhRefUvSurfCondition();
UvPointSetState* nhRefUvPointSetState();
int32_t* nhRefRecalcSelfInt();
int32_t* nhRefEdgeEndReprojection();
int32_t* nhRefParamRangeFlag();
int32_t* nhRefOwnerThreadId();

// Whole-record operations.

/// Makes pzDst a copy of pzSrc, or its defaults when pzSrc is null; the error
/// record only when bWithErrorRecord is not 0; the work buffers never. Null
/// pzDst or pzDst == pzSrc: nothing.
void nhCopyThreadPrivate(const NhThreadPrivate* pzSrc, int32_t bWithErrorRecord,
                         NhThreadPrivate* pzDst);
/// nhCopyThreadPrivate with the error record.
void nhSetThreadPrivate(const NhThreadPrivate* pzSrc, NhThreadPrivate* pzDst);
/// nhCopyThreadPrivate without the error record: pzDst keeps its error stack.
void nhSetThreadPrivateSettings(const NhThreadPrivate* pzSrc, NhThreadPrivate* pzDst);
/// A new record set from pzSrc (defaults when null) with empty buffers; null when
/// out of memory. Free it with nhFreeThreadPrivate.
NhThreadPrivate* nhDupThreadPrivate(const NhThreadPrivate* pzSrc);
/// Frees the record's buffers and the record and clears *ppzRecord; null does nothing.
void nhFreeThreadPrivate(NhThreadPrivate** ppzRecord);
/// Frees the memory of both buffers and empties them; null does nothing.
void nhFreeThreadLocalBuffers(NhThreadPrivate* pzRecord);

// Thread-local work buffers.

/// At least nBytes of the buffer, marked in use; the buffer grows to nBytes but
/// at least 2048 and never shrinks. Null for 0 bytes (buffer stays free), a null
/// buffer, a buffer in use or a failed growth (the last three push an entry).
void* nhAllocThreadLocalBufferMemory(NhThreadLocalBuffer* pzBuffer, std::uint64_t nBytes);
/// Gives the memory back to the buffer and clears *ppMemory; the memory stays
/// with the buffer. Any null argument: nothing.
void nhFreeThreadLocalBufferMemory(NhThreadLocalBuffer* pzBuffer, void** ppMemory);

// Threads.

/// Not 0 when every thread has a record of its own, so parallel loops may run.
int32_t nhIsMultiThreadingAvailable();
/// 1 when the calling thread created the shared record of the single-thread
/// storage; 0 otherwise, so always 0 when every thread has its own record.
int32_t nhIsOwnerThread();

/// Calls the calling thread's modification callback, if set, with pzTracker;
/// the calls of all threads are serialised.
void nhCallModifyCallBack(NH_MODIFY_TRACKER* pzTracker);
/// Installs the calling thread's modification callback (null disables the
/// calls) and returns the previous one; null, changing nothing, when the thread
/// has no record.
NhModifyCallBack nhSetModifyCallBack(NhModifyCallBack pfnCallBack);
/// 1 when the calling thread's callback is not null (the default empty one
/// counts), else 0.
int32_t nhIsModifyCallBackSet();
