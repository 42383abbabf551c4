// Runs the Quillet program as a process: usage, command-line failures with their
// exit codes, and the check-parameter file for product ids of every target family.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/pf_Directory.h"
#include "support/ScratchDir.h"

extern char** environ;

namespace Quillet_test {

struct RunResult {
  int iExitCode = -1;
  std::string strOutput;
};

// Runs Quillet with the arguments in strDir, its standard output captured.
RunResult RunQuillet(const std::vector<std::string>& vecArgs, const std::string& strDir) {
  RunResult zResult;
  const test::ScratchDir zOutDir;
  const std::string strOut = zOutDir / "stdout";
  std::vector<char*> vecArgv;
  std::string strProgram = ZUK_QUILLET_PATH;
  vecArgv.push_back(strProgram.data());
  std::vector<std::string> vecCopy = vecArgs;
  for (std::string& strArg : vecCopy) vecArgv.push_back(strArg.data());
  vecArgv.push_back(nullptr);
  posix_spawn_file_actions_t zActions;
  posix_spawn_file_actions_init(&zActions);
  posix_spawn_file_actions_addchdir_np(&zActions, strDir.c_str());
  posix_spawn_file_actions_addopen(&zActions, 1, strOut.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  pid_t iPid = 0;
  const int iSpawn = posix_spawn(&iPid, strProgram.c_str(), &zActions, nullptr, vecArgv.data(), environ);
  posix_spawn_file_actions_destroy(&zActions);
  if (iSpawn != 0) {
    ADD_FAILURE() << "cannot start " << strProgram;
    return zResult;
  }
  int iStatus = 0;
  waitpid(iPid, &iStatus, 0);
  if (WIFEXITED(iStatus)) zResult.iExitCode = WEXITSTATUS(iStatus);
  std::ifstream zIn(strOut);
  std::stringstream zText;
  zText << zIn.rdbuf();
  zResult.strOutput = zText.str();
  return zResult;
}

std::vector<std::string> ReadLines(const std::string& strPath) {
  std::ifstream zIn(strPath);
  std::vector<std::string> vecLines;
  for (std::string strLine; std::getline(zIn, strLine);) vecLines.push_back(strLine);
  return vecLines;
}

std::vector<std::string> ListDirectory(const std::string& strDir) {
  std::vector<std::string> vecNames;
  pfListDirectory(strDir.c_str(), &vecNames);
  return vecNames;
}

// The file of product id 100001 (source and target 100), the reference the
// other product ids are compared with.
std::vector<std::string> ReferenceFile() {
  const char* const acData = std::getenv("ZUK_TEST_DATA");
  return ReadLines(std::string(acData != nullptr ? acData : ".") + "/hoxQuillet/check_100001.prm");
}


TEST(Quillet, NoArgumentsPrintsUsage) {
  const test::ScratchDir zDir;
  const RunResult zRun = RunQuillet({}, zDir.Path());
  EXPECT_EQ(zRun.iExitCode, 0);
  EXPECT_EQ(zRun.strOutput,
            " Quillet.exe -p[Product ID] -o[Parameter file name]\n"
            " \n"
            " Description\n"
            "   This utility generates a parameter file for pellory.exe\n"
            " \n"
            " Arguments\n"
            "     -p     Product ID\n"
            "     -o     Parameter file name\n"
            " \n");
  EXPECT_TRUE(ListDirectory(zDir.Path()).empty());
}

TEST(Quillet, BadCommandLinesLeaveNoFile) {
  const std::string strLongName(260, 'n');
  struct Case {
    const char* acWhat;
    std::vector<std::string> vecArgs;
    int iExitCode;
  };
  const Case azCases[] = {
      {"file name as a separate word", {"-p104171", "-o", "out.prm"}, 2},
      {"argument without '-'", {"104171", "-p104171", "-oout.prm"}, 2},
      {"unknown option", {"-p104171", "-x", "-oout.prm"}, 2},
      {"a lone '-'", {"-", "-p104171", "-oout.prm"}, 2},
      {"missing -p", {"-oout.prm"}, 2},
      {"missing -o", {"-p104171"}, 2},
      {"bare -p", {"-p", "-oout.prm"}, 2},
      {"product id with last digit 0", {"-p100000", "-oout.prm"}, 2},
      {"five-digit product id", {"-p99991", "-oout.prm"}, 2},
      {"source above 499", {"-p500001", "-oout.prm"}, 2},
      {"product id beyond 32 bits", {"-p4294967297", "-oout.prm"}, 2},
      {"product id far beyond 64 bits", {"-p100001000000000000000000001", "-oout.prm"}, 2},
      {"file name of 260 characters", {"-p104171", "-o" + strLongName}, 2},
      {"directory that does not exist", {"-p104171", "-ono_such_dir/out.prm"}, 3},
  };
  for (const Case& zCase : azCases) {
    SCOPED_TRACE(zCase.acWhat);
    const test::ScratchDir zDir;
    const RunResult zRun = RunQuillet(zCase.vecArgs, zDir.Path());
    EXPECT_EQ(zRun.iExitCode, zCase.iExitCode);
    // Error messages go to the message callback, which prints only status ones.
    EXPECT_EQ(zRun.strOutput, "");
    EXPECT_TRUE(ListDirectory(zDir.Path()).empty());
  }
}

TEST(Quillet, FullDiskIsAFailure) {
  const test::ScratchDir zDir;
  const RunResult zRun = RunQuillet({"-p104171", "-o/dev/full"}, zDir.Path());
  EXPECT_EQ(zRun.iExitCode, 3);
}

TEST(Quillet, LongestFileNameAndLaterOptionsWin) {
  const test::ScratchDir zDir;
  // 259 characters in all, no component longer than the file system allows.
  const std::string strSub(200, 'd');
  ASSERT_EQ(pfMakeDirectory((zDir / strSub).c_str()), 0);
  const std::string strName = strSub + "/" + std::string(58, 'f');
  ASSERT_EQ(strName.size(), 259u);
  const RunResult zRun = RunQuillet({"-p999999", "-oignored.prm", "-p100001", "-o" + strName}, zDir.Path());
  EXPECT_EQ(zRun.iExitCode, 0);
  EXPECT_EQ(ReadLines(zDir / strName), ReferenceFile());
  EXPECT_EQ(ListDirectory(zDir.Path()), std::vector<std::string>{strSub});
}

TEST(Quillet, TextAfterTheProductIdIsIgnored) {
  const test::ScratchDir zDir;
  const RunResult zRun = RunQuillet({"-p 100001abc", "-oout.prm"}, zDir.Path());
  EXPECT_EQ(zRun.iExitCode, 0);
  EXPECT_EQ(ReadLines(zDir / "out.prm"), ReferenceFile());
}

TEST(Quillet, FileOfEachTargetFamily) {
  struct Changed {
    std::size_t nLine;
    const char* acLine;
  };
  struct Case {
    const char* acProductId;
    std::vector<Changed> vecChanged;
  };
  const Case azCases[] = {
      // target 117
      {"104171",
       {
           {4, "TolPDQ_G-CU-NT_1=0.5"},
           {6, "TolPDQ_G-CU-NT_2=0.5"},
           {32, "TolPDQ_G-SU-NT=0.5"},
           {50, "TolPDQ_G-SU-DP=0.5"},
           {93, "TolPDQ_G-LO-SA=0.5"},
           {119, "TolPDQ_G-SH-NT=0.5,10"},
           {125, "TolPDQ_G-SH-SA=0.5"},
       }},
      // target 104
      {"100041",
       {
           {4, "TolPDQ_G-CU-NT_1=2"},
           {6, "TolPDQ_G-CU-NT_2=2"},
           {32, "TolPDQ_G-SU-NT=2"},
           {42, "TolPDQ_G-SU-NA_2=0.003"},
           {50, "TolPDQ_G-SU-DP=2"},
           {74, "TolPDQ_G-ED-TI_2=0.003"},
           {78, "TolPDQ_G-ED-TI_4=0.003"},
           {93, "TolPDQ_G-LO-SA=2"},
           {119, "TolPDQ_G-SH-NT=2,10"},
           {125, "TolPDQ_G-SH-SA=2"},
       }},
      // target 191: the raised sharp-face threshold
      {"100911",
       {
           {2, "TolPDQ_G-CU-LG=0.05"},
           {12, "TolPDQ_G-CU-IS_1=0.05"},
           {14, "TolPDQ_G-CU-IS_2=0.05"},
           {16, "TolPDQ_G-CU-EM=0.05"},
           {28, "TolPDQ_G-CU-CR=0.05"},
           {30, "TolPDQ_G-SU-LG=0.05"},
           {40, "TolPDQ_G-SU-NA_1=0.05"},
           {42, "TolPDQ_G-SU-NA_2=0.025"},
           {54, "TolPDQ_G-SU-IS=0.05"},
           {56, "TolPDQ_G-SU-EM=0.05"},
           {69, "TolPDQ_G-SU-CR=0.05"},
           {72, "TolPDQ_G-ED-TI_1=0.05"},
           {74, "TolPDQ_G-ED-TI_2=0.025"},
           {76, "TolPDQ_G-ED-TI_3=0.05"},
           {78, "TolPDQ_G-ED-TI_4=0.025"},
           {85, "TolPDQ_G-LO-LG_1=0.05"},
           {87, "TolPDQ_G-LO-LG_2=0.05"},
           {89, "TolPDQ_G-LO-IS_1=0.05"},
           {91, "TolPDQ_G-LO-IS_2=0.05"},
           {96, "TolPDQ_G-FA-EG=0.05"},
           {98, "TolPDQ_G-FA-VG=0.05"},
           {102, "TolPDQ_G-FA-NA_1=0.05"},
           {104, "TolPDQ_G-FA-NA_2=0.05"},
           {106, "TolPDQ_G-FA-IS=0.05"},
           {108, "TolPDQ_G-FA-EM_1=0.05"},
           {110, "TolPDQ_G-FA-EM_2=0.05"},
           {115, "TolPDQ_G-SH-LG_1=0.05"},
           {117, "TolPDQ_G-SH-LG_2=0.05"},
           {123, "TolPDQ_G-SH-IS=0.05"},
           {125, "TolPDQ_G-SH-SA=10"},
           {130, "TolPDQ_G-SH-FR_3=0.05,30"},
           {137, "TolPDQ_G-SO-IS_1=0.05"},
           {139, "TolPDQ_G-SO-IS_2=0.05"},
           {141, "TolPDQ_G-SO-EM=0.05"},
       }},
      // target 217: no settings of its own
      {"104172", {}},
      // target 317
      {"104173", {}},
      // target 417
      {"104174", {}},

  };
  for (const Case& zCase : azCases) {
    SCOPED_TRACE(zCase.acProductId);
    const test::ScratchDir zDir;
    const RunResult zRun = RunQuillet({std::string("-p") + zCase.acProductId, "-ocheck.prm"}, zDir.Path());
    ASSERT_EQ(zRun.iExitCode, 0);
    std::vector<std::string> vecExpected = ReferenceFile();
    for (const Changed& zChanged : zCase.vecChanged) vecExpected.at(zChanged.nLine) = zChanged.acLine;
    EXPECT_EQ(ReadLines(zDir / "check.prm"), vecExpected);
  }
}

}  // namespace Quillet_test
