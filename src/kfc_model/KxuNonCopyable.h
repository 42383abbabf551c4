// Base of the library objects that must never be copied: runtime-class records,
// lists, the scoped lock and the owning holders.
#pragma once

namespace kfc {

class KxuNonCopyable {
 public:
  KxuNonCopyable() = default;
  KxuNonCopyable(const KxuNonCopyable&) = delete;
  KxuNonCopyable& operator=(const KxuNonCopyable&) = delete;
  virtual ~KxuNonCopyable() = default;
};

}  // namespace kfc
