// The library's schema function, the attribute-type rules and the conversions of
// attribute property texts between neutral-file lines and memory.
#include "kfc_model/KxmVersion.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "kfc_utility/KxuException.h"
#include "kfc_utility/KxuGlobalFuncs.h"

namespace KxmVersion_cpp {
constexpr const char* kSrc = "src/kfc_model/KxmVersion";
constexpr int32_t kTypeStride = 100000;

int32_t st_DataLenBase(int32_t iType) {
  switch (iType) {
    case 1:
      return 6;
    case 26:
      return 5;
    case 7:
    case 22:
      return 4;
    case 8:
      return 3;
    case 9:
    case 10:
    case 21:
    case 35:
      return 2;
    case 25:
    case 31:
      return 1;
    case 6:
    case 19:
    case 23:
    case 24:
    case 28:
    case 40:
    case 41:
    case 42:
    case 50:
    case 400:
    case 30026:
      return 0;
    default:
      return -1;
  }
}

enum class st_Dependency { kIndependent, kDependentFlagged, kDependentUnflagged };

st_Dependency st_DependencyOf(int32_t iType) {
  switch (iType) {
    case 17: case 28: case 36: case 37: case 38: case 39:
    case 1000001: case 1000003: case 1000004: case 1000009: case 1000045: case 1000055:
      return st_Dependency::kDependentFlagged;
    case 18: case 52: case 53: case 60: case 1000008: case 1000010: case 1000056: case 1000057:
      return st_Dependency::kDependentUnflagged;
    default:
      break;
  }
  if (iType >= 100 && iType <= 220) return st_Dependency::kDependentFlagged;
  if ((iType >= 501 && iType <= 526) || (iType >= 1000063 && iType <= 1000071))
    return (iType == 502 || iType == 516) ? st_Dependency::kDependentUnflagged : st_Dependency::kDependentFlagged;
  return st_Dependency::kIndependent;
}
}  // namespace KxmVersion_cpp

namespace kfc {

uint32_t KfxGetSchemaFromLibInfoTable(const KxmLibInfoTable& zLibInfoTable) {
  using namespace KxmVersion_cpp;
  constexpr const char* kName = "KfxGetSchemaFromLibInfoTable";
  try {
    const auto cit = zLibInfoTable.find(kKfcLibraryName);
    if (cit == zLibInfoTable.end()) throw KxuRuntimeError("cit != zLibInfoTable.end()", kSrc, __LINE__);
    return cit->second <= 1 ? kKfcVersion1Schema : kKfcCurrentSchema;
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

int32_t KxmEnumAttributeType::GetYrf2DataLenBase() const {
  using namespace KxmVersion_cpp;
  constexpr const char* kName = "KxmEnumAttributeType::GetYrf2DataLenBase";
  try {
    int32_t iType = m_iType;
    while (iType > kTypeStride) iType -= kTypeStride;
    return st_DataLenBase(iType);
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

int32_t KxmEnumAttributeType::GetYrf2PropertyRightCutFlag() const {
  using namespace KxmVersion_cpp;
  constexpr const char* kName = "KxmEnumAttributeType::GetYrf2PropertyRightCutFlag";
  try {
    return (m_iType == 7 || m_iType == 25 || m_iType == 35) ? 0 : 1;
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

bool KxmEnumAttributeType::HasMeaningIndependently() const {
  using namespace KxmVersion_cpp;
  constexpr const char* kName = "KxmEnumAttributeType::HasMeaningIndependently";
  try {
    return m_iType == 1 || m_iType == 19 || m_iType == 30001;
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

bool KxmEnumAttributeType::IsHiddenAttribute() const {
  using namespace KxmVersion_cpp;
  constexpr const char* kName = "KxmEnumAttributeType::IsHiddenAttribute";
  try {
    return m_iType >= 31 && m_iType <= 34;
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

bool KxmEnumAttributeType::IsKeep1LineLengthOfAttributeProperty() const {
  return m_iType == 7 || m_iType == 21 || m_iType == 22 || m_iType == 25;
}

bool KxmEnumAttributeType::IsLogAttribute() const { return m_iType == 31 || m_iType == 33; }

bool KxmEnumAttributeType::IsDependentOnElement(bool* pbFlag) const {
  using namespace KxmVersion_cpp;
  if (pbFlag != nullptr) *pbFlag = true;
  const st_Dependency eDependency = st_DependencyOf(m_iType);
  if (pbFlag != nullptr && eDependency == st_Dependency::kDependentUnflagged) *pbFlag = false;
  return eDependency != st_Dependency::kIndependent;
}

}  // namespace kfc
