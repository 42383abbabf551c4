// Getters of an axis attribute.
#include "zuk_access/ax_GetAxisData.h"

#include <climits>
#include <cstring>
#include <memory>
#include <string>

#include "kfc_model/KfxConvertMaterialColor.h"
#include "kfc_model/KxmAttribute.h"
#include "kfc_utility/KxuException.h"
#include "kfc_utility/KxuStandardCFuncs.h"
#include "zuk_list/ax_ConvertMaterialColor.h"
#include "zuk_access/ax_GetAttributeData.h"
#include "zuk_access/ax_HandleAttributeMaterialColor.h"
#include "zuk_list/ax_ConvertYrf2ColorIdToMaterialColor.h"
#include "zuk_utility/ax_CopyMbcsString.h"
#include "zuk_utility/ax_ErrorUtil.h"
#include "zuk_utility/ax_calloc.h"
#include "zuk_utility/ax_free.h"

namespace ax_GetAxisData_cpp {
constexpr const char* kSrc = "src/zuk_access/ax_GetAxisData";
constexpr const char* kNullPointer = "NULL pointer";
constexpr const char* kColorKey = "$Color";
constexpr int kAxisType = 1;
constexpr int kSlotCount = 7;
constexpr int kNameBuffer = 89;
constexpr int kDefaultColorKind = 2;

int Fail(const char* acName, int iCode, const char* acMessage, int iLine) {
  ax_ReportError(acName, iCode, acMessage, kSrc, iLine);
  return iCode;
}

[[noreturn]] void Throw(const char* acMessage, int iLine) { throw kfc::KxuRuntimeErrorWithMsg(acMessage, kSrc, iLine); }

// Codes 2 and 3 of every report-style getter.
int st_CheckAxisType(_AX_ATTRIBUTE* pzAxis, const char* acName) {
  int iType = 0;
  if (ax_GetAttrType(pzAxis, &iType) != 0) return Fail(acName, 2, "ax_GetAttrType", __LINE__);
  if (iType != kAxisType) return Fail(acName, 3, "Not AXIS Type Attribute", __LINE__);
  return 0;
}

// Record 0 as seven slots. Every field must scan and fit 32 bits; otherwise
// the slots are zeroed and the result is false.
bool st_ScanSlots(const char* acRecord, int32_t aiSlot[kSlotCount]) {
  long al[kSlotCount] = {};
  const int nRead = kfx_sscanf7(acRecord, "%8ld%8ld%8ld%8ld%8ld%8ld%8ld", &al[0], &al[1], &al[2], &al[3], &al[4],
                                &al[5], &al[6]);
  bool bOk = nRead == kSlotCount;
  for (long l : al) bOk = bOk && l >= INT32_MIN && l <= INT32_MAX;
  for (int i = 0; i < kSlotCount; ++i) aiSlot[i] = bOk ? static_cast<int32_t>(al[i]) : 0;
  return bOk;
}

// Record 0 into slots with the getters' codes 4 "ax_CopyAttrData" and 5 "sscanf".
int st_ReadSlots(_AX_ATTRIBUTE* pzAxis, const char* acName, int32_t aiSlot[kSlotCount]) {
  char acRecord[kNameBuffer] = {};
  if (ax_CopyAttrData(pzAxis, 0, acRecord) != 0) return Fail(acName, 4, "ax_CopyAttrData", __LINE__);
  if (!st_ScanSlots(acRecord, aiSlot)) return Fail(acName, 5, "sscanf", __LINE__);
  return 0;
}

// A point record (2 to 5) into three doubles; iCopyCode for a failed copy.
int st_ReadPoint(_AX_ATTRIBUTE* pzAxis, int iRecord, const char* acName, int iCopyCode, double adOut[3]) {
  char acRecord[kNameBuffer] = {};
  if (ax_CopyAttrData(pzAxis, iRecord, acRecord) != 0) return Fail(acName, iCopyCode, "ax_CopyAttrData", __LINE__);
  double ad[3] = {0.0, 0.0, 0.0};
  if (kfx_sscanf3(acRecord, "%lf %lf %lf", &ad[0], &ad[1], &ad[2]) != 3) {
    adOut[0] = adOut[1] = adOut[2] = 0.0;
    return Fail(acName, 5, "sscanf", __LINE__);
  }
  std::copy(ad, ad + 3, adOut);
  return 0;
}

struct AxFree {
  void operator()(char* ac) const { ax_free(&ac); }
};
using AxText = std::unique_ptr<char, AxFree>;

kfc::KxmSmartPtr<kfc::KxmAttribute> st_Yrf3Attribute(_AX_ATTRIBUTE* pzAxis) {
  kfc::KxmSmartPtr<kfc::KxmAttribute> pzYrf3Attr;
  if (ax_GetAttrYrf3Attribute(pzAxis, &pzYrf3Attr) != 0) Throw("ax_GetAttrYrf3Attribute", __LINE__);
  if (pzYrf3Attr.IsNull()) throw kfc::KxuRuntimeError("!pzYrf3Attr.IsNull()", kSrc, __LINE__);
  return pzYrf3Attr;
}

// Step 2 and 3 of the colour getters: the colour of slot 5, found 0 for a
// negative id.
bool st_ColorOfSlot(_AX_ATTRIBUTE* pzAxis, kfc::KxmMaterialColorDefinition* pzColor) {
  int32_t iColorId = -1;
  if (st_GetAxisAttribute(pzAxis, 5, &iColorId) != 0) Throw("st_GetAxisAttribute", __LINE__);
  if (iColorId < 0) return false;
  if (ax_ConvertYrf2ColorIdToMaterialColorRgb(iColorId, pzColor) != 0)
    Throw("ax_ConvertYrf2ColorIdToMaterialColorRgb", __LINE__);
  return true;
}
}  // namespace ax_GetAxisData_cpp

int st_GetAxisAttribute(_AX_ATTRIBUTE* pzAxis, int32_t iSlot, int32_t* piValue) {
  using namespace ax_GetAxisData_cpp;
  constexpr const char* kName = "st_GetAxisAttribute";
  if (pzAxis == nullptr || piValue == nullptr) return Fail(kName, 1, kNullPointer, __LINE__);
  if (const int iStatus = st_CheckAxisType(pzAxis, kName); iStatus != 0) return iStatus;
  // Record 0 holds seven values: any other slot would be read from nowhere.
  if (static_cast<uint32_t>(iSlot) >= kSlotCount) return Fail(kName, 4, "Invalid Subscript", __LINE__);
  int32_t aiSlot[kSlotCount] = {};
  const int iStatus = st_ReadSlots(pzAxis, kName, aiSlot);
  *piValue = aiSlot[iSlot];
  return iStatus;
}

int ax_GetAxisAttribute(_AX_ATTRIBUTE* pzAxis, int32_t iSlot, int32_t* piValue) {
  using namespace ax_GetAxisData_cpp;
  constexpr const char* kName = "ax_GetAxisAttribute";
  try {
    if (pzAxis == nullptr || piValue == nullptr) Throw(kNullPointer, __LINE__);
    if (iSlot == 5) {
      kfc::KxmMaterialColorDefinition zColor{};
      int bFound = 0;
      if (ax_GetAttributeMaterialColor(pzAxis, kColorKey, &zColor, &bFound) != 0)
        Throw("ax_GetAttributeMaterialColor", __LINE__);
      if (bFound != 0) {
        if (ax_ConvertMaterialColorToYrf2ColorId(zColor, piValue) != 0)
          Throw("ax_ConvertMaterialColorToYrf2ColorId", __LINE__);
        return 0;
      }
    }
    if (st_GetAxisAttribute(pzAxis, iSlot, piValue) != 0) Throw("st_GetAxisAttribute", __LINE__);
    return 0;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}

int ax_GetAxisData(_AX_ATTRIBUTE* pzAxis, int32_t* piSlot0, int32_t* piLayer, int32_t* piSlot2, int32_t* piSlot3,
                   int32_t* piSlot4, int32_t* piColorId, int32_t* piSlot6, char* acName, double adOrigin[3],
                   double adVector0[3], double adVector1[3], double adVector2[3]) {
  using namespace ax_GetAxisData_cpp;
  constexpr const char* kName = "ax_GetAxisData";
  if (pzAxis == nullptr) return Fail(kName, 1, kNullPointer, __LINE__);
  if (const int iStatus = st_CheckAxisType(pzAxis, kName); iStatus != 0) return iStatus;
  int32_t aiSlot[kSlotCount] = {};
  const int iSlotStatus = st_ReadSlots(pzAxis, kName, aiSlot);
  int32_t* const apiOut[kSlotCount] = {piSlot0, piLayer, piSlot2, piSlot3, piSlot4, piColorId, piSlot6};
  for (int i = 0; i < kSlotCount; ++i)
    if (apiOut[i] != nullptr) *apiOut[i] = aiSlot[i];
  if (iSlotStatus != 0) return iSlotStatus;
  if (acName != nullptr && ax_GetAxisName(pzAxis, acName) != 0) return Fail(kName, 10, "ax_GetAxisName", __LINE__);
  if (adOrigin != nullptr && ax_GetAxisOrigin(pzAxis, adOrigin) != 0)
    return Fail(kName, 11, "ax_GetAxisOrigin", __LINE__);
  double* const apdVector[3] = {adVector0, adVector1, adVector2};
  for (int k = 0; k < 3; ++k)
    if (apdVector[k] != nullptr && ax_GetAxisVector(pzAxis, k, apdVector[k]) != 0)
      return Fail(kName, 12 + k, "ax_GetAxisVector", __LINE__);
  return 0;
}

int ax_GetAxisOrigin(_AX_ATTRIBUTE* pzAxis, double adOrigin[3]) {
  using namespace ax_GetAxisData_cpp;
  constexpr const char* kName = "ax_GetAxisOrigin";
  if (pzAxis == nullptr || adOrigin == nullptr) return Fail(kName, 1, kNullPointer, __LINE__);
  if (const int iStatus = st_CheckAxisType(pzAxis, kName); iStatus != 0) return iStatus;
  return st_ReadPoint(pzAxis, 2, kName, 2, adOrigin);
}

int ax_GetAxisVector(_AX_ATTRIBUTE* pzAxis, int32_t iVector, double adVector[3]) {
  using namespace ax_GetAxisData_cpp;
  constexpr const char* kName = "ax_GetAxisVector";
  if (pzAxis == nullptr || adVector == nullptr) return Fail(kName, 1, kNullPointer, __LINE__);
  if (const int iStatus = st_CheckAxisType(pzAxis, kName); iStatus != 0) return iStatus;
  // Records 3 to 5 are the vectors; a higher index would read the attribute's
  // other records.
  if (static_cast<uint32_t>(iVector) > 2) return Fail(kName, 4, "Invalid Subscript", __LINE__);
  return st_ReadPoint(pzAxis, 3 + iVector, kName, 4, adVector);
}

int ax_GetAxisName2(_AX_ATTRIBUTE* pzAxis, int32_t nBuffer, int32_t* pnLength, char* acBuffer) {
  using namespace ax_GetAxisData_cpp;
  constexpr const char* kName = "ax_GetAxisName2";
  try {
    if (pzAxis == nullptr) throw kfc::KxuRuntimeError("pzAxis", kSrc, __LINE__);
    int iType = 0;
    if (const int iStatus = ax_GetAttrType(pzAxis, &iType); iStatus != 0) {
      Fail(kName, iStatus, "ax_GetAttrType", __LINE__);
      return 11;
    }
    if (iType != kAxisType) {
      Fail(kName, 0, "Not AXIS Type Attribute", __LINE__);
      return 12;
    }
    char* acRaw = nullptr;
    const int iStatus = ax_GetAttrData(pzAxis, 1, &acRaw);
    const AxText pzText(acRaw);  // freed on every path from here
    if (iStatus != 0) {
      Fail(kName, iStatus, "ax_GetAttrData", __LINE__);
      return 21;
    }
    const char* const acText = pzText != nullptr ? pzText.get() : "";
    if (pnLength != nullptr) *pnLength = static_cast<int32_t>(std::strlen(acText));
    if (acBuffer != nullptr && nBuffer > 0 && ax_CopyMbcsString(acText, nBuffer, acBuffer) != 0)
      Throw("ax_CopyMbcsString", __LINE__);
    return 0;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}

int ax_GetAxisName(_AX_ATTRIBUTE* pzAxis, char* acAxisName) {
  using namespace ax_GetAxisData_cpp;
  constexpr const char* kName = "ax_GetAxisName";
  try {
    if (pzAxis == nullptr) throw kfc::KxuRuntimeError("pzAxis", kSrc, __LINE__);
    if (acAxisName == nullptr) throw kfc::KxuRuntimeError("acAxisName", kSrc, __LINE__);
    return ax_GetAxisName2(pzAxis, kNameBuffer, nullptr, acAxisName);
  }
  KXU_CATCH_STATUS(kName, kSrc)
}

int ax_GetAxisLayer(_AX_ATTRIBUTE* pzAxis, int32_t* piValue) {
  using namespace ax_GetAxisData_cpp;
  constexpr const char* kName = "ax_GetAxisLayer";
  try {
    if (pzAxis == nullptr || piValue == nullptr) Throw(kNullPointer, __LINE__);
    int iLayer = 0;
    int bFound = 0;
    if (ax_GetAttrYRF3Layer(pzAxis, &iLayer, &bFound) != 0) Throw("ax_GetAttrLayer", __LINE__);
    if (bFound == 0) {
      char acRecord[kNameBuffer] = {};
      if (ax_CopyAttrData(pzAxis, 0, acRecord) != 0) Throw("ax_CopyAttrData", __LINE__);
      long lLayer = 0;
      if (kfx_sscanf1(acRecord, "%*8d%8ld", &lLayer) != 1 || lLayer > INT32_MAX ||
          lLayer < INT32_MIN) {
        *piValue = 0;
        Throw("ax_sscanf", __LINE__);
      }
      iLayer = static_cast<int>(lLayer);
    }
    *piValue = iLayer;
    if (!((*piValue >= -1) && (*piValue <= (0x7fffffff))))
      throw kfc::KxuRuntimeError("(*piValue >= -1) && (*piValue <= (0x7fffffff))", kSrc, __LINE__);
    return 0;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}

int ax_GetAxisLayerText(_AX_ATTRIBUTE* pzAxis, char** pacText) {
  using namespace ax_GetAxisData_cpp;
  constexpr const char* kName = "ax_GetAxisLayerText";
  try {
    if (pzAxis == nullptr || pacText == nullptr) Throw(kNullPointer, __LINE__);
    const kfc::KxmSmartPtr<kfc::KxmAttribute> pzYrf3Attr = st_Yrf3Attribute(pzAxis);
    std::string strText;
    if (!pzYrf3Attr->GetTextProperty("$LayerText", &strText)) return -1;
    char* acCopy = nullptr;
    if (ax_calloc(strText.size() + 1, 1, &acCopy) != 0) Throw("ax_calloc", __LINE__);
    std::memcpy(acCopy, strText.c_str(), strText.size() + 1);
    *pacText = acCopy;
    return 0;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}

int ax_GetAxisMaterialColor(_AX_ATTRIBUTE* pzAxis, kfc::KxmMaterialColorDefinition* pzColor, int32_t* pbFound) {
  using namespace ax_GetAxisData_cpp;
  constexpr const char* kName = "ax_GetAxisMaterialColor";
  try {
    if (pzAxis == nullptr || pzColor == nullptr || pbFound == nullptr) Throw(kNullPointer, __LINE__);
    int bFound = 0;
    if (ax_GetAttributeMaterialColor(pzAxis, kColorKey, pzColor, &bFound) != 0)
      Throw("ax_GetAttributeMaterialColor", __LINE__);
    *pbFound = bFound != 0 || st_ColorOfSlot(pzAxis, pzColor) ? 1 : 0;
    return 0;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}

int ax_GetAxisMaterialColorRgb(_AX_ATTRIBUTE* pzAxis, double adRgb[3], int32_t* pbFound) {
  using namespace ax_GetAxisData_cpp;
  constexpr const char* kName = "ax_GetAxisMaterialColorRgb";
  try {
    if (pzAxis == nullptr || adRgb == nullptr || pbFound == nullptr) Throw(kNullPointer, __LINE__);
    kfc::KxmMaterialColorDefinition zColor{};
    int bFound = 0;
    if (ax_GetAttributeMaterialColor(pzAxis, kColorKey, &zColor, &bFound) != 0)
      Throw("ax_GetAttributeMaterialColor", __LINE__);
    if (bFound != 0 && zColor.iType != kDefaultColorKind) {
      kfc::KfxConvertMaterialColorToRgb(&zColor, adRgb);
      *pbFound = 1;
      return 0;
    }
    *pbFound = 0;
    if (!st_ColorOfSlot(pzAxis, &zColor)) return 0;
    std::copy(zColor.adValue, zColor.adValue + 3, adRgb);
    *pbFound = 1;
    return 0;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}
