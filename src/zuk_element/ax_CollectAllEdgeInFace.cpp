// Ordered distinct edges of faces.
#include "zuk_element/ax_CollectAllEdgeInFace.h"

#include <map>
#include <vector>

#include "kfc_utility/KxuException.h"
#include "zuk_access/ax_GetUvcTopology.h"
#include "zuk_list/ax_GetAllElement.h"
#include "zuk_support/KutAutoPtr.h"
#include "zuk_utility/ax_calloc.h"
#include "zuk_utility/ax_free.h"

namespace ax_CollectAllEdgeInFace_cpp {
constexpr const char* kSrc = "src/zuk_element/ax_CollectAllEdgeInFace";
constexpr int kFaceLoopList = 4;
constexpr int kLoopUvcList = 3;

/// Edges in order of first use with their use counts.
struct EdgeTable {
  std::map<_AX_EDGE*, int32_t> mapCount;
  std::vector<_AX_EDGE*> vecOrder;

  void Add(_AX_EDGE* pzEdge) {
    const auto [it, bNew] = mapCount.try_emplace(pzEdge, 0);
    ++it->second;
    if (bNew) vecOrder.push_back(pzEdge);
  }
};

/// The members of an owner's list; throws naming acCall when it cannot be read.
std::vector<void*> st_Members(void* pOwner, int iListType, const char* acCall) {
  int n = 0;
  KutAutoPtr<void*> zMembers;
  if (ax_GetAllElement(pOwner, iListType, &n, &zMembers.Ref()) != 0)
    throw kfc::KxuRuntimeErrorWithMsg(acCall, kSrc, __LINE__);
  return std::vector<void*>(zMembers.Get(), zMembers.Get() + n);
}

void st_AddFace(_AX_FACE* pzFace, EdgeTable* pzTable) {
  for (void* pLoop : st_Members(pzFace, kFaceLoopList, "ax_GetFaceAllLoop")) {
    for (void* pUvc : st_Members(pLoop, kLoopUvcList, "ax_GetLoopAllUVc")) {
      _AX_EDGE* pzEdge = nullptr;
      if (ax_GetUvcEdge(static_cast<_AX_UVCRV*>(pUvc), &pzEdge) != 0)
        throw kfc::KxuRuntimeErrorWithMsg("ax_GetUvcEdge", kSrc, __LINE__);
      pzTable->Add(pzEdge);
    }
  }
}
}  // namespace ax_CollectAllEdgeInFace_cpp

int ax_CollectAllEdgeInFacesWithCounter(int32_t nFace, _AX_FACE* const* apzFace, int32_t* pnEdge,
                                        _AX_EDGE*** papzEdge, int32_t** papnCount) {
  using namespace ax_CollectAllEdgeInFace_cpp;
  constexpr const char* kName = "ax_CollectAllEdgeInFacesWithCounter";
  try {
    if (nFace < 0 || (nFace > 0 && apzFace == nullptr))
      throw kfc::KxuRuntimeError("nFace == 0 || apzFace != 0", kSrc, __LINE__);
    EdgeTable zTable;
    for (int32_t i = 0; i < nFace; ++i) st_AddFace(apzFace[i], &zTable);
    const int32_t nEdge = static_cast<int32_t>(zTable.vecOrder.size());
    // Both arrays are made before either is handed out, so that a failed
    // allocation hands out nothing.
    KutAutoPtr<_AX_EDGE*> zEdges(papzEdge != nullptr ? nEdge : 0);
    KutAutoPtr<int32_t> zCounts(papnCount != nullptr ? nEdge : 0);
    for (int32_t k = 0; k < nEdge; ++k) {
      if (zEdges.Get() != nullptr) zEdges[k] = zTable.vecOrder[k];
      if (zCounts.Get() != nullptr) zCounts[k] = zTable.mapCount[zTable.vecOrder[k]];
    }
    if (pnEdge != nullptr) *pnEdge = nEdge;
    if (papzEdge != nullptr) *papzEdge = zEdges.Release();
    if (papnCount != nullptr) *papnCount = zCounts.Release();
    return 0;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}

int ax_CollectAllEdgeInFace(_AX_FACE* pzFace, int32_t* pnEdge, _AX_EDGE*** papzEdge) {
  _AX_FACE* const apzFace[1] = {pzFace};
  return ax_CollectAllEdgeInFacesWithCounter(1, apzFace, pnEdge, papzEdge, nullptr);
}
