// Collectors of a body's isolated elements.
#include "zuk_access/ax_GetAllIsoElm.h"

#include <memory>

#include "kfc_model/KxmBrepEdge.h"
#include "kfc_model/KxmBrepFace.h"
#include "kfc_model/KxmBrepTSurface.h"
#include "kfc_model/KxmBrepVertex.h"
#include "zuk_access/ax_GetShellData.h"
#include "zuk_list/ax_GetAllElement.h"
#include "zuk_utility/ax_ErrorUtil.h"
#include "zuk_utility/ax_calloc.h"
#include "zuk_utility/ax_free.h"

namespace ax_GetAllIsoElm_cpp {
constexpr const char* kSrc = "src/zuk_access/ax_GetAllIsoElm";
constexpr int kVertexList = 8, kEdgeList = 9, kTSurList = 10, kFaceList = 12, kShellList = 13;

int Fail(const char* acName, int iCode, const char* acMessage, int iLine) {
  ax_ReportError(acName, iCode, acMessage, kSrc, iLine);
  return iCode;
}

// 1 isolated, 0 not, -1 the test cannot be made (reported by the caller's code 4).
using IsolatedTest = int (*)(void* pElement);

template <class T, bool (T::*pfIsIsolated)() const>
int st_IsIsolatedObject(void* pElement) {
  const auto* pzHeader = static_cast<const kfc::KxmObjectHeader*>(pElement);
  const kfc::KxmObject* const pzObject = pzHeader->GetObject();
  if (pzObject == nullptr || !pzObject->IsKindOf(T::StaticRuntimeClass())) return -1;
  return (static_cast<const T*>(pzObject)->*pfIsIsolated)() ? 1 : 0;
}

int st_IsIsolatedShell(void* pElement) {
  _AX_VOLUME* pzVolume = nullptr;
  if (ax_GetShellVolume(static_cast<_AX_SHELL*>(pElement), &pzVolume) != 0) return -1;
  return pzVolume == nullptr ? 1 : 0;
}

struct AxFreeArray {
  void operator()(void** ap) const { ax_free(&ap); }
};
using AxArray = std::unique_ptr<void*, AxFreeArray>;

// Candidates of the body's list, those the test keeps, in list order.
int st_Collect(const char* acName, _AX_BODY* pzBody, int iList, IsolatedTest pfTest, const char* acTestFailure,
               int* pnElement, void*** papElement) {
  if (pnElement == nullptr) return Fail(acName, 1, "NULL Pointer", __LINE__);
  int nCandidate = 0;
  void** apRaw = nullptr;
  if (ax_GetAllElement(pzBody, iList, &nCandidate, &apRaw) != 0) return Fail(acName, 2, "ax_GetAllElement", __LINE__);
  const AxArray pzCandidates(apRaw);
  void** apKeptRaw = nullptr;
  if (nCandidate > 0 && ax_calloc(static_cast<std::size_t>(nCandidate), sizeof(void*), &apKeptRaw) != 0)
    return Fail(acName, 3, "ax_calloc", __LINE__);
  AxArray pzKept(apKeptRaw);
  int nKept = 0;
  for (int i = 0; i < nCandidate; ++i) {
    const int iIsolated = pfTest(apRaw[i]);
    if (iIsolated < 0) {
      if (acTestFailure != nullptr) Fail(acName, 4, acTestFailure, __LINE__);
      return 4;
    }
    if (iIsolated == 1) apKeptRaw[nKept++] = apRaw[i];
  }
  *pnElement = nKept;
  if (papElement != nullptr) *papElement = nKept > 0 ? pzKept.release() : nullptr;
  return 0;
}
}  // namespace ax_GetAllIsoElm_cpp

int ax_GetAllIsoShell(_AX_BODY* pzBody, int* pnElement, void*** papElement) {
  using namespace ax_GetAllIsoElm_cpp;
  return st_Collect("ax_GetAllIsoShell", pzBody, kShellList, &st_IsIsolatedShell, "ax_GetShellVolume", pnElement,
                    papElement);
}

int ax_GetAllIsoFace(_AX_BODY* pzBody, int* pnElement, void*** papElement) {
  using namespace ax_GetAllIsoElm_cpp;
  return st_Collect("ax_GetAllIsoFace", pzBody, kFaceList,
                    &st_IsIsolatedObject<kfc::KxmBrepFace, &kfc::KxmBrepFace::IsIsolatedFace>, nullptr, pnElement,
                    papElement);
}

int ax_GetAllIsoSurf(_AX_BODY* pzBody, int* pnElement, void*** papElement) {
  using namespace ax_GetAllIsoElm_cpp;
  return st_Collect("ax_GetAllIsoSurf", pzBody, kTSurList,
                    &st_IsIsolatedObject<kfc::KxmBrepTSurface, &kfc::KxmBrepTSurface::IsIsolatedTSurface>, nullptr,
                    pnElement, papElement);
}

int ax_GetAllIsoEdge(_AX_BODY* pzBody, int* pnElement, void*** papElement) {
  using namespace ax_GetAllIsoElm_cpp;
  return st_Collect("ax_GetAllIsoEdge", pzBody, kEdgeList,
                    &st_IsIsolatedObject<kfc::KxmBrepEdge, &kfc::KxmBrepEdge::IsIsolatedEdge>, nullptr, pnElement,
                    papElement);
}

int ax_GetAllIsoVertex(_AX_BODY* pzBody, int* pnElement, void*** papElement) {
  using namespace ax_GetAllIsoElm_cpp;
  return st_Collect("ax_GetAllIsoVertex", pzBody, kVertexList,
                    &st_IsIsolatedObject<kfc::KxmBrepVertex, &kfc::KxmBrepVertex::IsIsolatedVertex>, nullptr,
                    pnElement, papElement);
}
