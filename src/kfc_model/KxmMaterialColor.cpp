// The material colour instance and its text form.
#include "kfc_model/KxmMaterialColor.h"

#include <cstdio>

#include "kfc_utility/KxuAutoRestoreLocale.h"
#include "kfc_utility/KxuException.h"

namespace KxmMaterialColor_cpp {
constexpr const char* kSrc = "src/kfc_model/KxmMaterialColor";
// "%.17G " of a double: sign, 17 digits, point, exponent, space and the end.
constexpr int kNumberTextSize = 40;

// The number of values of a kind, 0 for any other.
int32_t st_GetValueCount(int32_t iType) {
  switch (iType) {
    case 1: return 3;
    case 2: return 1;
    case 3: return 4;
    case 4: return 9;
    case 5: return 17;
    default: return 0;
  }
}
}  // namespace KxmMaterialColor_cpp

namespace kfc {

KxmMaterialColor::KxmMaterialColor(const KxmMaterialColorDefinition& zDefinition) : m_zDefinition(zDefinition) {}

KxmMaterialColor::~KxmMaterialColor() = default;

std::string KxmMaterialColor::GetDefinitionAsText() const {
  using namespace KxmMaterialColor_cpp;
  constexpr const char* kName = "KxmMaterialColor::GetDefinitionAsText";
  try {
    const int32_t nValues = st_GetValueCount(m_zDefinition.iType);
    if (nValues == 0) return std::string();
    const KxuAutoRestoreLocale zLocale;  // the text is read back with '.' decimals
    std::string strText = std::to_string(m_zDefinition.iType) + ":";
    char acNumber[kNumberTextSize];
    for (int32_t i = 0; i < nValues; ++i) {
      std::snprintf(acNumber, sizeof(acNumber), "%.17G ", m_zDefinition.adValue[i]);
      strText += acNumber;
    }
    return strText;
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

}  // namespace kfc
