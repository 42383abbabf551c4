// Setting the global model's target system and, with it, its product id; and
// the guard that puts a target system back when a scope ends.
#pragma once

#include <cstdint>

/// The mirror of ax_SetSourceSystem: 11 refused id; 12 the source cannot be
/// read; 13 "invalid original CADID"; 14 the product id cannot be stored.
int ax_SetTargetSystem(int32_t iTarget);

namespace KspACUtil {

/// Saves the global model's target system when made and sets it back through
/// ax_SetTargetSystem (which recomputes the product id) when the scope ends.
class AutoRestoreTargetSystem {
 public:
  AutoRestoreTargetSystem();
  AutoRestoreTargetSystem(const AutoRestoreTargetSystem&) = delete;
  AutoRestoreTargetSystem& operator=(const AutoRestoreTargetSystem&) = delete;
  ~AutoRestoreTargetSystem();

 private:
  int32_t m_iSavedTarget;
};

}  // namespace KspACUtil
