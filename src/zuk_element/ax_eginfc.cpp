// The index-based description of a face: loops and signed edge ids.
#include "zuk_element/ax_eginfc.h"

#include <cstdint>
#include <vector>

#include "kfc_utility/KxuException.h"
#include "zuk_access/ax_ElementNeighbour.h"
#include "zuk_access/ax_GetUvcTopology.h"
#include "zuk_list/ax_getidx.h"
#include "zuk_utility/ax_ErrorUtil.h"
#include "zuk_utility/ax_calloc.h"
#include "zuk_utility/ax_free.h"

namespace ax_eginfc_cpp {
constexpr const char* kSrc = "src/zuk_element/ax_eginfc";
constexpr const char* kName = "ax_eginfc2";
constexpr int kFaceLoopList = 4;
constexpr int kLoopUvcList = 3;
constexpr int kMemoryStatus = 5001;

/// The pointer value that callers pass for "not wanted", as null.
bool st_Wanted(int32_t** pai) { return pai != nullptr && pai != reinterpret_cast<int32_t**>(~std::uintptr_t{0}); }

/// The members of an owner's ring in order: from the first round to it again.
int st_Ring(void* pOwner, int iListType, std::vector<void*>* pvec) {
  void* pFirst = nullptr;
  int iStatus = ax_GetFirstElement(pOwner, iListType, &pFirst);
  if (iStatus != 0) return iStatus;
  for (void* p = pFirst; p != nullptr;) {
    pvec->push_back(p);
    iStatus = ax_GetNextElement(p, iListType, &p);
    if (iStatus != 0) return iStatus;
    if (p == pFirst) break;
  }
  return 0;
}

/// An allocated array, freed unless handed over.
struct IdArray {
  int32_t* ai = nullptr;
  IdArray() = default;
  IdArray(const IdArray&) = delete;
  IdArray& operator=(const IdArray&) = delete;
  ~IdArray() { ax_free(&ai); }
  void HandTo(int32_t** pai) {
    if (!st_Wanted(pai)) return;
    *pai = ai;
    ai = nullptr;
  }
};
}  // namespace ax_eginfc_cpp

int ax_eginfc2(_AX_FACE* pzFace, int32_t* pnLoop, int32_t** paiUvcCount, int32_t** paiEdgeId) {
  using namespace ax_eginfc_cpp;
  try {
    if (pzFace == nullptr) throw kfc::KxuRuntimeError("pzFace != 0", kSrc, __LINE__);
    if (pnLoop == nullptr) throw kfc::KxuRuntimeError("pnLoop != 0", kSrc, __LINE__);
    std::vector<void*> vecLoop;
    int iStatus = st_Ring(pzFace, kFaceLoopList, &vecLoop);
    if (iStatus != 0) {
      ax_ReportError(kName, iStatus, "ax_GetLoopNextInFace", kSrc, __LINE__);
      return iStatus;
    }
    std::vector<std::vector<void*>> vecUvcs(vecLoop.size());
    std::size_t nUvc = 0;
    for (std::size_t i = 0; i < vecLoop.size(); ++i) {
      iStatus = st_Ring(vecLoop[i], kLoopUvcList, &vecUvcs[i]);
      if (iStatus != 0) {
        ax_ReportError(kName, iStatus, "error count edge", kSrc, __LINE__);
        return iStatus;
      }
      nUvc += vecUvcs[i].size();
    }
    IdArray zCounts;
    IdArray zIds;
    if (ax_calloc(vecLoop.size(), sizeof(int32_t), &zCounts.ai) != 0 ||
        ax_calloc(nUvc, sizeof(int32_t), &zIds.ai) != 0) {
      ax_ReportError(kName, kMemoryStatus, "memory allocation", kSrc, __LINE__);
      return kMemoryStatus;
    }
    std::size_t k = 0;
    for (std::size_t i = 0; i < vecLoop.size(); ++i) {
      zCounts.ai[i] = static_cast<int32_t>(vecUvcs[i].size());
      for (void* pUvc : vecUvcs[i]) {
        auto* const pzUvc = static_cast<_AX_UVCRV*>(pUvc);
        _AX_EDGE* pzEdge = nullptr;
        iStatus = ax_GetUvcEdge(pzUvc, &pzEdge);
        if (iStatus != 0) {
          ax_ReportError(kName, iStatus, "ax_GetUvcEdge", kSrc, __LINE__);
          return iStatus;
        }
        int iId = -1;
        iStatus = ax_getidx(pzEdge, &iId);
        if (iStatus != 0) {
          ax_ReportError(kName, iStatus, "ax_getidx", kSrc, __LINE__);
          return iStatus;
        }
        int iDirection = 0;
        iStatus = ax_GetUvcDirectionFlag(pzUvc, &iDirection);
        if (iStatus != 0) {
          ax_ReportError(kName, iStatus, "ax_GetUvcDirectionFlag", kSrc, __LINE__);
          return iStatus;
        }
        zIds.ai[k++] = iDirection != 0 ? iId * iDirection : iId;
      }
    }
    *pnLoop = static_cast<int32_t>(vecLoop.size());
    zCounts.HandTo(paiUvcCount);
    zIds.HandTo(paiEdgeId);
    return 0;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}
