// Sets environment variables from the input ("NAME=VALUE" lines) and runs the
// start-up readers of switches, special tolerances and the thread count on a
// fresh global model; every variable and setting is put back afterwards.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "zuk_access/ax_GetModel.h"
#include "zuk_access/ax_SpecialTolerances.h"
#include "zuk_env/ax_AllocateElement.h"
#include "zuk_list/ax_SetNumThreads.h"
#include "zuk_env/ax_SetSwitchByEnvironment.h"
#include "zuk_env/ax_SwitchValue.h"

namespace fuzz_environment_cpp {
// Lines without "=" or with an empty name are skipped; setenv refuses names
// with "=" and the value ends at a zero byte, as a real environment would.
std::vector<std::string> st_SetVariables(const std::string& strInput) {
  std::vector<std::string> vecNames;
  std::size_t nStart = 0;
  while (nStart < strInput.size() && vecNames.size() < 64) {
    std::size_t nEnd = strInput.find('\n', nStart);
    if (nEnd == std::string::npos) nEnd = strInput.size();
    const std::string strLine = strInput.substr(nStart, nEnd - nStart);
    nStart = nEnd + 1;
    const std::size_t nEqual = strLine.find('=');
    if (nEqual == 0 || nEqual == std::string::npos) continue;
    const std::string strName = strLine.substr(0, nEqual);
    if (strName.find('\0') != std::string::npos) continue;
    const std::string strValue = strLine.substr(nEqual + 1);
    if (setenv(strName.c_str(), strValue.c_str(), 1) == 0) vecNames.push_back(strName);
  }
  return vecNames;
}
}  // namespace fuzz_environment_cpp

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, std::size_t nSize) {
  using namespace fuzz_environment_cpp;
  const std::vector<std::string> vecNames =
      st_SetVariables(std::string(reinterpret_cast<const char*>(pData), nSize));

  _AX_MODEL* pzModel = nullptr;
  if (ax_AllocateModel(&pzModel) == 0) {
    _AX_MODEL* const pzPrevious = ax_GetModel();
    ax_SetModel(pzModel);
    ax_SetSwitchByEnvironment();
    ax_SetNumThreadsByEnvironment();
    ax_GetNumThreads();
    ax_GetRelativeTolScale(pzModel);
    ax_GetRelativeMergeTolMaxFace(pzModel);
    ax_GetRelativeMergeTolMaxEdge(pzModel);
    ax_SetMaxPointForCheckSelfIntSurf(pzModel);
    ax_SetModel(pzPrevious);
    ax_FreeModel(&pzModel);
  }

  for (const std::string& strName : vecNames) unsetenv(strName.c_str());
  st_ResetSwitchTables();
  ax_SetNumThreads(0);
  return 0;
}
