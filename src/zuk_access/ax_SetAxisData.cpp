// Setters of an axis attribute.
#include "zuk_access/ax_SetAxisData.h"

#include <climits>
#include <string>

#include "kfc_model/KxmAttribute.h"
#include "kfc_utility/KxuException.h"
#include "kfc_utility/KxuStandardCFuncs.h"
#include "zuk_list/ax_ConvertMaterialColor.h"
#include "zuk_access/ax_GetAttributeData.h"
#include "zuk_access/ax_HandleAttributeMaterialColor.h"
#include "zuk_access/ax_SetAttributeData.h"
#include "zuk_utility/ax_CopyMbcsString.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ax_SetAxisData_cpp {
constexpr const char* kSrc = "src/zuk_access/ax_SetAxisData";
constexpr const char* kNullPointer = "NULL pointer";
constexpr const char* kColorKey = "$Color";
constexpr const char* kSlotFormat = "%8ld%8ld%8ld%8ld%8ld%8ld%8ld";
constexpr const char* kPointFormat = "%25.16E%25.16E%25.16E";
constexpr int kAxisType = 1;
constexpr int kSlotCount = 7;
constexpr int kRecordBuffer = 89;
constexpr int32_t kMaxSlotLayer = 255;
// Largest accepted value per slot; slots 1 and 5 take any value (-1: any).
constexpr int32_t kSlotMax[kSlotCount] = {1, -1, 1, 1, 5, -1, 6};

int Fail(const char* acName, int iCode, const char* acMessage, int iLine) {
  ax_ReportError(acName, iCode, acMessage, kSrc, iLine);
  return iCode;
}

[[noreturn]] void Throw(const char* acMessage, int iLine) { throw kfc::KxuRuntimeErrorWithMsg(acMessage, kSrc, iLine); }

int st_CheckAxisType(_AX_ATTRIBUTE* pzAxis, const char* acName) {
  int iType = 0;
  if (ax_GetAttrType(pzAxis, &iType) != 0) return Fail(acName, 2, "ax_GetAttrType", __LINE__);
  if (iType != kAxisType) return Fail(acName, 3, "Not AXIS Type Attribute", __LINE__);
  return 0;
}

// Tested unsigned, so a negative value is out of every range.
bool st_IsAcceptedSlotValue(int iSlot, int32_t iValue) {
  return kSlotMax[iSlot] < 0 || static_cast<uint32_t>(iValue) <= static_cast<uint32_t>(kSlotMax[iSlot]);
}

// Record 0 as seven longs; false unless all seven scan.
bool st_ScanSlots(_AX_ATTRIBUTE* pzAxis, long alSlot[kSlotCount], bool* pbCopied) {
  char acRecord[kRecordBuffer] = {};
  *pbCopied = ax_CopyAttrData(pzAxis, 0, acRecord) == 0;
  if (!*pbCopied) return false;
  return kfx_sscanf7(acRecord, kSlotFormat, &alSlot[0], &alSlot[1], &alSlot[2], &alSlot[3], &alSlot[4], &alSlot[5],
                     &alSlot[6]) == kSlotCount;
}

int st_WriteSlots(_AX_ATTRIBUTE* pzAxis, const long alSlot[kSlotCount]) {
  char acRecord[8 * 21] = {};
  kfx_sprintf(acRecord, kSlotFormat, alSlot[0], alSlot[1], alSlot[2], alSlot[3], alSlot[4], alSlot[5], alSlot[6]);
  return ax_ReplaceAttrData(pzAxis, 0, acRecord);
}

int st_WritePoint(_AX_ATTRIBUTE* pzAxis, int iRecord, const double adPoint[3]) {
  char acRecord[3 * 32] = {};
  kfx_sprintf(acRecord, kPointFormat, adPoint[0], adPoint[1], adPoint[2]);
  return ax_ReplaceAttrData(pzAxis, iRecord, acRecord);
}

int st_WriteName(_AX_ATTRIBUTE* pzAxis, const char* acName) {
  char acRecord[kRecordBuffer] = {};
  ax_CopyMbcsString(acName, kRecordBuffer, acRecord);
  return ax_ReplaceAttrData(pzAxis, 1, acRecord);
}
}  // namespace ax_SetAxisData_cpp

int st_SetAxisAttribute(_AX_ATTRIBUTE* pzAxis, int32_t iSlot, int32_t iValue) {
  using namespace ax_SetAxisData_cpp;
  constexpr const char* kName = "st_SetAxisAttribute";
  if (pzAxis == nullptr) return Fail(kName, 1, kNullPointer, __LINE__);
  if (const int iStatus = st_CheckAxisType(pzAxis, kName); iStatus != 0) return iStatus;
  if (static_cast<uint32_t>(iSlot) >= kSlotCount) return Fail(kName, 4, "Invalid Subscript", __LINE__);
  if (!st_IsAcceptedSlotValue(iSlot, iValue)) return Fail(kName, 5, "Invalid Input Flag Value", __LINE__);
  if (iSlot == 1) {
    if (ax_SetAxisLayer(pzAxis, iValue) != 0) return Fail(kName, 6, "ax_SetAxisLayer", __LINE__);
    return 0;
  }
  long alSlot[kSlotCount] = {};
  bool bCopied = false;
  if (!st_ScanSlots(pzAxis, alSlot, &bCopied))
    return bCopied ? Fail(kName, 11, "sscanf", __LINE__) : Fail(kName, 10, "ax_CopyAttrData", __LINE__);
  alSlot[iSlot] = iValue;
  if (st_WriteSlots(pzAxis, alSlot) != 0) return Fail(kName, 12, "ax_ReplaceAttrData", __LINE__);
  return 0;
}

int ax_SetAxisAttribute(_AX_ATTRIBUTE* pzAxis, int32_t iSlot, int32_t iValue) {
  using namespace ax_SetAxisData_cpp;
  constexpr const char* kName = "ax_SetAxisAttribute";
  try {
    if (pzAxis == nullptr) Throw(kNullPointer, __LINE__);
    if (iSlot == 5 && ax_SetAttributeMaterialColorRgb(pzAxis, kColorKey, iValue) != 0)
      Throw("ax_SetAttributeMaterialColorRgb", __LINE__);
    if (st_SetAxisAttribute(pzAxis, iSlot, iValue) != 0) Throw("st_SetAxisAttribute", __LINE__);
    return 0;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}

int ax_SetAxisMaterialColor(_AX_ATTRIBUTE* pzAxis, const kfc::KxmMaterialColorDefinition* pzColor) {
  using namespace ax_SetAxisData_cpp;
  constexpr const char* kName = "ax_SetAxisMaterialColor";
  try {
    if (pzAxis == nullptr || pzColor == nullptr) Throw(kNullPointer, __LINE__);
    if (ax_SetAttributeMaterialColor(pzAxis, kColorKey, *pzColor) != 0) Throw("ax_SetAttributeMaterialColor", __LINE__);
    int32_t iColorId = -1;
    if (ax_ConvertMaterialColorToYrf2ColorId(*pzColor, &iColorId) != 0)
      Throw("ax_ConvertMaterialColorToYrf2ColorId", __LINE__);
    if (st_SetAxisAttribute(pzAxis, 5, iColorId) != 0) Throw("st_SetAxisAttribute", __LINE__);
    return 0;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}

int ax_RemoveAxisMaterialColor(_AX_ATTRIBUTE* pzAxis) {
  using namespace ax_SetAxisData_cpp;
  constexpr const char* kName = "ax_RemoveAxisMaterialColor";
  try {
    if (pzAxis == nullptr) Throw(kNullPointer, __LINE__);
    if (ax_SetAttributeMaterialColorRgb(pzAxis, kColorKey, -1) != 0) Throw("ax_SetAttributeMaterialColorRgb", __LINE__);
    if (st_SetAxisAttribute(pzAxis, 5, -1) != 0) Throw("st_SetAxisAttribute", __LINE__);
    return 0;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}

int ax_SetAxisLayer(_AX_ATTRIBUTE* pzAxis, int32_t iLayer) {
  using namespace ax_SetAxisData_cpp;
  constexpr const char* kName = "ax_SetAxisLayer";
  try {
    if (pzAxis == nullptr) Throw(kNullPointer, __LINE__);
    if (ax_SetAttrYRF3Layer(pzAxis, iLayer) != 0) Throw("ax_SetAttrYRF3Layer", __LINE__);
    long alSlot[kSlotCount] = {};
    bool bCopied = false;
    if (!st_ScanSlots(pzAxis, alSlot, &bCopied)) Throw(bCopied ? "ax_sscanf" : "ax_CopyAttrData", __LINE__);
    // The record's slot holds only layers that fit the neutral file's range.
    alSlot[1] = iLayer >= 0 && iLayer <= kMaxSlotLayer ? iLayer : 0;
    if (st_WriteSlots(pzAxis, alSlot) != 0) Throw("ax_ReplaceAttrData", __LINE__);
    return 0;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}

int ax_SetAxisLayerText(_AX_ATTRIBUTE* pzAxis, const char* acText) {
  using namespace ax_SetAxisData_cpp;
  constexpr const char* kName = "ax_SetAxisLayerText";
  try {
    if (pzAxis == nullptr) Throw(kNullPointer, __LINE__);
    kfc::KxmSmartPtr<kfc::KxmAttribute> pzYrf3Attr;
    if (ax_GetAttrYrf3Attribute(pzAxis, &pzYrf3Attr) != 0) Throw("ax_GetAttrYrf3Attribute", __LINE__);
    if (pzYrf3Attr.IsNull()) throw kfc::KxuRuntimeError("!pzYrf3Attr.IsNull()", kSrc, __LINE__);
    if (acText == nullptr)
      pzYrf3Attr->OnRemovePropertyForZukInternalUse("$LayerText");
    else
      pzYrf3Attr->SetTextProperty("$LayerText", std::string(acText));
    return 0;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}

int ax_SetAxisName(_AX_ATTRIBUTE* pzAxis, const char* acName) {
  using namespace ax_SetAxisData_cpp;
  constexpr const char* kName = "ax_SetAxisName";
  if (pzAxis == nullptr || acName == nullptr) return Fail(kName, 1, kNullPointer, __LINE__);
  if (const int iStatus = st_CheckAxisType(pzAxis, kName); iStatus != 0) return iStatus;
  if (st_WriteName(pzAxis, acName) != 0) return Fail(kName, 4, "ax_ReplaceAttrData", __LINE__);
  return 0;
}

int ax_SetAxisOrigin(_AX_ATTRIBUTE* pzAxis, const double adOrigin[3]) {
  using namespace ax_SetAxisData_cpp;
  constexpr const char* kName = "ax_SetAxisOrigin";
  if (pzAxis == nullptr || adOrigin == nullptr) return Fail(kName, 1, kNullPointer, __LINE__);
  if (const int iStatus = st_CheckAxisType(pzAxis, kName); iStatus != 0) return iStatus;
  if (st_WritePoint(pzAxis, 2, adOrigin) != 0) return Fail(kName, 4, "ax_ReplaceAttrData", __LINE__);
  return 0;
}

int ax_SetAxisVector(_AX_ATTRIBUTE* pzAxis, int32_t iVector, const double adVector[3]) {
  using namespace ax_SetAxisData_cpp;
  constexpr const char* kName = "ax_SetAxisVector";
  if (pzAxis == nullptr || adVector == nullptr) return Fail(kName, 1, kNullPointer, __LINE__);
  if (const int iStatus = st_CheckAxisType(pzAxis, kName); iStatus != 0) return iStatus;
  if (static_cast<uint32_t>(iVector) > 2) return Fail(kName, 4, "Invalid Subscription", __LINE__);
  if (st_WritePoint(pzAxis, 3 + iVector, adVector) != 0) return Fail(kName, 5, "ax_ReplaceAttrData", __LINE__);
  return 0;
}

int ax_SetAxisData(_AX_ATTRIBUTE* pzAxis, int32_t iSlot0, int32_t iLayer, int32_t iSlot2, int32_t iSlot3,
                   int32_t iSlot4, int32_t iColorId, int32_t iSlot6, const char* acName, const double adOrigin[3],
                   const double adVector0[3], const double adVector1[3], const double adVector2[3]) {
  using namespace ax_SetAxisData_cpp;
  constexpr const char* kName = "ax_SetAxisData";
  if (pzAxis == nullptr) return Fail(kName, 1, kNullPointer, __LINE__);
  if (const int iStatus = st_CheckAxisType(pzAxis, kName); iStatus != 0) return iStatus;
  if (!st_IsAcceptedSlotValue(0, iSlot0) || !st_IsAcceptedSlotValue(2, iSlot2) || !st_IsAcceptedSlotValue(3, iSlot3) ||
      !st_IsAcceptedSlotValue(4, iSlot4) || !st_IsAcceptedSlotValue(6, iSlot6))
    return Fail(kName, 5, "Invalid Input Flag Value", __LINE__);
  const long alSlot[kSlotCount] = {iSlot0, 0, iSlot2, iSlot3, iSlot4, iColorId, iSlot6};
  if (st_WriteSlots(pzAxis, alSlot) != 0) return Fail(kName, 10, "ax_ReplaceAttrData", __LINE__);
  if (ax_SetAxisLayer(pzAxis, iLayer) != 0) return Fail(kName, 11, "ax_SetAxisLayer", __LINE__);
  if (ax_SetAttributeMaterialColorRgb(pzAxis, kColorKey, iColorId) != 0)
    return Fail(kName, 11, "ax_SetAttributeMaterialColorRgb", __LINE__);
  if (acName != nullptr && st_WriteName(pzAxis, acName) != 0) return Fail(kName, 12, "ax_ReplaceAttrData", __LINE__);
  const double* const apdPoint[4] = {adOrigin, adVector0, adVector1, adVector2};
  for (int i = 0; i < 4; ++i)
    if (apdPoint[i] != nullptr && st_WritePoint(pzAxis, 2 + i, apdPoint[i]) != 0)
      return Fail(kName, 13, "ax_ReplaceAttrData", __LINE__);
  return 0;
}
