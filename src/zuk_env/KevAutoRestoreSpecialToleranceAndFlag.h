// Scope guard that stores the current model's special tolerances and flags
// (and optionally the calling thread's private storage) and puts them back.
#pragma once

#include <cstdint>

#include "zuk_access/ax_ModelRecord.h"

struct NhThreadPrivate;

namespace zuk {

/// State 0 nothing stored, 1 stored, 2 restored. Store works once; the
/// destructor restores only what was stored and lets no exception out.
class KevAutoRestoreSpecialToleranceAndFlag {
 public:
  explicit KevAutoRestoreSpecialToleranceAndFlag(bool bWithThreadPrivate = false);
  KevAutoRestoreSpecialToleranceAndFlag(const KevAutoRestoreSpecialToleranceAndFlag&) = delete;
  KevAutoRestoreSpecialToleranceAndFlag& operator=(const KevAutoRestoreSpecialToleranceAndFlag&) = delete;
  virtual ~KevAutoRestoreSpecialToleranceAndFlag();

  /// Throws when the copy cannot be made.
  void Store();
  int32_t GetState() const { return m_iState; }

 private:
  int32_t m_iState = 0;
  AxSpecialToleranceAndFlag* m_pzCopy = nullptr;
  NhThreadPrivate* m_pzNhThreadPrivate = nullptr;
  bool m_bWithThreadPrivate;
};

}  // namespace zuk
