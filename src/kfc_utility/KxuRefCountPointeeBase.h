// Base of the library's intrusively reference-counted objects: the count and the
// self-deletion that KxuRefCountPtr triggers when the last reference goes.
#pragma once

#include <atomic>
#include <cstdint>

namespace kfc {

/// An object is created with count 0 and deleted when the last counted pointer
/// to it is released. An object that no counted pointer ever takes is never
/// deleted by this mechanism.
///
///   class Session : public KxuRefCountPointeeBase { ... };
///   KxuRefCountPtr<Session> p(new Session);   // count 1
///   KxuRefCountPtr<Session> q = p;            // count 2
///   p.Reset(); q.Reset();                     // count 0: deleted
class KxuRefCountPointeeBase {
 public:
  KxuRefCountPointeeBase() = default;
  KxuRefCountPointeeBase(const KxuRefCountPointeeBase&) = delete;
  KxuRefCountPointeeBase& operator=(const KxuRefCountPointeeBase&) = delete;
  // May throw: DeleteSelf logs and swallows what a destructor throws.
  virtual ~KxuRefCountPointeeBase() noexcept(false);

  int64_t GetRefCount() const { return m_iRefCount.load(std::memory_order_relaxed); }

  /// Takes one reference; null does nothing.
  static void AddReference(KxuRefCountPointeeBase* pPointee);

  /// Drops one reference; when it was the last, sets the count to 1 (so that the
  /// destructor may make and drop counted pointers to the object itself) and
  /// calls DeleteSelf. Null does nothing.
  static void ReleaseReference(KxuRefCountPointeeBase* pPointee);

  /// Runs the deleting destructor; an exception from it is logged, the error
  /// stack printed and cleared, and nothing leaves. Null does nothing.
  static void DeleteSelf(KxuRefCountPointeeBase* pPointee) noexcept;

 private:
  std::atomic<int64_t> m_iRefCount{0};
};

}  // namespace kfc
