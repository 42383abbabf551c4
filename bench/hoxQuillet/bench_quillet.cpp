// One whole run of the program as a user starts it (process start-up, kernel
// start-up, the check-parameter file, shut-down), and the kernel's part alone.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstdlib>
#include <string>

#include <benchmark/benchmark.h>

#include "platform/pf_Directory.h"
#include "platform/pf_TempDir.h"
#include "zuk_check/ck_ControlEnvironment.h"
#include "zuk_element/ax_clrall.h"
#include "zuk_element/ax_inienv.h"
#include "zuk_env/ax_SetDefaultTolerance.h"
#include "zuk_env/ax_SetSourceSystem.h"
#include "zuk_env/ax_SetTargetSystem.h"

extern char** environ;

namespace bench_quillet {

void BM_QuilletRun(benchmark::State& state) {
  std::string strTemp;
  std::string strDir;
  pfGetTempPath(&strTemp);
  if (pfMakePrivateDirectory((strTemp + "zuk_bench_").c_str(), &strDir) != 0) {
    state.SkipWithError("cannot make a scratch directory");
    return;
  }
  std::string strProgram = ZUK_QUILLET_PATH;
  std::string strProduct = "-p104171";
  std::string strFile = "-o" + strDir + "/check.prm";
  char* apArgv[] = {strProgram.data(), strProduct.data(), strFile.data(), nullptr};
  posix_spawn_file_actions_t zActions;
  posix_spawn_file_actions_init(&zActions);
  posix_spawn_file_actions_addopen(&zActions, 1, "/dev/null", O_WRONLY, 0);
  for (auto _ : state) {
    pid_t iPid = 0;
    int iStatus = 0;
    if (posix_spawn(&iPid, strProgram.c_str(), &zActions, nullptr, apArgv, environ) != 0 ||
        waitpid(iPid, &iStatus, 0) != iPid || !WIFEXITED(iStatus) || WEXITSTATUS(iStatus) != 0) {
      state.SkipWithError("Quillet failed");
      break;
    }
  }
  posix_spawn_file_actions_destroy(&zActions);
  pfRemoveTree(strDir.c_str());
}
BENCHMARK(BM_QuilletRun)->Unit(benchmark::kMillisecond);

// The kernel's cycle inside one process: start-up, the system pair with its
// default tolerances and check-control table, shut-down.
void BM_KernelCycle(benchmark::State& state) {
  for (auto _ : state) {
    if (ax_inienv(nullptr) != 0 || ax_SetSourceSystem(104) != 0 || ax_SetTargetSystem(117) != 0 ||
        ax_SetDefaultTolerance() != 0 || ck_InitControlData() != 0) {
      ax_clrall();
      state.SkipWithError("kernel cycle failed");
      break;
    }
    ax_clrall();
  }
}
BENCHMARK(BM_KernelCycle)->Unit(benchmark::kMillisecond);

}  // namespace bench_quillet
