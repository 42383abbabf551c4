// Names of a body's scratch data files.
#include "zuk_access/ax_BodyDataFileName.h"

#include <cstring>
#include <string>

#include "kfc_utility/KxuException.h"
#include "kfc_utility/KxuStringConverter.h"
#include "zuk_utility/ax_CopyMbcsString.h"

namespace ax_BodyDataFileName_cpp {
constexpr const char* kSrc = "src/zuk_access/ax_BodyDataFileName";

using NameField = char (_AX_BODY::*)[kAxFileNameSize];

void st_SetName(_AX_BODY* pzBody, const char* acFileName, NameField pmField) {
  if (!pzBody) throw kfc::KxuRuntimeError("pzBody", kSrc, __LINE__);
  if (!acFileName) throw kfc::KxuRuntimeError("acFileName", kSrc, __LINE__);
  const kfc::KxuK2A acAcp(acFileName);
  const std::size_t nLength = std::strlen(acAcp);
  if (nLength >= kAxFileNameSize) throw kfc::KxuRuntimeErrorWithMsg("Too long file name", kSrc, __LINE__);
  std::memcpy(pzBody->*pmField, static_cast<const char*>(acAcp), nLength + 1);
}

void st_GetName(const _AX_BODY* pzBody, NameField pmField, char* acFileName) {
  if (!(pzBody != 0)) throw kfc::KxuRuntimeError("pzBody != 0", kSrc, __LINE__);
  if (!(acFileName != 0)) throw kfc::KxuRuntimeError("acFileName != 0", kSrc, __LINE__);
  // Read only up to the field's size: a full field has no terminator.
  const char* const acField = pzBody->*pmField;
  const std::string strStored(acField, strnlen(acField, kAxFileNameSize));
  const kfc::KxuA2K acText(strStored.c_str());
  if (ax_CopyMbcsString(acText, kAxFileNameSize, acFileName) != 0)
    throw kfc::KxuRuntimeErrorWithMsg("ax_CopyMbcsString", kSrc, __LINE__);
}
}  // namespace ax_BodyDataFileName_cpp

int ax_SetBodyCrvDataFileName(_AX_BODY* pzBody, const char* acFileName) {
  using namespace ax_BodyDataFileName_cpp;
  try {
    st_SetName(pzBody, acFileName, &_AX_BODY::acCurveDataFileName);
    return 0;
  }
  KXU_CATCH_STATUS("ax_SetBodyCrvDataFileName", kSrc)
}

int ax_SetBodySrfDataFileName(_AX_BODY* pzBody, const char* acFileName) {
  using namespace ax_BodyDataFileName_cpp;
  try {
    st_SetName(pzBody, acFileName, &_AX_BODY::acSurfaceDataFileName);
    return 0;
  }
  KXU_CATCH_STATUS("ax_SetBodySrfDataFileName", kSrc)
}

int ax_GetBodyCrvDataFileName(const _AX_BODY* pzBody, char* acFileName) {
  using namespace ax_BodyDataFileName_cpp;
  try {
    st_GetName(pzBody, &_AX_BODY::acCurveDataFileName, acFileName);
    return 0;
  }
  KXU_CATCH_STATUS("ax_GetBodyCrvDataFileName", kSrc)
}

int ax_GetBodySrfDataFileName(const _AX_BODY* pzBody, char* acFileName) {
  using namespace ax_BodyDataFileName_cpp;
  try {
    st_GetName(pzBody, &_AX_BODY::acSurfaceDataFileName, acFileName);
    return 0;
  }
  KXU_CATCH_STATUS("ax_GetBodySrfDataFileName", kSrc)
}
