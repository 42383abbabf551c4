// Reads a key of a section from a configuration file. Input: the section name
// up to the first line feed, the key up to the second, then the file's bytes.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "kfc_utility/KfxReadConfigFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, std::size_t nSize) {
  const std::string strInput(reinterpret_cast<const char*>(pData), nSize);
  const std::size_t nSectionEnd = strInput.find('\n');
  if (nSectionEnd == std::string::npos) return 0;
  const std::size_t nKeyEnd = strInput.find('\n', nSectionEnd + 1);
  if (nKeyEnd == std::string::npos) return 0;
  const std::string strSection = strInput.substr(0, nSectionEnd);
  const std::string strKey = strInput.substr(nSectionEnd + 1, nKeyEnd - nSectionEnd - 1);
  const std::string strPath =
      zuk_fuzz::WriteScratchFile("config.ini", pData + nKeyEnd + 1, nSize - nKeyEnd - 1);

  kfc::KxuString strValue("", 0);
  KfxReadConfigFile(strPath.c_str(), strSection.c_str(), strKey.c_str(), &strValue);
  std::vector<kfc::KxuString> vecValues;
  KfxReadConfigFileMultipleValue(strPath.c_str(), strSection.c_str(), strKey.c_str(), &vecValues);
  return 0;
}
