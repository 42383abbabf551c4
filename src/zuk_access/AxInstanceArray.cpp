// Instance arrays handed over by the accessors.
#include "zuk_access/AxInstanceArray.h"

#include "zuk_access/ax_GetInstanceData.h"
#include "zuk_utility/ax_free.h"

namespace zuk {

AxInstanceArray::~AxInstanceArray() { ax_free(&apInstance); }

int AxInstanceArray::GetPlacedAssembly(int i, _AX_ASSEMBLY** ppzAssembly) const {
  *ppzAssembly = nullptr;
  char eType = 0;
  void* pContent = nullptr;
  const int iStatus = ax_GetInstanceContent(apInstance[i], &eType, &pContent);
  if (iStatus > 0) return iStatus;
  // Below 0: the instance places nothing, which is no failure here.
  if (iStatus == 0 && eType == static_cast<char>(AX_ASSEMBLY_TYPE))
    *ppzAssembly = static_cast<_AX_ASSEMBLY*>(pContent);
  return 0;
}

}  // namespace zuk
