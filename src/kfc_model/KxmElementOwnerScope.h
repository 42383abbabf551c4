// The scope of an element owner: it holds the owner's child elements and aliases
// and tells each child which owner it belongs to.
#pragma once

#include "kfc_model/KxmObject.h"
#include "kfc_model/KxmSmartPtr.h"

namespace kfc {

class KxmElementOwner;

/// Registered as "KxmElementOwnerScope" under KxmObject, without a factory: each
/// kind of owner has its own scope class. Here the part that the elements rest
/// on: the way from a scope to its owner.
class KxmElementOwnerScope : public KxmObject {
  KXM_DECLARE_RUNTIME_CLASS()

 public:
  KxmElementOwnerScope();

  /// The element owner the scope belongs to; null when it has none.
  virtual KxmSmartPtr<KxmElementOwner> OnGetOwnerElement() const = 0;

 protected:
  ~KxmElementOwnerScope() override;
};

}  // namespace kfc
