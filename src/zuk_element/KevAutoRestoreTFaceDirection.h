// A scope guard that puts trimmed-face directions back: a check that turns
// faces for its own work leaves the model as it found it on every exit.
#pragma once

#include <cstdint>

#include "zuk_list/ax_ElementHandle.h"

namespace zuk {

class KevAutoRestoreTFaceDirection {
 public:
  /// Takes the trimmed faces and their saved directions (arrays of nCount
  /// from ax_calloc, which the guard frees); state 1 restores on destruction.
  KevAutoRestoreTFaceDirection(int iState, int nCount, _AX_TFACE** apTFace, int32_t* aiDirection)
      : m_iState(iState), m_nCount(nCount), m_apTFace(apTFace), m_aiDirection(aiDirection) {}
  KevAutoRestoreTFaceDirection(const KevAutoRestoreTFaceDirection&) = delete;
  KevAutoRestoreTFaceDirection& operator=(const KevAutoRestoreTFaceDirection&) = delete;
  /// With state 1 sets each trimmed face back to its saved direction in array
  /// order and sets the state to 2; frees both arrays. Throws nothing.
  virtual ~KevAutoRestoreTFaceDirection();

  int State() const { return m_iState; }

 private:
  int m_iState;
  int m_nCount;
  _AX_TFACE** m_apTFace;
  int32_t* m_aiDirection;
};

}  // namespace zuk
