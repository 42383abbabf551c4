// The system's temporary folder and private per-process directories.
#include "platform/pf_TempDir.h"

#include <unistd.h>

#include <cstdlib>
#include <utility>
#include <vector>

int32_t pfGetTempPath(std::string* pstrPath) {
  if (pstrPath == nullptr) return 1;
  std::string strPath = "/tmp";
  for (const char* acName : {"TMPDIR", "TMP", "TEMP"}) {
    const char* const acValue = std::getenv(acName);
    if (acValue != nullptr && acValue[0] != '\0') {
      strPath = acValue;
      break;
    }
  }
  if (strPath.back() != '/') strPath += '/';
  *pstrPath = std::move(strPath);
  return 0;
}

int32_t pfMakePrivateDirectory(const char* acPrefix, std::string* pstrPath) {
  if (acPrefix == nullptr || pstrPath == nullptr) return 1;
  std::string strTemplate = acPrefix;
  strTemplate += "XXXXXX";
  std::vector<char> acTemplate(strTemplate.begin(), strTemplate.end());
  acTemplate.push_back('\0');
  if (::mkdtemp(acTemplate.data()) == nullptr) return 2;
  *pstrPath = acTemplate.data();
  return 0;
}

int32_t pfGetCurrentProcessId() { return static_cast<int32_t>(::getpid()); }
