// Hands an element's name to the caller of a name getter.
#include "zuk_access/ax_HandOutName.h"

#include "zuk_utility/ax_CopyMbcsString.h"

int ax_HandOutName(bool bNamed, const std::string& strName, int nBuffer, int* pnLength, char* acBuffer) {
  const bool bCopy = acBuffer != nullptr && nBuffer > 0;
  if (!bNamed) {
    if (bCopy) acBuffer[0] = '\0';
    if (pnLength != nullptr) *pnLength = 0;
    return 0;
  }
  if (pnLength != nullptr) *pnLength = static_cast<int>(strName.size());
  return bCopy ? ax_CopyMbcsString(strName.c_str(), nBuffer, acBuffer) : 0;
}
