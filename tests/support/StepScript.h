// A scripted step for the do-for-all loops: it records the elements it is
// called on and answers the result planned for each call.
#pragma once

#include <cstddef>
#include <vector>

namespace test {

struct StepScript {
  std::vector<int> vecResults;  // by call number; missing entries answer 0
  std::vector<void*> vecSeen;
};

/// The loop step: pUserData is the StepScript.
inline int ScriptedStep(void* pElement, void* pUserData) {
  auto* const pzScript = static_cast<StepScript*>(pUserData);
  const std::size_t nCall = pzScript->vecSeen.size();
  pzScript->vecSeen.push_back(pElement);
  return nCall < pzScript->vecResults.size() ? pzScript->vecResults[nCall] : 0;
}

}  // namespace test
