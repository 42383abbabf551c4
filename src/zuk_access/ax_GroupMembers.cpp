#include "zuk_access/ax_GroupMembers.h"

#include "zuk_access/ax_GetAttributeData.h"
#include "zuk_list/ax_ElementHandle.h"
#include "zuk_list/ax_ElementListCalls.h"
#include "zuk_utility/ax_ErrorUtil.h"

int ax_AddGroupMember(void* pAtu, AxGroupMembers& zMembers, const char* acName, const char* acSrc) {
  const auto Fail = [&](int iCode, const char* acMessage, int iLine) {
    ax_ReportError(acName, iCode, acMessage, acSrc, iLine);
    return iCode;
  };
  void* pElement = nullptr;
  if (ax_GetAtuElement(pAtu, &pElement) != 0) return Fail(1, "ax_GetAtuElement", __LINE__);
  uint8_t eType = 0;
  if (ax_GetElementType(pElement, &eType) != 0) return Fail(2, "ax_GetElementType", __LINE__);
  switch (eType) {
    case AX_VERTEX_TYPE: case AX_EDGE_TYPE: case AX_TSUR_TYPE: case AX_FACE_TYPE: case AX_VOLUME_TYPE:
    case AX_ATTRIBUTE_TYPE: break;
    default: return Fail(3, "Invalid element type for group member", __LINE__);
  }
  if (zMembers.n >= zMembers.nCapacity) return Fail(3, "Invalid element type for group member", __LINE__);
  zMembers.aeType[zMembers.n] = eType;
  zMembers.apElement[zMembers.n++] = pElement;
  return 0;
}
