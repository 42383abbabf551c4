// Setters of an assembly instance and its paired occurrence instance.
#include "zuk_access/ax_SetInstanceData.h"

#include <atomic>
#include <string>

#include "geometry_core/bf_Matrix.h"
#include "kfc_assembly/KxmAsmInst.h"
#include "kfc_model/KfxElementProperty.h"
#include "kfc_model/KxmMaterialColor.h"
#include "kfc_model/KxmOccInst.h"
#include "kfc_model/KxmPropertyKey.h"
#include "kfc_utility/KxuException.h"
#include "kfc_utility/KxuStandardCFuncs.h"
#include "zuk_list/ax_ConvertMaterialColor.h"
#include "zuk_access/ax_GetInstanceData.h"
#include "zuk_access/ax_SetInstanceMatrix44.h"
#include "zuk_access/ax_Yrf2ElementColor.h"
#include "zuk_list/ax_ConvertYrf2ColorIdToMaterialColor.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ax_SetInstanceData_cpp {
constexpr const char* kSrc = "src/zuk_access/ax_SetInstanceData";
constexpr const char* kNullPointer = "NULL pointer";
constexpr const char* kColorKey = "$Color";
constexpr const char* kXformKey = "$Xform";
constexpr const char* kDispKey[3] = {"$Layer", "$Display", "$Pick"};
constexpr int32_t kDispAbsent[3] = {0, 1, 1};
constexpr int kTransparencyKind = 3, kColorIdKind = 4;

// Unnamed instances are numbered from 1 across the process; several threads
// may create instances at once.
std::atomic<long> g_nUnnamedInstance{0};

int Fail(const char* acName, int iCode, const char* acMessage, int iLine) {
  ax_ReportError(acName, iCode, acMessage, kSrc, iLine);
  return iCode;
}

[[noreturn]] void Throw(const char* acMessage, int iLine) { throw kfc::KxuRuntimeErrorWithMsg(acMessage, kSrc, iLine); }

kfc::KxmAsmInst& AsmInstOf(const _AX_INSTANCE* pzInstance) {
  kfc::KxmAsmInst* const pzAsmInst = ax_GetInstanceKxmAsmInst(pzInstance);
  if (pzAsmInst == nullptr) throw kfc::KxuRuntimeError("pzAsmInst != NULL", kSrc, __LINE__);
  return *pzAsmInst;
}

// The pair, when the query works and there is one; *piStatus the query's status.
kfc::KxmSmartPtr<kfc::KxmOccInst> PairOf(const _AX_INSTANCE* pzInstance, int* piStatus) {
  kfc::KxmSmartPtr<kfc::KxmOccInst> pzOccInst;
  *piStatus = ax_GetInstanceYrf3OccInst(pzInstance, &pzOccInst);
  if (*piStatus != 0) return {};
  return pzOccInst;
}

kfc::KxmSmartPtr<kfc::KxmOccInst> OriginalOf(const kfc::KxmSmartPtr<kfc::KxmOccInst>& pzOccInst) {
  if (pzOccInst.IsNull()) return {};
  return pzOccInst->GetOriginalOccInst();
}
}  // namespace ax_SetInstanceData_cpp

int ax_SetInstanceName(_AX_INSTANCE* pzInstance, const char* acName) {
  using namespace ax_SetInstanceData_cpp;
  constexpr const char* kName = "ax_SetInstanceName";
  try {
    if (pzInstance == nullptr) throw kfc::KxuRuntimeError("pzInstance != 0", kSrc, __LINE__);
    if (acName != nullptr) {
      AsmInstOf(pzInstance).SetAsmInstName(acName);
      return 0;
    }
    char acGenerated[32] = {};
    kfx_sprintf(acGenerated, "Inst%ld", g_nUnnamedInstance.fetch_add(1, std::memory_order_relaxed) + 1);
    AsmInstOf(pzInstance).SetAsmInstName(acGenerated);
    return 0;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}

int ax_SetInstanceMatrix(_AX_INSTANCE* pzInstance, const double adMatrix[16]) {
  using namespace ax_SetInstanceData_cpp;
  constexpr const char* kName = "ax_SetInstanceMatrix";
  try {
    if (pzInstance == nullptr) return Fail(kName, 1, kNullPointer, __LINE__);
    if (adMatrix == nullptr) return Fail(kName, 2, kNullPointer, __LINE__);
    double adStored[16];
    std::copy(adMatrix, adMatrix + 16, adStored);
    std::swap(adStored[1], adStored[4]);
    std::swap(adStored[2], adStored[8]);
    std::swap(adStored[6], adStored[9]);
    int iStatus = 0;
    const kfc::KxmSmartPtr<kfc::KxmOccInst> pzOriginal = OriginalOf(PairOf(pzInstance, &iStatus));
    if (!pzOriginal.IsNull()) pzOriginal->SetTransformationProperty(kXformKey, adStored);
    AsmInstOf(pzInstance).SetTransformationProperty(kXformKey, adStored);
    return iStatus;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}

int ax_ScaleInstance(_AX_INSTANCE* pzInstance, double dFactor) {
  using namespace ax_SetInstanceData_cpp;
  constexpr const char* kName = "ax_ScaleInstance";
  try {
    if (pzInstance == nullptr) return Fail(kName, 1, kNullPointer, __LINE__);
    double adMatrix[16] = {};
    if (ax_GetInstanceMatrix44(pzInstance, adMatrix) != 0) return Fail(kName, 2, "ax_GetInstanceMatrix44", __LINE__);
    for (int iRow = 0; iRow < 3; ++iRow)
      for (int iColumn = 0; iColumn < 3; ++iColumn) adMatrix[4 * iRow + iColumn] *= dFactor;
    if (ax_SetInstanceMatrix44(pzInstance, adMatrix) != 0) return Fail(kName, 3, "ax_SetInstanceMatrix44", __LINE__);
    return 0;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}

int ax_SetInstanceDispAttr(_AX_INSTANCE* pzInstance, int32_t iKind, int32_t iValue) {
  using namespace ax_SetInstanceData_cpp;
  constexpr const char* kName = "ax_SetInstanceDispAttr";
  try {
    if (pzInstance == nullptr) return Fail(kName, 1, kNullPointer, __LINE__);
    if (static_cast<uint32_t>(iKind) > 7) return Fail(kName, 2, "Invalid index", __LINE__);
    if (!(iKind <= (4))) throw kfc::KxuRuntimeError("iIndex <= (4)", kSrc, __LINE__);
    kfc::KxmAsmInst& zAsmInst = AsmInstOf(pzInstance);
    int iStatus = 0;
    if (iKind < kTransparencyKind) {
      zAsmInst.SetIntegerProperty(kDispKey[iKind], iValue);
      const kfc::KxmSmartPtr<kfc::KxmOccInst> pzOriginal = OriginalOf(PairOf(pzInstance, &iStatus));
      if (!pzOriginal.IsNull()) pzOriginal->SetIntegerProperty(kDispKey[iKind], iValue);
      return iStatus;
    }
    // Colour id and transparency share "$Color": the other one is kept.
    int iOther = 0;
    if (ax_GetInstanceDispAttr(pzInstance, iKind == kTransparencyKind ? kColorIdKind : kTransparencyKind, &iOther) != 0)
      Throw("ax_GetInstanceDispAttr", __LINE__);
    const int32_t iColorId = iKind == kColorIdKind ? iValue : iOther;
    const int32_t iTransparency = iKind == kTransparencyKind ? iValue : iOther;
    if (ax_SetYrf2ColorIdAndTransparencyToKfcElement(kfc::KxmSmartPtr<kfc::KxmElement>(&zAsmInst), iColorId,
                                                     iTransparency) != 0)
      Throw("ax_SetYrf2ColorIdAndTransparencyToKfcElement", __LINE__);
    const kfc::KxmSmartPtr<kfc::KxmOccInst> pzOccInst = PairOf(pzInstance, &iStatus);
    if (!pzOccInst.IsNull() &&
        ax_SetYrf2ColorIdAndTransparencyToKfcElement(pzOccInst, iColorId, iTransparency) != 0)
      Throw("ax_SetYrf2ColorIdAndTransparencyToKfcElement", __LINE__);
    return iStatus;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}

int ax_SetInstanceDummy(_AX_INSTANCE* pzInstance, int32_t iIndex, int32_t iValue) {
  using namespace ax_SetInstanceData_cpp;
  constexpr const char* kName = "ax_SetInstanceDummy";
  try {
    if (pzInstance == nullptr) return Fail(kName, 1, kNullPointer, __LINE__);
    if (static_cast<uint32_t>(iIndex) > 1) return Fail(kName, 2, "Index is out of range", __LINE__);
    const kfc::KxmPropertyKey zKey = kfc::KfxJoinPropertyPathIndex("$Dummy", iIndex);
    AsmInstOf(pzInstance).SetIntegerProperty(zKey, iValue);
    int iStatus = 0;
    const kfc::KxmSmartPtr<kfc::KxmOccInst> pzOccInst = PairOf(pzInstance, &iStatus);
    if (iStatus != 0) return Fail(kName, 3, "ax_GetInstanceYrf3OccInst", __LINE__);
    const kfc::KxmSmartPtr<kfc::KxmOccInst> pzOriginal = OriginalOf(pzOccInst);
    if (!pzOriginal.IsNull()) pzOriginal->SetIntegerProperty(zKey, iValue);
    return 0;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}

int ax_SetInstanceMaterialColor(_AX_INSTANCE* pzInstance, const kfc::KxmMaterialColor* pzColor) {
  using namespace ax_SetInstanceData_cpp;
  constexpr const char* kName = "ax_SetInstanceMaterialColor";
  try {
    if (pzInstance == nullptr || pzColor == nullptr) Throw(kNullPointer, __LINE__);
    AsmInstOf(pzInstance).SetMaterialColorProperty(kColorKey, pzColor);
    int iStatus = 0;
    const kfc::KxmSmartPtr<kfc::KxmOccInst> pzOccInst = PairOf(pzInstance, &iStatus);
    if (!pzOccInst.IsNull()) pzOccInst->SetMaterialColorProperty(kColorKey, pzColor);
    return 0;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}

int ax_RemoveInstanceMaterialColor(_AX_INSTANCE* pzInstance) {
  using namespace ax_SetInstanceData_cpp;
  constexpr const char* kName = "ax_RemoveInstanceMaterialColor";
  try {
    if (pzInstance == nullptr) Throw(kNullPointer, __LINE__);
    kfc::KfxRemoveElementProperty(kfc::KxmSmartPtr<kfc::KxmElement>(&AsmInstOf(pzInstance)), kColorKey);
    int iStatus = 0;
    const kfc::KxmSmartPtr<kfc::KxmOccInst> pzOccInst = PairOf(pzInstance, &iStatus);
    if (!pzOccInst.IsNull()) kfc::KfxRemoveElementProperty(pzOccInst, kColorKey);
    return 0;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}

int ax_SetInstanceYrf3OccInst(_AX_INSTANCE* pzInstance, const kfc::KxmSmartPtr<kfc::KxmOccInst>& pzOccInst) {
  using namespace ax_SetInstanceData_cpp;
  constexpr const char* kName = "ax_SetInstanceYrf3OccInst";
  try {
    if (pzInstance == nullptr) throw kfc::KxuRuntimeError("pzInstance != 0", kSrc, __LINE__);
    AsmInstOf(pzInstance).SetPairOccInst(pzOccInst);
    return 0;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}

int ax_SetInstanceDataByYrf3OccInst(_AX_INSTANCE* pzInstance, const kfc::KxmSmartPtr<kfc::KxmOccInst>& pzOccInst) {
  using namespace ax_SetInstanceData_cpp;
  constexpr const char* kName = "ax_SetInstanceDataByYrf3OccInst";
  try {
    if (pzInstance == nullptr) throw kfc::KxuRuntimeError("pzInstance != 0", kSrc, __LINE__);
    kfc::KxmAsmInst& zAsmInst = AsmInstOf(pzInstance);
    // Unpaired, the setters below write the instance alone, not the source.
    zAsmInst.SetPairOccInst(kfc::KxmSmartPtr<kfc::KxmOccInst>());
    if (pzOccInst.IsNull()) return 0;

    std::string strName;
    if (pzOccInst->GetTextProperty("$Name", &strName) && ax_SetInstanceName(pzInstance, strName.c_str()) != 0)
      ax_ReportCalleeError(kName, 0, "ax_SetInstanceName", kSrc, __LINE__);

    double adMatrix[16] = {};
    if (!pzOccInst->GetTransformationProperty(kXformKey, adMatrix)) bfMtxUnt(4, adMatrix);
    if (ax_SetInstanceMatrix44(pzInstance, adMatrix) != 0)
      ax_ReportCalleeError(kName, 0, "ax_SetInstanceMatrix44", kSrc, __LINE__);

    int32_t iColorId = -1;
    int32_t iTransparency = 0;
    const kfc::KxmMaterialColor* pzColor = nullptr;
    if (pzOccInst->GetMaterialColorProperty(kColorKey, &pzColor) && pzColor != nullptr) {
      if (ax_ConvertMaterialColorToYrf2ColorId(pzColor->GetDefinition(), &iColorId) != 0) {
        iColorId = -1;
        ax_ReportCalleeError(kName, 0, "ax_ConvertMaterialColorToYrf2ColorId", kSrc, __LINE__);
      }
      if (ax_ConvertMaterialColorToYrf2Transparency(pzColor->GetDefinition(), &iTransparency) != 0) {
        iTransparency = 0;
        ax_ReportCalleeError(kName, 0, "ax_ConvertMaterialColorToYrf2Transparency", kSrc, __LINE__);
      }
    }
    ax_SetInstanceDispAttr(pzInstance, kColorIdKind, iColorId);
    for (int iKind = 0; iKind < kTransparencyKind; ++iKind) {
      int32_t iValue = kDispAbsent[iKind];
      if (!pzOccInst->GetIntegerProperty(kDispKey[iKind], &iValue)) iValue = kDispAbsent[iKind];
      ax_SetInstanceDispAttr(pzInstance, iKind, iValue);
    }
    ax_SetInstanceDispAttr(pzInstance, kTransparencyKind, iTransparency);
    zAsmInst.SetPairOccInst(pzOccInst);
    return 0;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}
