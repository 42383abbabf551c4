// A scope guard that makes a body current for the scope and puts the body that
// was current back when the scope ends.
#pragma once

/// KacRollbackCurrentBody zGuard(pBody); ... the earlier current body returns.
class KacRollbackCurrentBody {
 public:
  /// Saves the current body (none being current saves nothing) and makes pBody
  /// current when given. Throws "ax_SetCurrentBody" (reported under
  /// "KacRollbackCurrentBody::KacRollbackCurrentBody").
  explicit KacRollbackCurrentBody(void* pBody);
  /// Makes the saved body current again; never throws.
  ~KacRollbackCurrentBody();
  KacRollbackCurrentBody(const KacRollbackCurrentBody&) = delete;
  KacRollbackCurrentBody& operator=(const KacRollbackCurrentBody&) = delete;

 private:
  void* m_pSavedBody = nullptr;
};
