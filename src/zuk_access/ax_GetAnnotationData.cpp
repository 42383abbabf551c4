// Getters and collectors of the version-2 annotation attributes.
#include "zuk_access/ax_GetAnnotationData.h"

#include <climits>
#include <cstring>
#include <initializer_list>
#include <utility>

#include "kfc_utility/KxuStandardCFuncs.h"
#include "zuk_access/ax_ElementNeighbour.h"
#include "zuk_access/ax_GetAttributeData.h"
#include "zuk_access/ax_GroupMembers.h"
#include "zuk_list/ax_ElementListCalls.h"
#include "zuk_list/ax_GetAllElement.h"
#include "zuk_list/ax_HandleDoForAllResult.h"
#include "zuk_utility/ax_ErrorUtil.h"
#include "zuk_utility/ax_calloc.h"
#include "zuk_utility/ax_free.h"

namespace ax_GetAnnotationData_cpp {
constexpr const char* kSrc = "src/zuk_access/ax_GetAnnotationData";
constexpr const char* kNullPointer = "NULL pointer";
constexpr const char* kCopy = "ax_CopyAttrData";
constexpr const char* kMissing = "sscanf read missing";
constexpr int kRecordBuffer = 89;
constexpr std::size_t kMaxName = 80;
constexpr int kMaxFields = 10;
constexpr int kAttributeUseList = 28;
constexpr uint8_t kAttributeElement = 14;
constexpr int kFrameType = 8, kZoneType = 9, kDatumType = 10;

int Fail(const char* acName, int iCode, const char* acMessage, int iLine) {
  ax_ReportError(acName, iCode, acMessage, kSrc, iLine);
  return iCode;
}

// Reports the callee's code (or 0) while the function returns its own.
int FailAs(const char* acName, int iReported, int iReturned, const char* acMessage, int iLine) {
  ax_ReportError(acName, iReported, acMessage, kSrc, iLine);
  return iReturned;
}

bool st_Copy(_AX_ATTRIBUTE* pzAttr, int iRecord, char acRecord[kRecordBuffer]) {
  return pzAttr != nullptr && ax_CopyAttrData(pzAttr, iRecord, acRecord) == 0;
}

// The leading "%8ld" fields of a record that scan and fit 32 bits.
int st_ScanInts(const char* acRecord, int32_t aiField[kMaxFields]) {
  long al[kMaxFields] = {};
  int nRead = kfx_sscanf10(acRecord, "%8ld%8ld%8ld%8ld%8ld%8ld%8ld%8ld%8ld%8ld", &al[0], &al[1], &al[2], &al[3],
                           &al[4], &al[5], &al[6], &al[7], &al[8], &al[9]);
  int nValid = 0;
  for (; nValid < nRead && al[nValid] >= INT32_MIN && al[nValid] <= INT32_MAX; ++nValid)
    aiField[nValid] = static_cast<int32_t>(al[nValid]);
  return nValid;
}

using FieldOut = std::pair<int, int32_t*>;  // field (from 0) and its optional output

// Copies a record and stores the listed fields; a record holding fewer
// fields zeroes the outputs and fails with iScanCode.
int st_GetFields(const char* acName, _AX_ATTRIBUTE* pzAttr, int iRecord, int iCopyCode, int iScanCode,
                 std::initializer_list<FieldOut> zFields) {
  char acRecord[kRecordBuffer] = {};
  if (!st_Copy(pzAttr, iRecord, acRecord)) return Fail(acName, iCopyCode, kCopy, __LINE__);
  int32_t aiField[kMaxFields] = {};
  const int nRead = st_ScanInts(acRecord, aiField);
  bool bComplete = true;
  for (const FieldOut& z : zFields) bComplete = bComplete && z.first < nRead;
  for (const FieldOut& z : zFields)
    if (z.second != nullptr) *z.second = bComplete ? aiField[z.first] : 0;
  return bComplete ? 0 : Fail(acName, iScanCode, kMissing, __LINE__);
}

// Codes 2 "ax_GetAttrType" and 3 (the given text) of the typed getters.
int st_CheckType(const char* acName, _AX_ATTRIBUTE* pzAttr, int iWanted, const char* acNotType) {
  int iType = 0;
  if (ax_GetAttrType(pzAttr, &iType) != 0) return Fail(acName, 2, "ax_GetAttrType", __LINE__);
  if (iType != iWanted) return Fail(acName, 3, acNotType, __LINE__);
  return 0;
}

// A name record of at most 80 characters into the caller's 81-byte buffer.
int st_GetName(const char* acName, _AX_ATTRIBUTE* pzAttr, int iRecord, char* acOut) {
  char acRecord[kRecordBuffer] = {};
  if (!st_Copy(pzAttr, iRecord, acRecord)) return Fail(acName, 4, kCopy, __LINE__);
  const std::size_t nLength = std::strlen(acRecord);
  if (nLength > kMaxName) return Fail(acName, 5, "too long name", __LINE__);
  std::memcpy(acOut, acRecord, nLength + 1);
  return 0;
}

// ---- Collectors ----

struct Found {
  int32_t n = 0;
  int32_t nCapacity = 0;
  uint8_t* aeType = nullptr;
  void** apElement = nullptr;
  bool bFrame = false;
};

bool st_IsAcceptedType(uint8_t eType) {
  switch (eType) {
    case 0: case 2: case 4: case 6: case 9: case 10: case 11: case 14: return true;
    default: return false;
  }
}

// The member step over the attribute uses (reported as "st_SearchElement").
int st_SearchElement(void* pAtu, void* pUserData) {
  constexpr const char* kName = "st_SearchElement";
  Found& zFound = *static_cast<Found*>(pUserData);
  void* pElement = nullptr;
  if (const int iStatus = ax_GetAtuElement(pAtu, &pElement); iStatus != 0)
    return FailAs(kName, iStatus, 1, "ax_GetAtuElement", __LINE__);
  uint8_t eType = 0;
  if (ax_GetElementType(pElement, &eType) != 0) return Fail(kName, 2, "ax_GetElementType", __LINE__);
  if (!st_IsAcceptedType(eType)) return Fail(kName, 3, "Invalid element type for group member", __LINE__);
  if (zFound.bFrame && eType == kAttributeElement) {
    int iType = 0;
    if (ax_GetAttrType(static_cast<_AX_ATTRIBUTE*>(pElement), &iType) != 0)
      return Fail(kName, 4, "ax_GetAttrType", __LINE__);
    // A frame is attached to its zones too; they are listed by ax_GetGDTFrameAllZone.
    if (iType == kZoneType) return 0;
  }
  if (zFound.n >= zFound.nCapacity) return Fail(kName, 3, "Invalid element type for group member", __LINE__);
  zFound.aeType[zFound.n] = eType;
  zFound.apElement[zFound.n] = pElement;
  ++zFound.n;
  return 0;
}

int st_CollectAssociates(const char* acName, _AX_ATTRIBUTE* pzAttr, bool bFrame, int32_t* pnElement,
                         uint8_t** paeType, void*** papElement) {
  if (pnElement == nullptr) return Fail(acName, 1, kNullPointer, __LINE__);
  int nUse = 0;
  if (const int iStatus = ax_GetAllElement(pzAttr, kAttributeUseList, &nUse, nullptr); iStatus != 0)
    return FailAs(acName, iStatus, 2, "ax_GetAttrAttrUseListP", __LINE__);
  if (nUse <= 0) {
    *pnElement = 0;
    if (paeType != nullptr) *paeType = nullptr;
    if (papElement != nullptr) *papElement = nullptr;
    return 0;
  }
  Found zFound;
  zFound.bFrame = bFrame;
  zFound.nCapacity = nUse;
  if (ax_calloc(static_cast<std::size_t>(nUse), 1, &zFound.aeType) != 0) return FailAs(acName, 0, 3, "ax_calloc", __LINE__);
  if (ax_calloc(static_cast<std::size_t>(nUse), sizeof(void*), &zFound.apElement) != 0) {
    ax_free(&zFound.aeType);
    return FailAs(acName, 0, 4, "ax_calloc", __LINE__);
  }
  if (const int iStatus =
          ax_DoForAllWithData(pzAttr, kAttributeUseList, &st_SearchElement, kAxDoForAllStopAtError, &zFound);
      iStatus != 0) {
    ax_free(&zFound.aeType);
    ax_free(&zFound.apElement);
    return FailAs(acName, iStatus, 5, "ax_DoForAllWithData", __LINE__);
  }
  *pnElement = zFound.n;
  ax_HandOverOrFree(paeType, zFound.aeType);
  ax_HandOverOrFree(papElement, zFound.apElement);
  return 0;
}

// The attributes of one type among those an annotation is attached to.
int st_CollectByType(const char* acName, _AX_ATTRIBUTE* pzAttr, int iOwnType, const char* acNotType,
                     int iWantedType, int32_t* pnOut, void*** papOut) {
  if (pzAttr == nullptr || pnOut == nullptr || papOut == nullptr) return Fail(acName, 1, kNullPointer, __LINE__);
  if (const int iStatus = st_CheckType(acName, pzAttr, iOwnType, acNotType); iStatus != 0) return iStatus;
  int nUse = 0;
  void** apUse = nullptr;
  if (const int iStatus = ax_GetAllElement(pzAttr, kAttributeUseList, &nUse, &apUse); iStatus != 0)
    return FailAs(acName, iStatus, 2, "ax_GetAllElement", __LINE__);
  struct UseFree {
    void** ap;
    ~UseFree() { ax_free(&ap); }
  } zUses{apUse};
  if (nUse <= 0) {
    *pnOut = 0;
    *papOut = nullptr;
    return 0;
  }
  void** apKept = nullptr;
  if (ax_calloc(static_cast<std::size_t>(nUse), sizeof(void*), &apKept) != 0)
    return FailAs(acName, 0, 4, "ax_calloc", __LINE__);
  int32_t nKept = 0;
  for (int i = 0; i < nUse; ++i) {
    void* pElement = nullptr;
    int iStatus = ax_GetAtuElement(apUse[i], &pElement);
    const char* acFailed = "ax_GetAtuElement";
    int iCode = 1;
    uint8_t eType = 0;
    int iType = 0;
    if (iStatus == 0) {
      iStatus = ax_GetElementType(pElement, &eType);
      acFailed = "ax_GetElementType";
      iCode = 2;
    }
    if (iStatus == 0 && eType == kAttributeElement) {
      iStatus = ax_GetAttrType(static_cast<_AX_ATTRIBUTE*>(pElement), &iType);
      acFailed = "ax_GetAttrType";
    }
    if (iStatus != 0) {
      ax_free(&apKept);
      return FailAs(acName, iStatus, iCode, acFailed, __LINE__);
    }
    if (eType == kAttributeElement && iType == iWantedType) apKept[nKept++] = pElement;
  }
  *pnOut = nKept;
  *papOut = apKept;
  return 0;
}
}  // namespace ax_GetAnnotationData_cpp

// ---- Welds ----

int ax_GetSpotWeldDispAttr(_AX_ATTRIBUTE* pzAttr, int32_t* piLayer, int32_t* piDisplay, int32_t* piPick,
                           int32_t* piColor) {
  using namespace ax_GetAnnotationData_cpp;
  return st_GetFields("ax_GetSpotWeldDispAttr", pzAttr, 0, 1, 2,
                      {{0, piLayer}, {1, piDisplay}, {2, piPick}, {3, piColor}});
}

int ax_GetSpotWeldLineDispAttr(_AX_ATTRIBUTE* pzAttr, int32_t* piLineType, int32_t* piLineThickness) {
  using namespace ax_GetAnnotationData_cpp;
  return st_GetFields("ax_GetSpotWeldLineDispAttr", pzAttr, 1, 1, 2, {{2, piLineType}, {3, piLineThickness}});
}

int ax_GetSpotWeldSymbol(_AX_ATTRIBUTE* pzAttr, int32_t* piSubtype, int32_t* piCritical) {
  using namespace ax_GetAnnotationData_cpp;
  return st_GetFields("ax_GetSpotWeldSymbol", pzAttr, 1, 1, 2, {{0, piSubtype}, {1, piCritical}});
}

int ax_GetLineWeldDispAttr(_AX_ATTRIBUTE* pzAttr, int32_t* piLayer, int32_t* piDisplay, int32_t* piPick,
                           int32_t* piColor) {
  using namespace ax_GetAnnotationData_cpp;
  return st_GetFields("ax_GetLineWeldDispAttr", pzAttr, 0, 1, 2,
                      {{0, piLayer}, {1, piDisplay}, {2, piPick}, {3, piColor}});
}

int ax_GetLineWeldLineDispAttr(_AX_ATTRIBUTE* pzAttr, int32_t aiValue[5]) {
  using namespace ax_GetAnnotationData_cpp;
  int32_t aiRead[5] = {};
  const int iStatus = st_GetFields("ax_GetLineWeldLineDispAttr", pzAttr, 1, 1, 2,
                                   {{0, &aiRead[0]}, {1, &aiRead[1]}, {2, &aiRead[2]}, {3, &aiRead[3]}, {4, &aiRead[4]}});
  if (aiValue != nullptr && iStatus != 1) std::copy(aiRead, aiRead + 5, aiValue);
  return iStatus;
}

int ax_GetLineWeldSymbol(_AX_ATTRIBUTE* pzAttr, int32_t iSide, int32_t* piValue1, int32_t* piValue2,
                         double* pdValue1, double* pdValue2) {
  using namespace ax_GetAnnotationData_cpp;
  constexpr const char* kName = "ax_GetLineWeldSymbol";
  if (iSide != 0 && iSide != 1) return Fail(kName, 1, "Invalid flag", __LINE__);
  char acRecord[kRecordBuffer] = {};
  if (!st_Copy(pzAttr, 2 + iSide, acRecord)) return Fail(kName, 2, kCopy, __LINE__);
  long al[2] = {};
  double ad[2] = {};
  const bool bComplete = kfx_sscanf4(acRecord, "%8ld%8ld%lf%lf", &al[0], &al[1], &ad[0], &ad[1]) == 4 &&
                         al[0] >= INT32_MIN && al[0] <= INT32_MAX && al[1] >= INT32_MIN && al[1] <= INT32_MAX;
  if (piValue1 != nullptr) *piValue1 = bComplete ? static_cast<int32_t>(al[0]) : 0;
  if (piValue2 != nullptr) *piValue2 = bComplete ? static_cast<int32_t>(al[1]) : 0;
  if (pdValue1 != nullptr) *pdValue1 = bComplete ? ad[0] : 0.0;
  if (pdValue2 != nullptr) *pdValue2 = bComplete ? ad[1] : 0.0;
  return bComplete ? 0 : Fail(kName, 3, kMissing, __LINE__);
}

// ---- Locator ----

int ax_GetLocatorData(_AX_ATTRIBUTE* pzAttr, int32_t* piSymbolType, int32_t* piLocatorType, int32_t* piSubtype,
                      int32_t* piLayer, int32_t* piDisplay, int32_t* piPick, int32_t* piColor, int32_t* piReference,
                      AxLocatorFlags* pzFlags) {
  using namespace ax_GetAnnotationData_cpp;
  constexpr const char* kName = "ax_GetLocatorData";
  if (pzAttr == nullptr) return Fail(kName, 1, kNullPointer, __LINE__);
  if (const int iStatus = st_CheckType(kName, pzAttr, 35, "Not Locator Type Attribute"); iStatus != 0) return iStatus;
  char acRecord[kRecordBuffer] = {};
  if (!st_Copy(pzAttr, 0, acRecord)) return Fail(kName, 4, kCopy, __LINE__);
  int32_t aiDisplay[kMaxFields] = {};
  if (st_ScanInts(acRecord, aiDisplay) < 4) return Fail(kName, 5, kMissing, __LINE__);
  if (!st_Copy(pzAttr, 1, acRecord)) return Fail(kName, 6, kCopy, __LINE__);
  long al[4] = {};
  char ac[5] = {};
  if (kfx_sscanf9(acRecord, "%8ld%8ld%8ld%8ld   %c%c%c%c%c", &al[0], &al[1], &al[2], &al[3], &ac[0], &ac[1], &ac[2],
                  &ac[3], &ac[4]) != 9)
    return Fail(kName, 7, kMissing, __LINE__);
  for (long l : al)
    if (l < INT32_MIN || l > INT32_MAX) return Fail(kName, 7, kMissing, __LINE__);
  int32_t* const apiOut[8] = {piLayer, piDisplay, piPick, piColor, piSymbolType, piLocatorType, piSubtype, piReference};
  const int32_t aiValue[8] = {aiDisplay[0], aiDisplay[1], aiDisplay[2], aiDisplay[3],
                              static_cast<int32_t>(al[0]), static_cast<int32_t>(al[1]), static_cast<int32_t>(al[2]),
                              static_cast<int32_t>(al[3])};
  for (int i = 0; i < 8; ++i)
    if (apiOut[i] != nullptr) *apiOut[i] = aiValue[i];
  if (pzFlags != nullptr) {
    const auto On = [](char c) { return c != '0' ? 1 : 0; };
    *pzFlags = AxLocatorFlags{On(ac[0]), On(ac[1]), On(ac[2]), On(ac[3]), On(ac[4])};
  }
  return 0;
}

// ---- Dimension ----

int ax_GetDimensionFlag(_AX_ATTRIBUTE* pzAttr, int32_t iSelector, int32_t* piValue) {
  using namespace ax_GetAnnotationData_cpp;
  constexpr const char* kName = "ax_GetDimensionFlag";
  if (piValue == nullptr) return Fail(kName, 1, kNullPointer, __LINE__);
  const int iRecord = (iSelector >> 4) & 15;
  const int iField = iSelector & 15;
  char acRecord[kRecordBuffer] = {};
  if (!st_Copy(pzAttr, iRecord, acRecord)) return Fail(kName, 1, kCopy, __LINE__);
  int32_t aiField[kMaxFields] = {};
  // Only a field the record holds: the others were never written.
  if (iField >= st_ScanInts(acRecord, aiField)) {
    *piValue = 0;
    return Fail(kName, 2, "Invalid field", __LINE__);
  }
  *piValue = aiField[iField];
  return 0;
}

int ax_GetDimensionData(_AX_ATTRIBUTE* pzAttr, double* pdValue) {
  using namespace ax_GetAnnotationData_cpp;
  constexpr const char* kName = "ax_GetDimensionData";
  if (pzAttr == nullptr || pdValue == nullptr) return Fail(kName, 1, kNullPointer, __LINE__);
  if (const int iStatus = st_CheckType(kName, pzAttr, 7, "Not DIMENSION Type Attribute"); iStatus != 0)
    return iStatus;
  char acRecord[kRecordBuffer] = {};
  if (!st_Copy(pzAttr, 2, acRecord)) return Fail(kName, 2, kCopy, __LINE__);
  double dValue = 0.0;
  const bool bRead = kfx_sscanf1(acRecord, "%lf", &dValue) == 1;
  *pdValue = bRead ? dValue : 0.0;
  return bRead ? 0 : Fail(kName, 4, kMissing, __LINE__);
}

// ---- Tolerance frames and zones, datums ----

int ax_GetGDTFrameType(_AX_ATTRIBUTE* pzAttr, int32_t* piType) {
  using namespace ax_GetAnnotationData_cpp;
  constexpr const char* kName = "ax_GetGDTFrameType";
  if (pzAttr == nullptr || piType == nullptr) return Fail(kName, 1, kNullPointer, __LINE__);
  if (const int iStatus = st_CheckType(kName, pzAttr, kFrameType, "Not GD&T Frame Type Attribute"); iStatus != 0)
    return iStatus;
  return st_GetFields(kName, pzAttr, 0, 4, 5, {{0, piType}});
}

int ax_GetGDTFrameFlag(_AX_ATTRIBUTE* pzAttr, int32_t* piLayer, int32_t* piDisplay, int32_t* piPick,
                       int32_t* piColor) {
  using namespace ax_GetAnnotationData_cpp;
  constexpr const char* kName = "ax_GetGDTFrameFlag";
  if (pzAttr == nullptr || piLayer == nullptr || piDisplay == nullptr || piPick == nullptr || piColor == nullptr)
    return Fail(kName, 1, kNullPointer, __LINE__);
  if (const int iStatus = st_CheckType(kName, pzAttr, kFrameType, "Not GDT Frame Type Attribute"); iStatus != 0)
    return iStatus;
  return st_GetFields(kName, pzAttr, 1, 2, 4, {{0, piLayer}, {1, piDisplay}, {2, piPick}, {3, piColor}});
}

int ax_GetGDTFrameName(_AX_ATTRIBUTE* pzAttr, char* acName) {
  using namespace ax_GetAnnotationData_cpp;
  constexpr const char* kName = "ax_GetGDTFrameName";
  if (pzAttr == nullptr || acName == nullptr) return Fail(kName, 1, kNullPointer, __LINE__);
  if (const int iStatus = st_CheckType(kName, pzAttr, kFrameType, "Not GD&T Frame Type Attribute"); iStatus != 0)
    return iStatus;
  return st_GetName(kName, pzAttr, 2, acName);
}

int ax_GetGDTZoneData(_AX_ATTRIBUTE* pzAttr, double* pdValue, int32_t* piModifier) {
  using namespace ax_GetAnnotationData_cpp;
  constexpr const char* kName = "ax_GetGDTZoneData";
  if (pzAttr == nullptr || pdValue == nullptr || piModifier == nullptr) return Fail(kName, 1, kNullPointer, __LINE__);
  if (const int iStatus = st_CheckType(kName, pzAttr, kZoneType, "Not GDT Zone Type Attribute"); iStatus != 0)
    return iStatus;
  char acRecord[kRecordBuffer] = {};
  if (!st_Copy(pzAttr, 0, acRecord)) return Fail(kName, 2, kCopy, __LINE__);
  double dValue = 0.0;
  if (kfx_sscanf1(acRecord, "%lf\n", &dValue) != 1) {
    *pdValue = 0.0;
    *piModifier = 0;
    return Fail(kName, 4, kMissing, __LINE__);
  }
  *pdValue = dValue;
  return st_GetFields(kName, pzAttr, 1, 2, 4, {{0, piModifier}});
}

int ax_GetDatumName(_AX_ATTRIBUTE* pzAttr, char* acName) {
  using namespace ax_GetAnnotationData_cpp;
  constexpr const char* kName = "ax_GetDatumName";
  if (pzAttr == nullptr || acName == nullptr) return Fail(kName, 1, kNullPointer, __LINE__);
  if (const int iStatus = st_CheckType(kName, pzAttr, kDatumType, "Not Datum Type Attribute"); iStatus != 0)
    return iStatus;
  return st_GetName(kName, pzAttr, 0, acName);
}

int ax_GetDatumFlag(_AX_ATTRIBUTE* pzAttr, int32_t* piKind, int32_t* piCode, int32_t* piColor) {
  using namespace ax_GetAnnotationData_cpp;
  constexpr const char* kName = "ax_GetDatumFlag";
  if (pzAttr == nullptr || piKind == nullptr || piCode == nullptr || piColor == nullptr)
    return Fail(kName, 1, kNullPointer, __LINE__);
  if (const int iStatus = st_CheckType(kName, pzAttr, kDatumType, "Not Datum Type Attribute"); iStatus != 0)
    return iStatus;
  return st_GetFields(kName, pzAttr, 1, 4, 5, {{0, piKind}, {1, piCode}, {2, piColor}});
}

// ---- Polyline ----

int ax_GetPolylineDispAttr(_AX_ATTRIBUTE* pzAttr, int32_t* piLayer, int32_t* piDisplay, int32_t* piPick,
                           int32_t* piColor) {
  using namespace ax_GetAnnotationData_cpp;
  constexpr const char* kName = "ax_GetPolylineDispAttr";
  if (const int iStatus = st_CheckType(kName, pzAttr, 25, "Not Polyline Type Attribute"); iStatus != 0)
    return iStatus;
  return st_GetFields(kName, pzAttr, 0, 4, 5, {{1, piLayer}, {2, piDisplay}, {3, piPick}, {4, piColor}});
}

int ax_GetPolylineType2(_AX_ATTRIBUTE* pzAttr, int32_t* piType) {
  using namespace ax_GetAnnotationData_cpp;
  constexpr const char* kName = "ax_GetPolylineType2";
  if (piType == nullptr) return Fail(kName, 2, "NULL output", __LINE__);
  if (const int iStatus = st_CheckType(kName, pzAttr, 25, "Not Polyline Type Attribute"); iStatus != 0)
    return iStatus;
  return st_GetFields(kName, pzAttr, 0, 4, 5, {{0, piType}});
}

int ax_GetPolylineType(_AX_ATTRIBUTE* pzAttr, int32_t* piType) {
  using namespace ax_GetAnnotationData_cpp;
  constexpr const char* kName = "ax_GetPolylineType";
  if (piType == nullptr) return Fail(kName, 1, "NULL output", __LINE__);
  if (ax_GetPolylineType2(pzAttr, piType) != 0) return Fail(kName, 2, "ax_GetPolylineType2", __LINE__);
  return 0;
}

// ---- Collectors ----

int ax_GetGDTAllAssociates(_AX_ATTRIBUTE* pzAttr, int32_t* pnElement, uint8_t** paeType, void*** papElement) {
  using namespace ax_GetAnnotationData_cpp;
  return st_CollectAssociates("ax_GetGDTAllAssociates", pzAttr, true, pnElement, paeType, papElement);
}

int ax_GetDatumAllReference(_AX_ATTRIBUTE* pzAttr, char* acName, int32_t* pnElement, uint8_t** paeType,
                            void*** papElement) {
  using namespace ax_GetAnnotationData_cpp;
  constexpr const char* kName = "ax_GetDatumAllReference";
  if (acName != nullptr && ax_GetDatumName(pzAttr, acName) != 0)
    return Fail(kName, 1, "Error in ax_GetDatumName", __LINE__);
  return st_CollectAssociates(kName, pzAttr, false, pnElement, paeType, papElement);
}

int ax_GetGDTFrameAllZone(_AX_ATTRIBUTE* pzAttr, int32_t* pnZone, void*** papZone) {
  using namespace ax_GetAnnotationData_cpp;
  return st_CollectByType("ax_GetGDTFrameAllZone", pzAttr, kFrameType, "Not GDT Frame Type Attribute", kZoneType,
                          pnZone, papZone);
}

int ax_GetGDTZoneAllDatum(_AX_ATTRIBUTE* pzAttr, int32_t* pnDatum, void*** papDatum) {
  using namespace ax_GetAnnotationData_cpp;
  return st_CollectByType("ax_GetGDTZoneAllDatum", pzAttr, kZoneType, "Not GDT Zone Type Attribute", kDatumType,
                          pnDatum, papDatum);
}
