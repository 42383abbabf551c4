// The stable name of one element inside the scope of its owner: elements of
// other owners refer to the alias, never to the foreign element itself.
#pragma once

#include <cstdint>

#include "kfc_model/KxmElement.h"
#include "kfc_model/KxmObject.h"
#include "kfc_model/KxmRUH1To1.h"

namespace kfc {

/// Registered as "KxmElementAlias" under KxmObject, creatable by name. A plain
/// object, not an element. Here the part that the element's side of the link
/// needs: the aliased-element end and the alias index; the scope relation, the
/// referring elements and forwarding come with the scope.
class KxmElementAlias : public KxmObject {
  KXM_DECLARE_RUNTIME_CLASS()

 public:
  using ElementRUH = KxmRUH1To1<KxmElementAliasRelation, KxmRUH1To1End::kSecond>;

  KxmElementAlias();

  /// The alias's end of the link to the element it designates (unreferenced).
  ElementRUH& GetElementRUH() { return m_zElementRUH; }
  const ElementRUH& GetElementRUH() const { return m_zElementRUH; }

  /// Unique within the scope; given by the scope.
  int64_t GetAliasIndex() const { return m_iAliasIndex; }
  void SetAliasIndex(int64_t iAliasIndex) { m_iAliasIndex = iAliasIndex; }

 protected:
  /// Cuts a link that is still set: the element is told of the change first.
  ~KxmElementAlias() override;

 private:
  ElementRUH m_zElementRUH{this};
  int64_t m_iAliasIndex = 0;
};

}  // namespace kfc
