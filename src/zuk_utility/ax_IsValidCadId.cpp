#include "zuk_utility/ax_IsValidCadId.h"

#include <algorithm>
#include <array>

namespace ax_IsValidCadId_cpp {

constexpr int kMinCadId = 100;
constexpr int kMaxCadId = 499;
constexpr int kMinProductId = 100000;
constexpr int kMaxProductId = 499999;

constexpr std::array<int, 13> kGroup105 = {105, 108, 109, 114, 115, 116, 131,
                                           135, 138, 149, 160, 164, 184};

}  // namespace ax_IsValidCadId_cpp

int ax_IsValidCadId(int iCadId) {
  using namespace ax_IsValidCadId_cpp;
  return iCadId >= kMinCadId && iCadId <= kMaxCadId ? 1 : 0;
}

int ax_IsValidProductId(int iProductId) {
  using namespace ax_IsValidCadId_cpp;
  // C++ division truncates and % keeps the dividend's sign, so a negative id
  // fails the K test before anything else is looked at.
  const int iK = iProductId % 10;
  if (iK < 1 || iK > 4) return 0;
  if (iProductId < kMinProductId || iProductId > kMaxProductId) return 0;
  if (ax_IsValidCadId(iProductId / 1000) == 0) return 0;
  const int iTarget = (iProductId % 1000) / 10 + 100 * iK;
  return ax_IsValidCadId(iTarget);
}

int ax_IsCadIdOfGroup105(int iCadId) {
  using namespace ax_IsValidCadId_cpp;
  return std::find(kGroup105.begin(), kGroup105.end(), iCadId) != kGroup105.end() ? 1 : 0;
}
