// Converters that hold a text converted between the ANSI code page, the default
// encoding and UTF-16 for the length of a call.
#pragma once

#include <string>

#include "kfc_utility/KxuString.h"

namespace kfc {

// The result points into the converter's own buffer or, when nothing needs
// converting, at the caller's text: it is valid while both live. A new
// converter, and one given a null text, has a null result. SetValue is a
// rethrowing boundary; not copyable, since the result may point into the buffer.

/// ANSI code page -> default encoding.
class KxuA2K {
 public:
  KxuA2K() = default;
  explicit KxuA2K(const char* acAcp) { SetValue(acAcp); }
  KxuA2K(const KxuA2K&) = delete;
  KxuA2K& operator=(const KxuA2K&) = delete;

  void SetValue(const char* acAcp);
  operator const char*() const { return m_pcResult; }

 private:
  const char* m_pcResult = nullptr;
  std::string m_strBuffer;
};

/// Default encoding -> ANSI code page.
class KxuK2A {
 public:
  KxuK2A() = default;
  explicit KxuK2A(const char* acText) { SetValue(acText); }
  /// Points at the string's own text when it and the default are both ANSI.
  explicit KxuK2A(KxuString& zText) { SetValue(zText); }
  KxuK2A(const KxuK2A&) = delete;
  KxuK2A& operator=(const KxuK2A&) = delete;

  void SetValue(const char* acText);
  void SetValue(KxuString& zText);
  operator const char*() const { return m_pcResult; }

 private:
  const char* m_pcResult = nullptr;
  std::string m_strBuffer;
};

/// Default encoding -> UTF-16.
class KxuK2W {
 public:
  KxuK2W() = default;
  explicit KxuK2W(const char* acText) { SetValue(acText); }
  explicit KxuK2W(const KxuString& zText) { SetValue(zText); }
  KxuK2W(const KxuK2W&) = delete;
  KxuK2W& operator=(const KxuK2W&) = delete;

  void SetValue(const char* acText);
  void SetValue(const KxuString& zText);
  operator const char16_t*() const { return m_pwcResult; }

 private:
  const char16_t* m_pwcResult = nullptr;
  std::u16string m_wstrBuffer;
};

/// UTF-16 -> default encoding.
class KxuW2K {
 public:
  KxuW2K() = default;
  explicit KxuW2K(const char16_t* pwcText) { SetValue(pwcText); }
  KxuW2K(const KxuW2K&) = delete;
  KxuW2K& operator=(const KxuW2K&) = delete;

  void SetValue(const char16_t* pwcText);
  operator const char*() const { return m_pcResult; }

 private:
  const char* m_pcResult = nullptr;
  std::string m_strBuffer;
};

}  // namespace kfc
