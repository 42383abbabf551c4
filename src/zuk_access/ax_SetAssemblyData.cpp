// Setters of the assembly record.
#include "zuk_access/ax_SetAssemblyData.h"

#include <atomic>
#include <cstdio>

#include "kfc_assembly/KxmAsmInst.h"
#include "kfc_model/KxmComponent.h"
#include "kfc_model/KxmOccurrence.h"
#include "kfc_model/KxmPropertyKey.h"
#include "kfc_utility/KxuException.h"
#include "zuk_access/ax_GetAssemblyData.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ax_SetAssemblyData_cpp {
constexpr const char* kSrc = "src/zuk_access/ax_SetAssemblyData";
constexpr const char* kNullPointer = "NULL pointer";

// Generated assembly names; one per process, apart from the body counter.
std::atomic<long> g_nAssemblyNameCounter{0};

int Fail(const char* acName, int iCode, const char* acMessage, int iLine) {
  ax_ReportError(acName, iCode, acMessage, kSrc, iLine);
  return iCode;
}

void Require(bool bCondition, const char* acCondition, int iLine) {
  if (!bCondition) throw kfc::KxuRuntimeError(acCondition, kSrc, iLine);
}
}  // namespace ax_SetAssemblyData_cpp

int ax_SetAssemblyKxmAssembly(_AX_ASSEMBLY* pzAssembly, const kfc::KxmSmartPtr<kfc::KxmAssembly>& pzKxmAssembly) {
  using namespace ax_SetAssemblyData_cpp;
  try {
    Require(pzAssembly != 0, "pzAssembly != 0", __LINE__);
    if (!(pzAssembly->pzKxmAssembly == pzKxmAssembly)) pzAssembly->pzKxmAssembly = pzKxmAssembly;
    return 0;
  }
  KXU_CATCH_STATUS("ax_SetAssemblyKxmAssembly", kSrc)
}

int ax_SetAssemblyYrf3Occurrence(_AX_ASSEMBLY* pzAssembly, const kfc::KxmSmartPtr<kfc::KxmOccurrence>& pzOccurrence) {
  using namespace ax_SetAssemblyData_cpp;
  try {
    Require(pzAssembly != 0, "pzAssembly != 0", __LINE__);
    Require(!pzAssembly->pzKxmAssembly.IsNull(), "!pzKxmAssembly.IsNull()", __LINE__);
    pzAssembly->pzKxmAssembly->SetPairOccurrence(pzOccurrence);
    return 0;
  }
  KXU_CATCH_STATUS("ax_SetAssemblyYrf3Occurrence", kSrc)
}

int ax_SetAssemblyName(_AX_ASSEMBLY* pzAssembly, const char* acName) {
  using namespace ax_SetAssemblyData_cpp;
  constexpr const char* kName = "ax_SetAssemblyName";
  if (pzAssembly == nullptr) return Fail(kName, 1, kNullPointer, __LINE__);
  try {
    Require(!pzAssembly->pzKxmAssembly.IsNull(), "!pzKxmAssembly.IsNull()", __LINE__);
    if (acName != nullptr) {
      pzAssembly->pzKxmAssembly->SetAssemblyName(acName);
      return 0;
    }
    char acGenerated[32];
    std::snprintf(acGenerated, sizeof(acGenerated), "Assm%ld", ++g_nAssemblyNameCounter);
    pzAssembly->pzKxmAssembly->SetAssemblyName(acGenerated);
    return 0;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}

int ax_SetAssemblyDummy(_AX_ASSEMBLY* pzAssembly, int iIndex, int iValue) {
  using namespace ax_SetAssemblyData_cpp;
  constexpr const char* kName = "ax_SetAssemblyDummy";
  try {
    if (pzAssembly == nullptr) return Fail(kName, 1, kNullPointer, __LINE__);
    if (static_cast<unsigned>(iIndex) > 1u) return Fail(kName, 2, "Index is out of range", __LINE__);
    kfc::KxmSmartPtr<kfc::KxmComponent> pzComponent;
    if (ax_GetAssemblyYrf3Component(pzAssembly, &pzComponent) != 0)
      throw kfc::KxuRuntimeErrorWithMsg("ax_GetAssemblyYrf3Component", kSrc, __LINE__);
    pzComponent->SetIntegerProperty(kfc::KfxJoinPropertyPathIndex("$Dummy", iIndex), iValue);
    return 0;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}
