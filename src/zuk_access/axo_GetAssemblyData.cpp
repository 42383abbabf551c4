// Queries of the version-1 assembly form.
#include "zuk_access/axo_GetAssemblyData.h"

#include <cstring>
#include <memory>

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

namespace axo_GetAssemblyData_cpp {
constexpr const char* kSrc = "src/zuk_access/axo_GetAssemblyData";
constexpr const char* kNullPointer = "NULL pointer";
constexpr int kRecordBuffer = 89;
constexpr std::size_t kNameBuffer = 80;
constexpr int kGroupType = 3, kAssemblyType = 4, kInstanceType = 5;
constexpr int kElementList = 28, kAttributeList = 32;
constexpr uint8_t kAttributeElement = 14;

int Fail(const char* acName, int iCode, const char* acMessage, int iLine) {
  ax_ReportError(acName, iCode, acMessage, kSrc, iLine);
  return iCode;
}

// Record 0 into the caller's 80-byte buffer; iCopyCode for a failed copy.
int st_CopyName(const char* acName, _AX_ATTRIBUTE* pzAttr, int iCopyCode, char* acOut) {
  char acRecord[kRecordBuffer] = {};
  if (ax_CopyAttrData(pzAttr, 0, acRecord) != 0) return Fail(acName, iCopyCode, "ax_CopyAttrData", __LINE__);
  const std::size_t nLength = std::strlen(acRecord);
  if (nLength >= kNameBuffer)
    return Fail(acName, static_cast<int>(nLength - (kNameBuffer - 1)), "Bytes_owerwrite", __LINE__);
  std::memcpy(acOut, acRecord, nLength + 1);
  return 0;
}

// The attribute type of an element that is an attribute; 0 when it is not.
// False when a query fails.
bool st_AttributeTypeOf(void* pElement, int* piType) {
  uint8_t eType = 0;
  *piType = 0;
  if (ax_GetElementType(pElement, &eType) != 0) return false;
  if (eType != kAttributeElement) return true;
  return ax_GetAttrType(static_cast<_AX_ATTRIBUTE*>(pElement), piType) == 0;
}

struct Collected {
  int32_t n = 0;
  int32_t nCapacity = 0;
  void** apElement = nullptr;
  uint8_t* aeType = nullptr;
  bool bAttributeSide = false;  // list 32: the far side of a use is its attribute
};

// Instances on the far side of each use (reported as "st_SearchAsmInst").
int st_SearchAsmInst(void* pAtu, void* pUserData) {
  constexpr const char* kName = "st_SearchAsmInst";
  Collected& zFound = *static_cast<Collected*>(pUserData);
  void* pFar = nullptr;
  if (zFound.bAttributeSide) {
    _AX_ATTRIBUTE* pzAttr = nullptr;
    if (ax_GetAtuAttribute(pAtu, &pzAttr) != 0) return Fail(kName, 1, "ax_GetAtuAttribute", __LINE__);
    pFar = pzAttr;
  } else if (ax_GetAtuElement(pAtu, &pFar) != 0) {
    return Fail(kName, 1, "ax_GetAtuElement", __LINE__);
  }
  int iType = 0;
  if (!st_AttributeTypeOf(pFar, &iType)) return Fail(kName, 2, "ax_GetElementType", __LINE__);
  if (iType != kInstanceType || zFound.n >= zFound.nCapacity) return 0;
  zFound.apElement[zFound.n++] = pFar;
  return 0;
}

// The members of a group (reported as "st_SearchAsmInst").
int st_SearchGroupMember(void* pAtu, void* pUserData) {
  return ax_AddGroupMember(pAtu, *static_cast<AxGroupMembers*>(pUserData), "st_SearchAsmInst", kSrc);
}

int st_CollectInstances(const char* acName, _AX_ATTRIBUTE* pzAssembly, bool bAttributeSide, int32_t* pnOut,
                        void*** papOut) {
  if (pzAssembly == nullptr || pnOut == nullptr) return Fail(acName, 1, kNullPointer, __LINE__);
  int iType = 0;
  if (ax_GetAttrType(pzAssembly, &iType) != 0) return Fail(acName, 2, "Error in ax_GetAttrType", __LINE__);
  if (iType != kAssemblyType) return Fail(acName, 3, "This is not Assembly Attribute", __LINE__);
  const int iList = bAttributeSide ? kAttributeList : kElementList;
  int nUse = 0;
  if (ax_GetAllElement(pzAssembly, iList, &nUse, nullptr) != 0) return Fail(acName, 4, "ax_GetAllElement", __LINE__);
  Collected zFound;
  zFound.bAttributeSide = bAttributeSide;
  zFound.nCapacity = nUse;
  if (nUse > 0 && ax_calloc(static_cast<std::size_t>(nUse), sizeof(void*), &zFound.apElement) != 0)
    return Fail(acName, 5, "ax_calloc", __LINE__);
  if (nUse > 0 && ax_DoForAllWithData(pzAssembly, iList, &st_SearchAsmInst, kAxDoForAllStopAtError, &zFound) != 0) {
    ax_free(&zFound.apElement);
    return Fail(acName, 6, "ax_DoForAllWithData", __LINE__);
  }
  *pnOut = zFound.n;
  if (zFound.n == 0) ax_free(&zFound.apElement);
  ax_HandOverOrFree(papOut, zFound.apElement);
  return 0;
}

// The attributes of one type attached to pzAttr (list 32), with the codes of
// the list, the allocation, the use's attribute and its type.
struct WalkCodes {
  int iList, iCalloc, iAtu, iType;
};

int st_AttachedOfType(const char* acName, _AX_ATTRIBUTE* pzAttr, int iWanted, const WalkCodes& zCodes,
                      int32_t* pnOut, void*** papOut) {
  int nUse = 0;
  void** apUse = nullptr;
  if (ax_GetAllElement(pzAttr, kAttributeList, &nUse, &apUse) != 0)
    return Fail(acName, zCodes.iList, "ax_GetAllElement", __LINE__);
  const std::unique_ptr<void*, void (*)(void**)> pzUses(apUse, [](void** ap) { ax_free(&ap); });
  void** apKept = nullptr;
  if (nUse > 0 && ax_calloc(static_cast<std::size_t>(nUse), sizeof(void*), &apKept) != 0)
    return Fail(acName, zCodes.iCalloc, "ax_calloc", __LINE__);
  int32_t nKept = 0;
  for (int i = 0; i < nUse; ++i) {
    _AX_ATTRIBUTE* pzFar = nullptr;
    int iType = 0;
    if (ax_GetAtuAttribute(apUse[i], &pzFar) != 0) {
      ax_free(&apKept);
      return Fail(acName, zCodes.iAtu, "ax_GetAtuAttribute", __LINE__);
    }
    if (ax_GetAttrType(pzFar, &iType) != 0) {
      ax_free(&apKept);
      return Fail(acName, zCodes.iType, "ax_GetAttrType", __LINE__);
    }
    if (iType == iWanted) apKept[nKept++] = pzFar;
  }
  *pnOut = nKept;
  if (nKept == 0) ax_free(&apKept);
  ax_HandOverOrFree(papOut, apKept);
  return 0;
}

// The placed element of an instance: list 28 must hold exactly one use, whose
// element is an assembly or a group.
int st_PlacedElement(_AX_ATTRIBUTE* pzInstance, void** ppPlaced) {
  int nUse = 0;
  if (ax_GetAllElement(pzInstance, kElementList, &nUse, nullptr) != 0 || nUse != 1) return 4;
  void* pAtu = nullptr;
  if (ax_GetFirstElement(pzInstance, kElementList, &pAtu) != 0) return 5;
  void* pElement = nullptr;
  if (ax_GetAtuElement(pAtu, &pElement) != 0) return 6;
  uint8_t eType = 0;
  if (ax_GetElementType(pElement, &eType) != 0) return 7;
  if (eType != kAttributeElement) return 8;
  int iType = 0;
  if (ax_GetAttrType(static_cast<_AX_ATTRIBUTE*>(pElement), &iType) != 0) return 9;
  if (iType != kGroupType && iType != kAssemblyType) return 10;
  *ppPlaced = pElement;
  return 0;
}

// Records 1 to 4 as the rows of the placement; any record that cannot be read
// or holds fewer than three reals zeroes the whole placement.
bool st_ReadPlacement(_AX_ATTRIBUTE* pzInstance, double adPlacement[12]) {
  double adRead[12] = {};
  bool bOk = true;
  for (int iRow = 0; iRow < 4 && bOk; ++iRow) {
    char* acRaw = nullptr;
    bOk = ax_GetAttrData(pzInstance, 1 + iRow, &acRaw) == 0 && acRaw != nullptr &&
          kfx_sscanf3(acRaw, "%lf%lf%lf", &adRead[3 * iRow], &adRead[3 * iRow + 1], &adRead[3 * iRow + 2]) == 3;
    ax_free(&acRaw);
  }
  for (int i = 0; i < 12; ++i) adPlacement[i] = bOk ? adRead[i] : 0.0;
  return bOk;
}
}  // namespace axo_GetAssemblyData_cpp

// ---- Names ----

int axo_GetAssemblyName(_AX_ATTRIBUTE* pzAssembly, char* acName) {
  using namespace axo_GetAssemblyData_cpp;
  constexpr const char* kName = "axo_GetAssemblyName";
  if (pzAssembly == nullptr || acName == nullptr) return Fail(kName, 1, kNullPointer, __LINE__);
  return st_CopyName(kName, pzAssembly, 2, acName);
}

int axo_GetInstanceName(_AX_ATTRIBUTE* pzInstance, char* acName) {
  using namespace axo_GetAssemblyData_cpp;
  constexpr const char* kName = "axo_GetInstanceName";
  if (pzInstance == nullptr || acName == nullptr) return Fail(kName, 1, kNullPointer, __LINE__);
  int iType = 0;
  if (ax_GetAttrType(pzInstance, &iType) != 0) return Fail(kName, 2, "This is not Instance Element", __LINE__);
  if (iType != kInstanceType) return Fail(kName, 3, "This is not Instance Element", __LINE__);
  return st_CopyName(kName, pzInstance, 4, acName);
}

int axo_GetGroupName(_AX_ATTRIBUTE* pzGroup, char* acName) {
  using namespace axo_GetAssemblyData_cpp;
  constexpr const char* kName = "axo_GetGroupName";
  if (pzGroup == nullptr || acName == nullptr) return Fail(kName, 1, kNullPointer, __LINE__);
  int iType = 0;
  if (ax_GetAttrType(pzGroup, &iType) != 0) return Fail(kName, 2, "ax_GetAttrType", __LINE__);
  if (iType != kGroupType) return Fail(kName, 3, "This is not Group Element", __LINE__);
  return st_CopyName(kName, pzGroup, 4, acName);
}

// ---- Assemblies ----

int axo_GetAssemblyInstance(_AX_ATTRIBUTE* pzAssembly, int32_t* pnInstance, void*** papInstance) {
  using namespace axo_GetAssemblyData_cpp;
  return st_CollectInstances("axo_GetAssemblyInstance", pzAssembly, false, pnInstance, papInstance);
}

int axo_GetAssemblyTransformedInstance(_AX_ATTRIBUTE* pzAssembly, int32_t* pnInstance, void*** papInstance) {
  using namespace axo_GetAssemblyData_cpp;
  return st_CollectInstances("axo_GetAssemblyTransformedInstance", pzAssembly, true, pnInstance, papInstance);
}

int axo_IsTopAssembly(_AX_ATTRIBUTE* pzAssembly, int32_t* pbTop) {
  using namespace axo_GetAssemblyData_cpp;
  constexpr const char* kName = "axo_IsTopAssembly";
  if (pzAssembly == nullptr || pbTop == nullptr) return Fail(kName, 1, kNullPointer, __LINE__);
  int iType = 0;
  if (ax_GetAttrType(pzAssembly, &iType) != 0) return Fail(kName, 1, "ax_GetAttrType", __LINE__);
  if (iType != kAssemblyType) return Fail(kName, -1, "This is not assembly", __LINE__);
  int32_t nPlacing = 0;
  void** apPlacing = nullptr;
  if (const int iStatus = st_AttachedOfType(kName, pzAssembly, kInstanceType, WalkCodes{2, 2, 3, 4}, &nPlacing,
                                            &apPlacing);
      iStatus != 0)
    return iStatus;
  ax_free(&apPlacing);
  *pbTop = nPlacing == 0 ? 1 : 0;
  return 0;
}

// ---- Instances ----

int axo_GetInstanceData(_AX_ATTRIBUTE* pzInstance, void** ppPlaced, char* acName, double adPlacement[12]) {
  using namespace axo_GetAssemblyData_cpp;
  int iType = 0;
  if (pzInstance == nullptr || ax_GetAttrType(pzInstance, &iType) != 0) return 1;
  if (iType != kInstanceType) return 2;
  if (acName != nullptr && axo_GetInstanceName(pzInstance, acName) != 0) return 2;
  if (ppPlaced != nullptr)
    if (const int iStatus = st_PlacedElement(pzInstance, ppPlaced); iStatus != 0) return iStatus;
  if (adPlacement != nullptr && !st_ReadPlacement(pzInstance, adPlacement)) return 11;
  return 0;
}

int axo_GetInstanceParents(_AX_ATTRIBUTE* pzInstance, int32_t* pnParent, void*** papParent) {
  using namespace axo_GetAssemblyData_cpp;
  constexpr const char* kName = "axo_GetInstanceParents";
  if (pnParent == nullptr) {
    Fail(kName, 0, kNullPointer, __LINE__);
    return 1;
  }
  return st_AttachedOfType(kName, pzInstance, kAssemblyType, WalkCodes{11, 12, 21, 22}, pnParent, papParent);
}

// ---- Groups ----

int axo_GetGroupAllInstances(_AX_ATTRIBUTE* pzGroup, int32_t* pnInstance, void*** papInstance) {
  using namespace axo_GetAssemblyData_cpp;
  constexpr const char* kName = "axo_GetGroupAllInstances";
  if (pnInstance == nullptr) return Fail(kName, 1, kNullPointer, __LINE__);
  return st_AttachedOfType(kName, pzGroup, kInstanceType, WalkCodes{1, 2, 3, 4}, pnInstance, papInstance);
}

int axo_gtgrdt(_AX_ATTRIBUTE* pzGroup, char* acName, int32_t* pnMember, uint8_t** paeType, void*** papMember) {
  using namespace axo_GetAssemblyData_cpp;
  constexpr const char* kName = "axo_gtgrdt";
  if (pnMember == nullptr) return Fail(kName, 1, kNullPointer, __LINE__);
  if (acName != nullptr && axo_GetGroupName(pzGroup, acName) != 0)
    return Fail(kName, 1, "Error in axo_GetGroupName", __LINE__);
  int nUse = 0;
  if (ax_GetAllElement(pzGroup, kElementList, &nUse, nullptr) != 0)
    return Fail(kName, 2, "ax_GetAttrAttrUseListP", __LINE__);
  if (nUse <= 0) {
    *pnMember = 0;
    if (paeType != nullptr) *paeType = nullptr;
    if (papMember != nullptr) *papMember = nullptr;
    return 0;
  }
  AxGroupMembers zFound;
  zFound.nCapacity = nUse;
  if (ax_calloc(static_cast<std::size_t>(nUse), 1, &zFound.aeType) != 0) return Fail(kName, 3, "ax_calloc", __LINE__);
  if (ax_calloc(static_cast<std::size_t>(nUse), sizeof(void*), &zFound.apElement) != 0) {
    ax_free(&zFound.aeType);
    return Fail(kName, 4, "ax_calloc", __LINE__);
  }
  if (ax_DoForAllWithData(pzGroup, kElementList, &st_SearchGroupMember, kAxDoForAllStopAtError, &zFound) != 0) {
    ax_free(&zFound.aeType);
    ax_free(&zFound.apElement);
    return Fail(kName, 5, "ax_DoForAllWithData", __LINE__);
  }
  *pnMember = zFound.n;
  ax_HandOverOrFree(paeType, zFound.aeType);
  ax_HandOverOrFree(papMember, zFound.apElement);
  return 0;
}
