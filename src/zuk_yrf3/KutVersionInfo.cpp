// Text form and ordering of the file version record.
#include "zuk_yrf3/KutVersionInfo.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "kfc_utility/KxuStandardCFuncs.h"

namespace zuk {

KutVersionInfo::KutVersionInfo(const char* acVersion) : m_aiNumber{0, 0, 0, 0} {
  if (acVersion == nullptr) return;
  const char* pcPart = acVersion;
  for (int i = 0; i < 4; ++i) {
    // Each part is read up to its own "." so that a number never runs into the next.
    const char* const pcDot = std::strchr(pcPart, '.');
    const std::string zPart = pcDot != nullptr ? std::string(pcPart, pcDot) : std::string(pcPart);
    m_aiNumber[i] = KxuStdAtoi(zPart.c_str());
    if (pcDot == nullptr) break;
    pcPart = pcDot + 1;
  }
}

std::string KutVersionInfo::ToString() const {
  char acText[64];
  if (m_aiNumber[3] != 0)
    std::snprintf(acText, sizeof acText, "%d.%d.%d.%d", m_aiNumber[0], m_aiNumber[1], m_aiNumber[2], m_aiNumber[3]);
  else if (m_aiNumber[2] != 0)
    std::snprintf(acText, sizeof acText, "%d.%d.%d", m_aiNumber[0], m_aiNumber[1], m_aiNumber[2]);
  else
    std::snprintf(acText, sizeof acText, "%d.%d", m_aiNumber[0], m_aiNumber[1]);
  return acText;
}

bool operator==(const KutVersionInfo& a, const KutVersionInfo& b) {
  for (int i = 0; i < 4; ++i)
    if (a.m_aiNumber[i] != b.m_aiNumber[i]) return false;
  return true;
}

bool operator<(const KutVersionInfo& a, const KutVersionInfo& b) {
  for (int i = 0; i < 4; ++i)
    if (a.m_aiNumber[i] != b.m_aiNumber[i]) return a.m_aiNumber[i] < b.m_aiNumber[i];
  return false;
}

}  // namespace zuk
