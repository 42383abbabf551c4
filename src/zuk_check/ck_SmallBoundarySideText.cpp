// The text that names the small boundaries of a parameter rectangle.
#include "zuk_check/ck_SmallBoundarySideText.h"

namespace ck_SmallBoundarySideText_cpp {
std::string st_Part(int iFlags, const char* acStart, const char* acEnd) {
  switch (iFlags) {
    case 1:
      return acStart;
    case 2:
      return acEnd;
    case 3:
      return std::string(acStart) + " " + acEnd;
    default:
      return "";
  }
}
}  // namespace ck_SmallBoundarySideText_cpp

std::string ck_SmallBoundarySideText(int iUFlags, int iVFlags) {
  using namespace ck_SmallBoundarySideText_cpp;
  const std::string strU = st_Part(iUFlags, "U0", "U1");
  const std::string strV = st_Part(iVFlags, "V0", "V1");
  return strU.empty() || strV.empty() ? strU + strV : strU + " " + strV;
}
