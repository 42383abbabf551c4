// Recording ShellsInterfere check errors of both kinds.
#include "zuk_check/ck_SetErrorShellsInterfere.h"

#include "kfc_utility/KxuException.h"
#include "zuk_check/ck_ErrorItemSteps.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ck_SetErrorShellsInterfere_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_SetErrorShellsInterfere";
constexpr const char* kName = "ck_SetErrorShellsInterfere";
}  // namespace ck_SetErrorShellsInterfere_cpp

int ck_SetErrorShellsInterfere(_AX_SHELL* pzShell1, _AX_SHELL* pzShell2, int iType, _AX_FACE* const* apFacePair,
                               const double* adValue, _AX_ATTRIBUTE** ppzAttr) {
  using namespace ck_SetErrorShellsInterfere_cpp;
  try {
    if (adValue == nullptr) {
      ax_ReportError(kName, 1, "NULL pointer", kSrc, __LINE__);
      return 1;
    }
    void* const apShell[2] = {pzShell1, pzShell2};
    _AX_BODY* pzBody = nullptr;
    if (const int iStatus = ck_GetErrorCommonBody(kName, kSrc, apShell, 1, 2, &pzBody); iStatus != 0) return iStatus;
    CkNewErrorAttribute zAttr;
    if (const int iStatus = ck_CreateErrorAttributeInBody(kName, kSrc, pzBody, iType, 3, zAttr.Ref()); iStatus != 0)
      return iStatus;
    for (int i = 0; i < 2; ++i) {
      if (const int iStatus = ck_AttachErrorElement(kName, kSrc, zAttr.Get(), apShell[i], 4); iStatus != 0)
        return iStatus;
      if (apFacePair == nullptr || (i == 1 && apFacePair[1] == apFacePair[0])) continue;
      if (const int iStatus = ck_AttachErrorElement(kName, kSrc, zAttr.Get(), apFacePair[i], 5); iStatus != 0)
        return iStatus;
    }
    CkErrorItems zItems;
    for (int i = 0; i < 5; ++i) zItems.AddReals({adValue[i]});
    if (const int iStatus = ck_AddErrorItems(kName, kSrc, zAttr.Get(), zItems, 13); iStatus != 0) return iStatus;
    zAttr.Keep(ppzAttr);
    return 0;
  }
  KXU_CATCH_STATUS(ck_SetErrorShellsInterfere_cpp::kName, ck_SetErrorShellsInterfere_cpp::kSrc)
}

int ck_SetErrorShellsInterfereInVolume(_AX_SHELL* pzShell1, _AX_SHELL* pzShell2, _AX_FACE* const* apFacePair,
                                       const double* adValue, _AX_ATTRIBUTE** ppzAttr) {
  return ck_SetErrorShellsInterfere(pzShell1, pzShell2, kCkShellsInterfereInVolume, apFacePair, adValue, ppzAttr);
}

int ck_SetErrorShellsInBodyInterfere(_AX_SHELL* pzShell1, _AX_SHELL* pzShell2, _AX_FACE* const* apFacePair,
                                     const double* adValue, _AX_ATTRIBUTE** ppzAttr) {
  return ck_SetErrorShellsInterfere(pzShell1, pzShell2, kCkShellsInBodyInterfere, apFacePair, adValue, ppzAttr);
}
