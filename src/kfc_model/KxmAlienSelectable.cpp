// The selectable's side of a binding that outlives the selectable.
#include "kfc_model/KxmAlienSelectable.h"

#include "kfc_model/KxmAlienSelection.h"

namespace KxmAlienSelectable_cpp {
constexpr const char* kSrc = "src/kfc_model/KxmAlienSelectable";
}  // namespace KxmAlienSelectable_cpp

namespace kfc {

KxmAlienSelectable::~KxmAlienSelectable() {
  // Only the link goes: telling the selection's user through OnUnbind would
  // call into the part of this object that is already destroyed.
  if (m_pzSelection != nullptr && m_pzSelection->m_pzSelectable == this) m_pzSelection->m_pzSelectable = nullptr;
  m_pzSelection = nullptr;
}

}  // namespace kfc
