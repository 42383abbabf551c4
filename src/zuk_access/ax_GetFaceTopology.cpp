// Topology getters of loops, faces and TSurs.
#include "zuk_access/ax_GetFaceTopology.h"

#include <cstddef>
#include <utility>

#include "kfc_model/KxmBrepFace.h"
#include "kfc_model/KxmBrepLoop.h"
#include "kfc_model/KxmBrepSurface.h"
#include "kfc_model/KxmBrepTSurface.h"
#include "kfc_utility/KxuException.h"
#include "zuk_access/ax_BrepHandle.h"
#include "zuk_access/ax_GetShellData.h"
#include "zuk_access/ax_GetTFaceData.h"
#include "zuk_access/ax_ListNavigation.h"
#include "zuk_list/ax_GetAllElement.h"
#include "zuk_utility/ax_ErrorUtil.h"
#include "zuk_utility/ax_calloc.h"
#include "zuk_utility/ax_free.h"

namespace ax_GetFaceTopology_cpp {
constexpr const char* kSrc = "src/zuk_access/ax_GetFaceTopology";
constexpr const char* kNullPointer = "NULL pointer";
constexpr int kFaceTFaceList = 5;
constexpr int kOuterLoop = 0;
constexpr int kInnerLoop = 1;
constexpr int kVertexLoop = 2;

using ax_BrepHandle_h::st_BrepElementOf;
using ax_BrepHandle_h::st_HandleOf;

// A block from ax_calloc that goes back to ax_free unless handed over.
template <class T>
struct KernelArray {
  T* p = nullptr;
  ~KernelArray() { ax_free(&p); }
  T* Release() { return std::exchange(p, nullptr); }
};

// Step 5 (and 6 for volumes) of the related-element getters: the shell, or
// the shell's volume, of one face use. Returns 0 or the failing step's code
// after reporting it with the callee's code.
int st_RelatedOfTFace(const char* acName, _AX_TFACE* pzTFace, bool bVolume, kfc::KxmObjectHeader** ppzResult) {
  _AX_SHELL* pzShell = nullptr;
  const int iShell = ax_GetTFaceShell(pzTFace, &pzShell);
  if (iShell != 0) {
    ax_ReportError(acName, iShell, "ax_GetTFaceShell", kSrc, __LINE__);
    return 5;
  }
  if (!bVolume || pzShell == nullptr) {
    *ppzResult = bVolume ? nullptr : pzShell;
    return 0;
  }
  const int iVolume = ax_GetShellVolume(pzShell, ppzResult);
  if (iVolume != 0) {
    ax_ReportError(acName, iVolume, "ax_GetShellVolume", kSrc, __LINE__);
    return 6;
  }
  return 0;
}

// Fills an array with one related element per face use of the face; the
// array goes to *papResult only when asked for and all went well.
int st_FaceRelated(const char* acName, _AX_FACE* pzFace, bool bVolume, int* pnResult,
                   kfc::KxmObjectHeader*** papResult) {
  KernelArray<_AX_TFACE*> zTFaces;
  int nTFace = 0;
  const int iList = ax_GetAllElement(pzFace, kFaceTFaceList, &nTFace, reinterpret_cast<void***>(&zTFaces.p));
  if (iList != 0) {
    ax_ReportError(acName, iList, "ax_GetAllElement", kSrc, __LINE__);
    return 3;
  }
  *pnResult = nTFace;
  if (papResult == nullptr) return 0;
  KernelArray<kfc::KxmObjectHeader*> zResult;
  const int iAlloc = ax_calloc(static_cast<std::size_t>(nTFace), sizeof(kfc::KxmObjectHeader*), &zResult.p);
  if (iAlloc != 0) {
    ax_ReportError(acName, iAlloc, "ax_calloc", kSrc, __LINE__);
    *pnResult = 0;
    return 4;
  }
  for (int i = 0; i < nTFace; ++i) {
    const int iStep = st_RelatedOfTFace(acName, zTFaces.p[i], bVolume, &zResult.p[i]);
    if (iStep != 0) {
      *pnResult = 0;
      return iStep;
    }
  }
  *papResult = zResult.Release();
  return 0;
}
}  // namespace ax_GetFaceTopology_cpp

int ax_GetLoopFace(_AX_LOOP* pzLoop, _AX_FACE** ppzFace) {
  using namespace ax_GetFaceTopology_cpp;
  constexpr const char* kName = "ax_GetLoopFace";
  try {
    if (pzLoop == nullptr || ppzFace == nullptr) {
      ax_ReportError(kName, 1, kNullPointer, kSrc, __LINE__);
      return 1;
    }
    *ppzFace = st_HandleOf(st_BrepElementOf<kfc::KxmBrepLoop>(pzLoop, kSrc, __LINE__).GetFace());
    return 0;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}

int ax_GetLoopType(_AX_LOOP* pzLoop, int* piType) {
  using namespace ax_GetFaceTopology_cpp;
  constexpr const char* kName = "ax_GetLoopType";
  try {
    if (pzLoop == nullptr || piType == nullptr) throw kfc::KxuRuntimeErrorWithMsg(kNullPointer, kSrc, __LINE__);
    *piType = st_BrepElementOf<kfc::KxmBrepLoop>(pzLoop, kSrc, __LINE__).GetLoopType();
    return 0;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}

int ax_IsOuterLoop(_AX_LOOP* pzLoop, int* piOuter) {
  using namespace ax_GetFaceTopology_cpp;
  constexpr const char* kName = "ax_IsOuterLoop";
  if (piOuter == nullptr) {
    ax_ReportError(kName, 1, kNullPointer, kSrc, __LINE__);
    return 1;
  }
  int iType = 0;
  if (const int iStatus = ax_GetLoopType(pzLoop, &iType); iStatus != 0) {
    ax_ReportError(kName, iStatus, "ax_GetLoopType", kSrc, __LINE__);
    return 2;
  }
  *piOuter = iType == kOuterLoop ? 1 : 0;
  return 0;
}

int ax_GetFaceFirstOuterLoop(_AX_FACE* pzFace, _AX_LOOP** ppzLoop) {
  using namespace ax_GetFaceTopology_cpp;
  constexpr const char* kName = "ax_GetFaceFirstOuterLoop";
  if (ppzLoop == nullptr) {
    ax_ReportError(kName, 1, kNullPointer, kSrc, __LINE__);
    return 1;
  }
  *ppzLoop = nullptr;
  _AX_LOOP* pzFirst = nullptr;
  if (const int iStatus = ax_GetFaceFirstLoop(pzFace, &pzFirst); iStatus != 0) {
    ax_ReportError(kName, iStatus, "ax_GetFaceFirstLoop", kSrc, __LINE__);
    return 2;
  }
  if (pzFirst == nullptr) {
    ax_ReportError(kName, 3, "No loop", kSrc, __LINE__);
    return 3;
  }
  _AX_LOOP* pzInner = nullptr;
  _AX_LOOP* pzLoop = pzFirst;
  do {
    int iType = 0;
    if (const int iStatus = ax_GetLoopType(pzLoop, &iType); iStatus != 0) {
      ax_ReportError(kName, iStatus, "ax_GetLoopType", kSrc, __LINE__);
      return 11;
    }
    if (iType == kOuterLoop) {
      *ppzLoop = pzLoop;
      return 0;
    }
    if (iType == kInnerLoop) {
      if (pzInner == nullptr) pzInner = pzLoop;
    } else if (iType != kVertexLoop) {
      // An unclassified loop ends the search: an inner loop met before it
      // stands for the boundary, else the unclassified loop itself does.
      *ppzLoop = pzInner != nullptr ? pzInner : pzLoop;
      return 0;
    }
    _AX_LOOP* pzNext = nullptr;
    if (const int iStatus = ax_GetLoopNextInFace(pzLoop, &pzNext); iStatus != 0) {
      ax_ReportError(kName, iStatus, "ax_GetLoopNextInFace", kSrc, __LINE__);
      return 13;
    }
    pzLoop = pzNext;
    // A loop without a face has no successor; the ring is then walked as far as it goes.
  } while (pzLoop != nullptr && pzLoop != pzFirst);
  ax_ReportError(kName, 21, "No outer loop", kSrc, __LINE__);
  return 21;
}

int ax_GetFaceAllTFace(_AX_FACE* pzFace, int* pnTFace, _AX_TFACE*** papTFace) {
  using namespace ax_GetFaceTopology_cpp;
  constexpr const char* kName = "ax_GetFaceAllTFace";
  if (pzFace == nullptr || pnTFace == nullptr) {
    ax_ReportError(kName, 1, kNullPointer, kSrc, __LINE__);
    return 1;
  }
  if (ax_GetAllElement(pzFace, kFaceTFaceList, pnTFace, reinterpret_cast<void***>(papTFace)) != 0) {
    ax_ReportError(kName, 2, "ax_GetAllElement Error", kSrc, __LINE__);
    return 2;
  }
  return 0;
}

int ax_GetTSurSurface(_AX_TSUR* pzTSur, _AX_SURFACE** ppzSurface) {
  using namespace ax_GetFaceTopology_cpp;
  constexpr const char* kName = "ax_GetTSurSurface";
  try {
    if (pzTSur == nullptr || ppzSurface == nullptr) throw kfc::KxuRuntimeErrorWithMsg(kNullPointer, kSrc, __LINE__);
    *ppzSurface = st_HandleOf(st_BrepElementOf<kfc::KxmBrepTSurface>(pzTSur, kSrc, __LINE__).GetSurface());
    return 0;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}

int ax_GetFaceRelatedShell(_AX_FACE* pzFace, int* pnShell, _AX_SHELL*** papShell) {
  using namespace ax_GetFaceTopology_cpp;
  constexpr const char* kName = "ax_GetFaceRelatedShell";
  try {
    if (pzFace == nullptr || papShell == nullptr) {
      ax_ReportError(kName, 1, kNullPointer, kSrc, __LINE__);
      return 1;
    }
    *papShell = nullptr;
    if (pnShell == nullptr) {
      ax_ReportError(kName, 2, kNullPointer, kSrc, __LINE__);
      return 2;
    }
    *pnShell = 0;
    return st_FaceRelated(kName, pzFace, false, pnShell, papShell);
  }
  KXU_CATCH_STATUS(kName, kSrc)
}

int ax_GetFaceRelatedVolume(_AX_FACE* pzFace, int* pnVolume, _AX_VOLUME*** papVolume) {
  using namespace ax_GetFaceTopology_cpp;
  constexpr const char* kName = "ax_GetFaceRelatedVolume";
  try {
    if (pzFace == nullptr) {
      ax_ReportError(kName, 1, kNullPointer, kSrc, __LINE__);
      return 1;
    }
    if (pnVolume == nullptr) {
      ax_ReportError(kName, 2, kNullPointer, kSrc, __LINE__);
      return 2;
    }
    return st_FaceRelated(kName, pzFace, true, pnVolume, papVolume);
  }
  KXU_CATCH_STATUS(kName, kSrc)
}
