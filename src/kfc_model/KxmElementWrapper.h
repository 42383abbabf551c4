// An element without data of its own through which code above the data model
// hands an object of its own to element relations.
#pragma once

#include "kfc_model/KxmElement.h"

namespace kfc {

/// Registered as "KxmElementWrapper" under KxmElement, creatable by name.
class KxmElementWrapper : public KxmElement {
  KXM_DECLARE_RUNTIME_CLASS()

 public:
  KxmElementWrapper();

  /// Always null: a wrapper belongs to no scope.
  KxmSmartPtr<KxmElementOwnerScope> GetElementOwnerScope() const override;
  /// The element's own step and nothing else: a wrapper has no relations of its own.
  void OnDeleteElement() override;

 protected:
  ~KxmElementWrapper() override;
};

}  // namespace kfc
