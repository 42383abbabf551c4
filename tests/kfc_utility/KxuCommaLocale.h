// Test helper: makes the process use a decimal comma (global C++ locale and, when
// installed, the C numeric locale) for one scope, to show that output does not follow it.
#pragma once

#include <locale>
#include <string>

#include "support/CommaCLocale.h"

namespace kxu_test {

class CommaNumpunct : public std::numpunct<char> {
 protected:
  char do_decimal_point() const override { return ','; }
  char do_thousands_sep() const override { return '.'; }
  std::string do_grouping() const override { return "\3"; }
};

class CommaLocale {
 public:
  CommaLocale()
      : m_old(std::locale::global(std::locale(std::locale::classic(), new CommaNumpunct))) {}
  CommaLocale(const CommaLocale&) = delete;
  CommaLocale& operator=(const CommaLocale&) = delete;
  ~CommaLocale() { std::locale::global(m_old); }

  /// Whether the C library's numeric locale uses a comma too (one may not be had).
  bool CLocaleSet() const { return m_zCLocale.IsSet(); }

 private:
  std::locale m_old;
  test::ScopedCommaCLocale m_zCLocale;
};

}  // namespace kxu_test
