// Symbol texts of the objects that archives refer to by name.
#include "kfc_model/KxmSymbolDefinable.h"

#include <string>

#include "kfc_utility/KxuException.h"

namespace KxmSymbolDefinable_cpp {
constexpr const char* kSrc = "src/kfc_model/KxmSymbolDefinable";

kfc::KxuString st_Join(const kfc::KxuString& strWord, const kfc::KxuString& strPostfix) {
  const int32_t iEncoding = kfc::KxuString::GetDefaultEncoding();
  kfc::KxuString strWordCopy(strWord);
  kfc::KxuString strPostfixCopy(strPostfix);
  return kfc::KxuString(strWordCopy.GetString() + ":" + strPostfixCopy.GetString(), iEncoding);
}
}  // namespace KxmSymbolDefinable_cpp

namespace kfc {

KxmSymbolDefinable::~KxmSymbolDefinable() = default;

KxuString KxmSymbolDefinable::MakeSymbolPostfix(int32_t iNumber) const {
  return KxuString(std::to_string(iNumber), KxuString::GetDefaultEncoding());
}

KxuString KxmSymbolDefinable::GetStrigOfSymbolType(int32_t iType) {
  const char* const acWord = iType == Component ? "Component" : iType == HatchingPattern ? "HatchingPattern" : "";
  return KxuString(acWord, KxuString::GetDefaultEncoding());
}

KxuString KxmSymbolDefinable::MakeSymbol() const {
  using namespace KxmSymbolDefinable_cpp;
  constexpr const char* kName = "KxmSymbolDefinable::MakeSymbol";
  try {
    const KxuString strPostfix = OnGetSymbolPostfix();
    return st_Join(GetStrigOfSymbolType(GetSymbolType()), strPostfix);
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

KxuString KxmSymbolDefinable::MakeHatchingPatternSymbol(int32_t iNumber) const {
  using namespace KxmSymbolDefinable_cpp;
  constexpr const char* kName = "KxmSymbolDefinable::MakeHatchingPatternSymbol";
  try {
    if (!(GetSymbolType() == HatchingPattern || GetSymbolType() == Component))
      throw KxuRuntimeError(
          "GetSymbolType() == KxmSymbolDefinable::HatchingPattern || GetSymbolType() == KxmSymbolDefinable::Component",
          kSrc, __LINE__);
    return st_Join(GetStrigOfSymbolType(GetSymbolType()), MakeSymbolPostfix(iNumber));
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

}  // namespace kfc
