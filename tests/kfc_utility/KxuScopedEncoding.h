// Test helper: sets the default encoding of KxuString for one scope and puts
// the previous value back.
#pragma once

#include <cstdint>

#include "kfc_utility/KxuString.h"

namespace kxu_test {

class ScopedDefaultEncoding {
 public:
  explicit ScopedDefaultEncoding(int32_t iEncoding) : m_iOld(kfc::KxuString::GetDefaultEncoding()) {
    kfc::KxuString::SetDefaultEncoding(iEncoding);
  }
  ScopedDefaultEncoding(const ScopedDefaultEncoding&) = delete;
  ScopedDefaultEncoding& operator=(const ScopedDefaultEncoding&) = delete;
  ~ScopedDefaultEncoding() { kfc::KxuString::SetDefaultEncoding(m_iOld); }

 private:
  int32_t m_iOld;
};

}  // namespace kxu_test
