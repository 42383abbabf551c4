// Whether a body holds anything.
#include "zuk_access/ax_IsEmptyBody.h"

#include "kfc_model/KxmVersion.h"
#include "kfc_utility/KxuException.h"
#include "zuk_access/ax_BodyListData.h"
#include "zuk_access/ax_GetAttributeData.h"
#include "zuk_access/ax_GetBodyData.h"
#include "zuk_list/ax_GetAllElement.h"
#include "zuk_utility/ax_ErrorUtil.h"
#include "zuk_utility/ax_free.h"

namespace ax_IsEmptyBody_cpp {
constexpr const char* kSrc = "src/zuk_access/ax_IsEmptyBody";
constexpr int kFirstElementList = 8;
constexpr int kLastElementList = 16;
constexpr int kAttributeList = 30;

bool st_IsLoaded(const _AX_BODY* pzBody) {
  int32_t iLoad = 0;
  return ax_GetBodyLoadF(pzBody, &iLoad) == 0 && iLoad == 1;
}

// Whether a list from iFirst to the last element list has a member; throws
// KxuRuntimeErrorWithMsg when a list cannot be read.
bool st_HasElements(_AX_BODY* pzBody, int iFirst) {
  for (int iList = iFirst; iList <= kLastElementList; ++iList) {
    int nElement = 0;
    if (ax_GetAllElement(pzBody, iList, &nElement, nullptr) != 0)
      throw kfc::KxuRuntimeErrorWithMsg("ax_GetAllElement", kSrc, __LINE__);
    if (nElement > 0) return true;
  }
  return false;
}

bool st_HasMesh(const _AX_BODY* pzBody) {
  kfc::KxmPolygonVolume* pzMesh = nullptr;
  if (ax_GetBodyMeshN(pzBody, &pzMesh) != 0) throw kfc::KxuRuntimeErrorWithMsg("ax_GetBodyMeshN", kSrc, __LINE__);
  return pzMesh != nullptr;
}

// With the test, only attributes whose type means something alone count.
bool st_HasAttributes(_AX_BODY* pzBody, bool bAttrTest) {
  int nAttr = 0;
  void** apAttr = nullptr;
  if (ax_GetAllElement(pzBody, kAttributeList, &nAttr, bAttrTest ? &apAttr : nullptr) != 0)
    throw kfc::KxuRuntimeErrorWithMsg("ax_GetAllElement", kSrc, __LINE__);
  if (!bAttrTest) return nAttr > 0;
  bool bMeaningful = false;
  for (int i = 0; i < nAttr && !bMeaningful; ++i) {
    int iType = 0;
    if (ax_GetAttrType(static_cast<const _AX_ATTRIBUTE*>(apAttr[i]), &iType) != 0) {
      ax_free(&apAttr);
      throw kfc::KxuRuntimeErrorWithMsg("ax_GetAttrType", kSrc, __LINE__);
    }
    bMeaningful = kfc::KxmEnumAttributeType(iType).HasMeaningIndependently();
  }
  ax_free(&apAttr);
  return bMeaningful;
}
}  // namespace ax_IsEmptyBody_cpp

int st_IsEmptyBodyElement(_AX_BODY* pzBody, int bAttrTest, int* pbIsEmpty) {
  using namespace ax_IsEmptyBody_cpp;
  try {
    if (!(pzBody != 0)) throw kfc::KxuRuntimeError("pzBody != 0", kSrc, __LINE__);
    if (!(pbIsEmpty != 0)) throw kfc::KxuRuntimeError("pbIsEmpty != 0", kSrc, __LINE__);
    *pbIsEmpty = st_HasElements(pzBody, kFirstElementList) || st_HasAttributes(pzBody, (bAttrTest & 0xFF) != 0) ||
                         st_HasMesh(pzBody)
                     ? 0
                     : 1;
    return 0;
  }
  KXU_CATCH_STATUS("st_IsEmptyBodyElement", kSrc)
}

int st_IsEmptyBody(_AX_BODY* pzBody, int bAttrTest, int* pbIsEmpty) {
  using namespace ax_IsEmptyBody_cpp;
  try {
    if (!(pzBody != 0)) throw kfc::KxuRuntimeError("pzBody != 0", kSrc, __LINE__);
    if (!(pbIsEmpty != 0)) throw kfc::KxuRuntimeError("pbIsEmpty != 0", kSrc, __LINE__);
    // Contents that are not in memory cannot be shown to be absent.
    if (!st_IsLoaded(pzBody)) {
      *pbIsEmpty = 0;
      return 0;
    }
    return st_IsEmptyBodyElement(pzBody, bAttrTest, pbIsEmpty);
  }
  KXU_CATCH_STATUS("st_IsEmptyBody", kSrc)
}

int ax_IsEmptyBody(_AX_BODY* pzBody, int* pbIsEmpty) { return st_IsEmptyBody(pzBody, 0, pbIsEmpty); }

int ax_IsEmptyBodyElement(_AX_BODY* pzBody, int* pbIsEmpty) { return st_IsEmptyBodyElement(pzBody, 0, pbIsEmpty); }

int ax_IsEmptyBody2(_AX_BODY* pzBody, int iLevel, int* pbIsEmpty) {
  using namespace ax_IsEmptyBody_cpp;
  constexpr const char* kName = "ax_IsEmptyBody2";
  if (iLevel == 0) return ax_IsEmptyBody(pzBody, pbIsEmpty);
  if (pbIsEmpty == nullptr) {
    ax_ReportError(kName, 1, "NULL pointer", kSrc, __LINE__);
    return 1;
  }
  *pbIsEmpty = 1;
  constexpr int kFirstListOfLevel[] = {8, 9, 12, 14};
  if (iLevel < 1 || iLevel > 4) {
    ax_ReportError(kName, 99, "Invald flag", kSrc, __LINE__);
    return 99;
  }
  try {
    if (!st_IsLoaded(pzBody)) {
      *pbIsEmpty = 0;
      return 0;
    }
    bool bHasElements = false;
    try {
      bHasElements = st_HasElements(pzBody, kFirstListOfLevel[iLevel - 1]);
    } catch (const kfc::KxuException&) {
      ax_ReportError(kName, 11, "ax_GetAllElement", kSrc, __LINE__);
      return 11;
    }
    *pbIsEmpty = bHasElements || st_HasMesh(pzBody) ? 0 : 1;
    return 0;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}
