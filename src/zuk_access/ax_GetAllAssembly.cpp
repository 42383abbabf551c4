// Collecting every assembly of the model, or below one assembly.
#include "zuk_access/ax_GetAllAssembly.h"

#include <vector>

#include "zuk_access/AxElementWorkTable.h"
#include "zuk_access/AxInstanceArray.h"
#include "zuk_access/ax_ElementNeighbour.h"
#include "zuk_access/ax_GetAssemblyData.h"
#include "zuk_access/ax_GetModel.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ax_GetAllAssembly_cpp {
constexpr const char* kSrc = "src/zuk_access/ax_GetAllAssembly";
constexpr int kModelAssemblyList = 35;
// Error mode of the walk: the first failing collector ends it with its result.
constexpr int kStopAtFirstFailure = 1;

int Fail(const char* acName, int iCode, const char* acMessage, int iLine) {
  ax_ReportError(acName, iCode, acMessage, kSrc, iLine);
  return iCode;
}

// Appends A, then its child assemblies, then depth-first each child's subtree.
int st_CollectAssemblyInstance(_AX_ASSEMBLY* pzAssembly, zuk::AxElementWorkTable* pzTable) {
  constexpr const char* kName = "st_CollectAssemblyInstance";
  zuk::AxInstanceArray zChildren;
  if (ax_GetAssemblyChildInstance(pzAssembly, &zChildren.nCount, &zChildren.apInstance) != 0)
    return Fail(kName, 1, "ax_GetAssemblyChildInstance", __LINE__);
  if (pzTable->Reserve(pzTable->GetCount() + zChildren.nCount + 1, "st_ReallocAssmTable", kSrc) != 0)
    return Fail(kName, 2, "st_ReallocAssmTable", __LINE__);
  pzTable->Append(pzAssembly);
  std::vector<_AX_ASSEMBLY*> vecChildAssembly;
  for (int i = 0; i < zChildren.nCount; ++i) {
    _AX_ASSEMBLY* pzChild = nullptr;
    if (zChildren.GetPlacedAssembly(i, &pzChild) != 0) return Fail(kName, 3, "ax_GetContent", __LINE__);
    if (pzChild == nullptr) continue;
    pzTable->Append(pzChild);
    vecChildAssembly.push_back(pzChild);
  }
  for (_AX_ASSEMBLY* const pzChild : vecChildAssembly)
    if (st_CollectAssemblyInstance(pzChild, pzTable) != 0) return Fail(kName, 5, "st_CollectAssembly", __LINE__);
  return 0;
}

int st_CollectTop(void* pElement, void* pUserData) {
  return st_CollectAssemblyInstance(static_cast<_AX_ASSEMBLY*>(pElement), static_cast<zuk::AxElementWorkTable*>(pUserData));
}

void HandOver(zuk::AxElementWorkTable* pzTable, int* pnAssembly, _AX_ASSEMBLY*** papAssembly) {
  *pnAssembly = pzTable->GetCount();
  if (papAssembly != nullptr) *papAssembly = reinterpret_cast<_AX_ASSEMBLY**>(pzTable->Release());
}
}  // namespace ax_GetAllAssembly_cpp

int ax_GetAllAssembly(int* pnAssembly, _AX_ASSEMBLY*** papAssembly) {
  using namespace ax_GetAllAssembly_cpp;
  constexpr const char* kName = "ax_GetAllAssembly";
  if (pnAssembly == nullptr) return Fail(kName, 1, "NULL Pointer", __LINE__);
  *pnAssembly = 0;
  zuk::AxElementWorkTable zTable;
  if (zTable.Allocate() != 0) return Fail(kName, 2, "ax_calloc", __LINE__);
  if (ax_DoForAllWithData(ax_GetModel(), kModelAssemblyList, &st_CollectTop, kStopAtFirstFailure, &zTable) != 0)
    return Fail(kName, 3, "ax_DoForAllWithData", __LINE__);
  if (zTable.AvoidDuplicate("st_AvoidDuplicateTable", kSrc) != 0)
    return Fail(kName, 4, "st_AvoidDuplicateTable", __LINE__);
  HandOver(&zTable, pnAssembly, papAssembly);
  return 0;
}

int ax_GetAllDescendantAssembly(_AX_ASSEMBLY* pzAssembly, int* pnAssembly, _AX_ASSEMBLY*** papAssembly) {
  using namespace ax_GetAllAssembly_cpp;
  constexpr const char* kName = "ax_GetAllDescendantAssembly";
  if (pnAssembly == nullptr) return Fail(kName, 1, "invalid pointer", __LINE__);
  *pnAssembly = 0;
  zuk::AxElementWorkTable zTable;
  if (zTable.Allocate() != 0) return Fail(kName, 2, "ax_calloc", __LINE__);
  zuk::AxInstanceArray zChildren;
  if (ax_GetAssemblyChildInstance(pzAssembly, &zChildren.nCount, &zChildren.apInstance) != 0)
    return Fail(kName, 3, "ax_GetAssemblyChildInstance", __LINE__);
  for (int i = 0; i < zChildren.nCount; ++i) {
    _AX_ASSEMBLY* pzChild = nullptr;
    if (zChildren.GetPlacedAssembly(i, &pzChild) != 0) return Fail(kName, 4, "ax_GetContent", __LINE__);
    if (pzChild == nullptr) continue;
    if (st_CollectAssemblyInstance(pzChild, &zTable) != 0)
      return Fail(kName, 5, "st_CollectAssembly", __LINE__);
  }
  if (zTable.AvoidDuplicate("st_AvoidDuplicateTable", kSrc) != 0)
    return Fail(kName, 6, "st_AvoidDuplicateTable", __LINE__);
  HandOver(&zTable, pnAssembly, papAssembly);
  return 0;
}
