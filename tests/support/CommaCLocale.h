// Test helper: puts a C numeric locale with a decimal comma in force for one
// scope, from an installed locale or, when none is, one compiled for the test run.
#pragma once

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>
#include <system_error>
#include <vector>

#include "support/ErTestSupport.h"

namespace test {

/// A locale "zz_ZZ" whose only own section is a comma numeric one, compiled once
/// per test program with localedef (part of every glibc system, unlike the
/// locale sources) into a private folder that goes at exit.
class CompiledCommaLocale {
 public:
  static const CompiledCommaLocale& Get() {
    static const CompiledCommaLocale files;
    return files;
  }
  CompiledCommaLocale(const CompiledCommaLocale&) = delete;
  CompiledCommaLocale& operator=(const CompiledCommaLocale&) = delete;
  ~CompiledCommaLocale() {
    std::error_code ignored;
    if (!m_strDir.empty()) std::filesystem::remove_all(m_strDir, ignored);
  }

  static constexpr const char* kName = "zz_ZZ";
  /// The folder for LOCPATH; empty when the locale could not be compiled.
  const std::string& Dir() const { return m_strDir; }

 private:
  CompiledCommaLocale() {
    std::string dir = (std::filesystem::temp_directory_path() / "zuk_comma_XXXXXX").string();
    if (mkdtemp(dir.data()) == nullptr) return;
    m_strDir = dir;
    const std::string source = dir + "/comma.src";
    std::ofstream(source) << "LC_NUMERIC\ndecimal_point \",\"\nthousands_sep \".\"\n"
                             "grouping 3;3\nEND LC_NUMERIC\n";
    const std::string target = dir + "/" + kName;
    // -c writes the locale although the other sections are missing (exit code 1).
    RunQuietly({"localedef", "-c", "-i", source.c_str(), target.c_str()});
    if (!std::filesystem::exists(target + "/LC_NUMERIC")) m_strDir.clear();
  }

  static void RunQuietly(std::initializer_list<const char*> args) {
    std::vector<char*> argv;
    for (const char* a : args) argv.push_back(const_cast<char*>(a));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    if (posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0) {
      int status = 0;
      waitpid(pid, &status, 0);
    }
    posix_spawn_file_actions_destroy(&actions);
  }

  std::string m_strDir;
};

/// Sets LC_NUMERIC of the process to a comma locale and puts the previous one
/// back at the end. IsSet() is false when no comma locale can be had; the test
/// should then skip.
class ScopedCommaCLocale {
 public:
  ScopedCommaCLocale() : m_strOld(std::setlocale(LC_NUMERIC, nullptr)) {
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8"}) {
      if (std::setlocale(LC_NUMERIC, name) != nullptr) {
        m_bSet = true;
        return;
      }
    }
    const CompiledCommaLocale& compiled = CompiledCommaLocale::Get();
    if (compiled.Dir().empty()) return;
    const ScopedEnvVar locPath("LOCPATH", compiled.Dir());
    m_bSet = std::setlocale(LC_NUMERIC, CompiledCommaLocale::kName) != nullptr;
  }
  ScopedCommaCLocale(const ScopedCommaCLocale&) = delete;
  ScopedCommaCLocale& operator=(const ScopedCommaCLocale&) = delete;
  ~ScopedCommaCLocale() { std::setlocale(LC_NUMERIC, m_strOld.c_str()); }

  bool IsSet() const { return m_bSet; }

 private:
  std::string m_strOld;
  bool m_bSet = false;
};

}  // namespace test

/// Opens a ScopedCommaCLocale named `var`, or skips the test when there is none.
#define ZUK_COMMA_C_LOCALE_OR_SKIP(var)                               \
  const ::test::ScopedCommaCLocale var;                               \
  if (!var.IsSet()) GTEST_SKIP() << "no C locale with a decimal comma"
