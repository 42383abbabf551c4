// Setters of kernel attributes and the largest attribute id of an owner.
#include "zuk_access/ax_SetAttributeData.h"

#include <cstdint>
#include <limits>
#include <string>

#include "kfc_model/KxmAttribute.h"
#include "kfc_utility/KxuException.h"
#include "zuk_access/ax_GetAttributeData.h"
#include "zuk_access/ax_GetBodyData.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ax_SetAttributeData_cpp {
constexpr const char* kSrc = "src/zuk_access/ax_SetAttributeData";
constexpr const char* kNullPointer = "NULL pointer";
/// Slots added by ax_ReallocAttrData beyond the current reservation.
constexpr int kReallocStep = 10;
/// Bytes a raw record takes from its source.
constexpr int32_t kRawRecordBytes = 87;
constexpr int kLayerTypes[] = {1, 40, 41};

void Require(bool bCondition, const char* acCondition, int iLine) {
  if (!bCondition) throw kfc::KxuRuntimeError(acCondition, kSrc, iLine);
}

[[noreturn]] void ThrowMsg(const char* acMessage, int iLine) {
  throw kfc::KxuRuntimeErrorWithMsg(acMessage, kSrc, iLine);
}

int ReportNull(const char* acName, int iLine) {
  ax_ReportError(acName, 1, kNullPointer, kSrc, iLine);
  return 1;
}

// The KxmAttribute behind a non-null handle; a broken handle fails.
kfc::KxmAttribute& st_Attribute(const _AX_ATTRIBUTE* pzAttr) {
  kfc::KxmObject* const pObject = pzAttr->GetObject();
  const bool bAttribute = pObject != nullptr && pObject->IsKindOf(kfc::KxmAttribute::StaticRuntimeClass());
  Require(bAttribute, "pzKfcAttribute", __LINE__);
  return *static_cast<kfc::KxmAttribute*>(pObject);
}

/// The text without its trailing spaces; tabs and other white space stay.
std::string st_CutTrailingBlanks(const char* acText) {
  std::string strText(acText);
  const std::size_t iLast = strText.find_last_not_of(' ');
  strText.erase(iLast == std::string::npos ? 0 : iLast + 1);
  return strText;
}

int st_SetText(const char* acName, _AX_ATTRIBUTE* pzAttr, int i, const char* acData, bool bCut) {
  try {
    Require(pzAttr != 0, "pzAttr != 0", __LINE__);
    Require(acData != 0, "acData != 0", __LINE__);
    kfc::KxmAttribute& zAttr = st_Attribute(pzAttr);
    zAttr.SetYrf2DataAt(i, bCut ? st_CutTrailingBlanks(acData) : std::string(acData));
    return 0;
  }
  KXU_CATCH_STATUS(acName, kSrc)
}

bool st_IsLayerType(int iType) {
  for (const int iLayerType : kLayerTypes)
    if (iType == iLayerType) return true;
  return false;
}
}  // namespace ax_SetAttributeData_cpp

int ax_SetAttrType(_AX_ATTRIBUTE* pzAttr, int iType) {
  using namespace ax_SetAttributeData_cpp;
  constexpr const char* kName = "ax_SetAttrType";
  if (pzAttr == nullptr) return ReportNull(kName, __LINE__);
  try {
    st_Attribute(pzAttr).SetAttributeType(iType);
    return 0;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}

int ax_ReallocAttrData2(_AX_ATTRIBUTE* pzAttr, int n) {
  using namespace ax_SetAttributeData_cpp;
  constexpr const char* kName = "ax_ReallocAttrData2";
  if (pzAttr == nullptr) return ReportNull(kName, __LINE__);
  try {
    kfc::KxmAttribute& zAttr = st_Attribute(pzAttr);
    if (zAttr.GetYrf2DataAllocationLength() < n) zAttr.ReserveYrf2Data(n);
    return 0;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}

int ax_ReallocAttrData(_AX_ATTRIBUTE* pzAttr) {
  using namespace ax_SetAttributeData_cpp;
  constexpr const char* kName = "ax_ReallocAttrData";
  if (pzAttr == nullptr) return ReportNull(kName, __LINE__);
  int nAlloc = 0;
  try {
    nAlloc = st_Attribute(pzAttr).GetYrf2DataAllocationLength();
    // The step must not wrap the reservation into a negative length.
    Require(nAlloc <= std::numeric_limits<int>::max() - kReallocStep, "nAlloc <= INT_MAX - 10", __LINE__);
  }
  KXU_CATCH_STATUS(kName, kSrc)
  if (const int iStatus = ax_ReallocAttrData2(pzAttr, nAlloc + kReallocStep); iStatus != 0) {
    ax_ReportError(kName, iStatus, "ax_ReallocAttrData2", kSrc, __LINE__);
    return iStatus;
  }
  return 0;
}

int ax_SetAttrDataLen(_AX_ATTRIBUTE* pzAttr, int n) {
  using namespace ax_SetAttributeData_cpp;
  constexpr const char* kName = "ax_SetAttrDataLen";
  if (pzAttr == nullptr) return ReportNull(kName, __LINE__);
  try {
    const int iNewDataLength = n;
    Require(0 <= iNewDataLength, "0 <= iNewDataLength", __LINE__);
    kfc::KxmAttribute& zAttr = st_Attribute(pzAttr);
    // Records beyond the reservation do not exist; a length over them would
    // let readers index past the slots.
    Require(iNewDataLength <= zAttr.GetYrf2DataAllocationLength(),
            "iNewDataLength <= GetYrf2DataAllocationLength()", __LINE__);
    zAttr.ResizeYrf2Data(iNewDataLength);
    return 0;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}

int ax_FreeAttrDataAdditional(_AX_ATTRIBUTE* pzAttr, int n) {
  using namespace ax_SetAttributeData_cpp;
  constexpr const char* kName = "ax_FreeAttrDataAdditional";
  int nData = 0;
  if (ax_GetAttrDataLen(pzAttr, &nData) != 0) {
    ax_ReportError(kName, 1, "ax_GetAttrDataLen", kSrc, __LINE__);
    return 1;
  }
  if (n < 0 || n >= nData) {
    ax_ReportError(kName, 2, "Over Range of data record", kSrc, __LINE__);
    return 2;
  }
  try {
    st_Attribute(pzAttr).ResizeYrf2Data(n);
    return 0;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}

int ax_FreeAttrData(_AX_ATTRIBUTE* pzAttr) {
  using namespace ax_SetAttributeData_cpp;
  constexpr const char* kName = "ax_FreeAttrData";
  if (pzAttr == nullptr) return ReportNull(kName, __LINE__);
  try {
    st_Attribute(pzAttr).FreeYrf2Data();
    return 0;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}

int ax_SetAttrData(_AX_ATTRIBUTE* pzAttr, int i, const char* acData) {
  return ax_SetAttributeData_cpp::st_SetText("ax_SetAttrData", pzAttr, i, acData, true);
}

int ax_SetAttrDataNoCut(_AX_ATTRIBUTE* pzAttr, int i, const char* acData) {
  return ax_SetAttributeData_cpp::st_SetText("ax_SetAttrDataNoCut", pzAttr, i, acData, false);
}

int ax_SetAttrDataRiskily(_AX_ATTRIBUTE* pzAttr, int i, const char* pcData) {
  using namespace ax_SetAttributeData_cpp;
  constexpr const char* kName = "ax_SetAttrDataRiskily";
  if (pzAttr == nullptr) return ReportNull(kName, __LINE__);
  try {
    Require(pcData != NULL, "pcData != NULL", __LINE__);
    st_Attribute(pzAttr).SetYrf2DataBinaryAt(i, pcData, kRawRecordBytes);
    return 0;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}

int ax_ReplaceAttrData(_AX_ATTRIBUTE* pzAttr, int i, const char* acData) {
  using namespace ax_SetAttributeData_cpp;
  constexpr const char* kName = "ax_ReplaceAttrData";
  try {
    const _AX_ATTRIBUTE* const pzAttribute = pzAttr;
    Require(pzAttribute != 0, "pzAttribute != 0", __LINE__);
    Require(acData != 0, "acData != 0", __LINE__);
    int nData = 0;
    if (ax_GetAttrDataLen(pzAttribute, &nData) != 0) ThrowMsg("ax_GetAttrDataLen", __LINE__);
    if (i < 0 || i >= nData) ThrowMsg("Over Range of data record", __LINE__);
    st_Attribute(pzAttr).SetYrf2DataAt(i, acData);
    return 0;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}

int ax_SetAttrYRF3Layer(_AX_ATTRIBUTE* pzAttr, int iLayer) {
  using namespace ax_SetAttributeData_cpp;
  constexpr const char* kName = "ax_SetAttrYRF3Layer";
  try {
    if (pzAttr == nullptr) ThrowMsg(kNullPointer, __LINE__);
    int iType = 0;
    if (ax_GetAttrType(pzAttr, &iType) != 0) ThrowMsg("ax_GetAttrType", __LINE__);
    if (!st_IsLayerType(iType)) ThrowMsg("not supported attribute type", __LINE__);
    kfc::KxmSmartPtr<kfc::KxmAttribute> pzYrf3Attr;
    if (ax_GetAttrYrf3Attribute(pzAttr, &pzYrf3Attr) != 0) ThrowMsg("ax_GetAttrYrf3Attribute", __LINE__);
    Require(!pzYrf3Attr.IsNull(), "!pzYrf3Attr.IsNull()", __LINE__);
    if (iLayer < 0)
      pzYrf3Attr->RemoveProperty("$Layer");
    else
      pzYrf3Attr->SetIntegerProperty("$Layer", iLayer);
    int32_t iExtend = 0;
    const bool bFound = pzYrf3Attr->GetIntegerProperty("$ExtendDispAttr", &iExtend);
    if (!bFound || (iExtend & 1) == 0) pzYrf3Attr->SetIntegerProperty("$ExtendDispAttr", iExtend | 1);
    return 0;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}

int ax_MaxAttrIdOwner(void* pOwner, int* piMax) {
  return ax_GetMaxElementIndexOwner(pOwner, kfc::AX_ATTRIBUTE_TYPE, piMax);
}
