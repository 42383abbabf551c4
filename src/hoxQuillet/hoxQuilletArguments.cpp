// The command line of Quillet, read apart from the program so that it can be
// driven without starting the kernel's file output.
#include "hoxQuillet/hoxQuilletArguments.h"

#include <cctype>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <limits>

#include "kfc_utility/KxuException.h"
#include "kfc_utility/KxuStandardCFuncs.h"
#include "zuk_access/ax_GetModel.h"
#include "zuk_support/ax_ShowMessageString.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace hoxQuilletArguments_cpp {
constexpr const char* kSrc = "src/hoxQuillet/hoxQuilletArguments";

using hoxQuillet::kMessageStatus;
using hoxQuillet::st_ShowError;

// "-o" and a file name of at most 259 bytes.
constexpr std::size_t kMaxFileArgument = 2 + kAxFileNameSize - 1;

const char* const kUsage[] = {
    " Quillet.exe -p[Product ID] -o[Parameter file name]",
    " ",
    " Description",
    "   This utility generates a parameter file for pellory.exe",
    " ",
    " Arguments",
    "     -p     Product ID",
    "     -o     Parameter file name",
    " ",
};

// The "%ld" reading of a product id: leading white space, a sign and digits;
// text after the number is ignored. False when no number starts the text. A
// number beyond 32 bits becomes -1, which no product id is.
bool st_ScanProductId(const char* acText, int32_t* piProductId) {
  const char* pc = acText;
  while (std::isspace(static_cast<unsigned char>(*pc))) ++pc;
  const bool bNegative = *pc == '-';
  if (*pc == '+' || *pc == '-') ++pc;
  if (!std::isdigit(static_cast<unsigned char>(*pc))) return false;
  constexpr int64_t kLimit = int64_t{std::numeric_limits<int32_t>::max()} + 1;
  int64_t iValue = 0;
  for (; std::isdigit(static_cast<unsigned char>(*pc)); ++pc)
    if (iValue <= kLimit) iValue = iValue * 10 + (*pc - '0');
  if (bNegative) iValue = -iValue;
  const bool bFits = iValue >= std::numeric_limits<int32_t>::min() && iValue <= std::numeric_limits<int32_t>::max();
  *piProductId = bFits ? static_cast<int32_t>(iValue) : -1;
  return true;
}

}  // namespace hoxQuilletArguments_cpp

namespace hoxQuillet {

int ParseArguments(int argc, char** argv, Arguments* pzArguments) {
  using namespace hoxQuilletArguments_cpp;
  constexpr const char* kName = "ParseArguments";
  try {
    if (pzArguments == nullptr || (argc > 1 && argv == nullptr)) {
      ax_ReportError(kName, 0, "NULL pointer", kSrc, __LINE__);
      return 1;
    }
    if (argc <= 1) {
      for (const char* const acLine : kUsage) ax_ShowMessageString(kMessageStatus, 0, acLine);
      return -1;
    }
    int32_t iProductId = 0;
    bool bProductIdSeen = false;
    for (int i = 1; i < argc; ++i) {
      const char* const acArgument = argv[i] != nullptr ? argv[i] : "";
      if (acArgument[0] != '-') {
        ax_ReportError(kName, 0, "Bad argument", kSrc, __LINE__);
        st_ShowError("Bad argument");
        return 2;
      }
      if (acArgument[1] == 'o') {
        if (std::strlen(acArgument) > kMaxFileArgument) {
          st_ShowError("Too long parameter file name");
          return 3;
        }
        kfx_sprintf(pzArguments->acParamFileName, "%s", acArgument + 2);
      } else if (acArgument[1] == 'p') {
        st_ScanProductId(acArgument + 2, &iProductId);
        bProductIdSeen = true;
      } else {
        st_ShowError("Invalid argument");
        return 9;
      }
    }
    if (!bProductIdSeen) {
      st_ShowError("Product ID is not set");
      return 12;
    }
    if (pzArguments->acParamFileName[0] == '\0') {
      st_ShowError("Parameter File Name is not set");
      return 13;
    }
    int32_t iSource = 0;
    int32_t iTarget = 0;
    if (ax_ParseProductID(iProductId, &iSource, &iTarget) != 0) {
      st_ShowError("ax_ParseProductID");
      st_ShowError("Failed to set Product ID");
      return 21;
    }
    pzArguments->iSource = iSource;
    pzArguments->iTarget = iTarget;
    return 0;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}

void st_ShowError(const char* acText) { ax_ShowMessageString(kMessageError, 0, acText); }

}  // namespace hoxQuillet
