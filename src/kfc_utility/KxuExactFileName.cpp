// File names converted only when the conversion keeps the name.
#include "kfc_utility/KxuExactFileName.h"

#include <utility>

namespace kfc {

bool KfxGetExactAcpName(const KxuString& strName, std::string* pstrAcp) {
  if (pstrAcp == nullptr) return false;
  std::string strAcp = strName.GetAcpString();
  if (strAcp.find('\0') != std::string::npos) return false;
  // Unrepresentable characters and invalid bytes both come out changed, so
  // converting back shows them.
  if (KxuString(strAcp, kKxuEncodingAcp).GetUTF8String() != strName.GetUTF8String()) return false;
  *pstrAcp = std::move(strAcp);
  return true;
}

bool KfxGetExactDefaultName(const std::string& strAcp, std::string* pstrName) {
  if (pstrName == nullptr || strAcp.find('\0') != std::string::npos) return false;
  const int32_t iDefault = KxuString::GetDefaultEncoding();
  KxuString strConverted(strAcp, kKxuEncodingAcp);
  std::string strName = strConverted.GetString();
  if (KxuString(strName, iDefault).GetAcpString() != strAcp) return false;
  *pstrName = std::move(strName);
  return true;
}

}  // namespace kfc
