// Restoring trimmed-face directions at the end of a scope.
#include "zuk_element/KevAutoRestoreTFaceDirection.h"

#include "zuk_access/ax_SetTFaceData.h"
#include "zuk_utility/ax_free.h"

namespace zuk {

KevAutoRestoreTFaceDirection::~KevAutoRestoreTFaceDirection() {
  try {
    if (m_iState == 1 && m_apTFace != nullptr && m_aiDirection != nullptr) {
      for (int i = 0; i < m_nCount; ++i) ax_SetTFaceDirection(m_apTFace[i], m_aiDirection[i]);
      m_iState = 2;
    }
  } catch (...) {
    // A destructor must not throw; what was not restored stays as it is.
  }
  ax_free(&m_apTFace);
  ax_free(&m_aiDirection);
}

}  // namespace zuk
