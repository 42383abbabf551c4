// Collecting every assembly instance of the model.
#include "zuk_access/ax_GetAllAsmInst.h"

#include "zuk_access/AxElementWorkTable.h"
#include "zuk_access/AxInstanceArray.h"
#include "zuk_access/ax_ElementNeighbour.h"
#include "zuk_access/ax_GetAssemblyData.h"
#include "zuk_access/ax_GetModel.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ax_GetAllAsmInst_cpp {
constexpr const char* kSrc = "src/zuk_access/ax_GetAllAsmInst";
constexpr int kModelAssemblyList = 35;
// Error mode of the walk: the first failing collector ends it with its result.
constexpr int kStopAtFirstFailure = 1;

int Fail(const char* acName, int iCode, const char* acMessage, int iLine) {
  ax_ReportError(acName, iCode, acMessage, kSrc, iLine);
  return iCode;
}

int AppendAll(const zuk::AxInstanceArray& zInstances, zuk::AxElementWorkTable* pzTable, const char* acName) {
  if (pzTable->Reserve(pzTable->GetCount() + zInstances.nCount, acName, kSrc) != 0) return 1;
  for (int i = 0; i < zInstances.nCount; ++i) pzTable->Append(zInstances.apInstance[i]);
  return 0;
}

int st_CollectTopInstances(_AX_ASSEMBLY* pzAssembly, zuk::AxElementWorkTable* pzTable) {
  constexpr const char* kName = "st_CollectTopInstances";
  zuk::AxInstanceArray zPlacing;
  if (ax_GetAssemblyTransformedInstance(pzAssembly, &zPlacing.nCount, &zPlacing.apInstance) != 0)
    return Fail(kName, 1, "ax_GetAssemblyInstance", __LINE__);
  if (AppendAll(zPlacing, pzTable, "st_ReallocInstTable") != 0) return Fail(kName, 2, "st_ReallocInstTable", __LINE__);
  return 0;
}

int st_CollectChildInstances(_AX_ASSEMBLY* pzAssembly, zuk::AxElementWorkTable* pzTable) {
  constexpr const char* kName = "st_CollectChildInstances";
  zuk::AxInstanceArray zChildren;
  if (ax_GetAssemblyChildInstance(pzAssembly, &zChildren.nCount, &zChildren.apInstance) != 0)
    return Fail(kName, 1, "ax_GetAssemblyChild", __LINE__);
  if (AppendAll(zChildren, pzTable, "st_ReallocInstTable") != 0) return Fail(kName, 2, "st_ReallocInstTable", __LINE__);
  for (int i = 0; i < zChildren.nCount; ++i) {
    _AX_ASSEMBLY* pzChild = nullptr;
    if (zChildren.GetPlacedAssembly(i, &pzChild) != 0) return Fail(kName, 3, "ax_GetContent", __LINE__);
    if (pzChild == nullptr) continue;
    if (st_CollectChildInstances(pzChild, pzTable) != 0)
      return Fail(kName, 4, "st_CollectChildInstances", __LINE__);
  }
  return 0;
}

int st_CollectAssemblyInstance(void* pElement, void* pUserData) {
  constexpr const char* kName = "st_CollectAssemblyInstance";
  auto* const pzAssembly = static_cast<_AX_ASSEMBLY*>(pElement);
  auto* const pzTable = static_cast<zuk::AxElementWorkTable*>(pUserData);
  if (st_CollectTopInstances(pzAssembly, pzTable) != 0) return Fail(kName, 1, "st_CollectTopInstances", __LINE__);
  if (st_CollectChildInstances(pzAssembly, pzTable) != 0) return Fail(kName, 2, "st_CollectChildInstances", __LINE__);
  return 0;
}
}  // namespace ax_GetAllAsmInst_cpp

int ax_GetAllAsmInst(int* pnInstance, _AX_INSTANCE*** papInstance) {
  using namespace ax_GetAllAsmInst_cpp;
  constexpr const char* kName = "ax_GetAllAsmInst";
  if (pnInstance == nullptr) return Fail(kName, 1, "NULL Pointer", __LINE__);
  zuk::AxElementWorkTable zTable;
  if (zTable.Allocate() != 0) return Fail(kName, 2, "ax_calloc", __LINE__);
  if (ax_DoForAllWithData(ax_GetModel(), kModelAssemblyList, &st_CollectAssemblyInstance, kStopAtFirstFailure, &zTable) != 0)
    return Fail(kName, 3, "ax_DoForAllWithData", __LINE__);
  if (zTable.AvoidDuplicate("st_AvoidDuplicateTable", kSrc) != 0)
    return Fail(kName, 4, "st_AvoidDuplicateTable", __LINE__);
  *pnInstance = zTable.GetCount();
  if (papInstance != nullptr) *papInstance = reinterpret_cast<_AX_INSTANCE**>(zTable.Release());
  return 0;
}
