// One whole run of the program: kernel start-up, generation of the
// check-parameter file and shut-down, as a user starts it.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstdlib>
#include <string>

#include <benchmark/benchmark.h>

#include "platform/pf_Directory.h"
#include "platform/pf_TempDir.h"

extern char** environ;

namespace {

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

}  // namespace
