// An element without data of its own that stands for an annotation (PMI) of
// code above the data model, so that cameras can show or hide it.
#pragma once

#include "kfc_model/KxmElement.h"

namespace kfc {

/// Registered as "KxmAnnotationWrapper" under KxmElement, creatable by name.
/// Cameras treat every element of this class (or a derived one) as PMI.
class KxmAnnotationWrapper : public KxmElement {
  KXM_DECLARE_RUNTIME_CLASS()

 public:
  KxmAnnotationWrapper();

  /// Always null: a wrapper belongs to no scope.
  KxmSmartPtr<KxmElementOwnerScope> GetElementOwnerScope() const override;
  /// The element's own step and nothing else: a wrapper has no relations of its own.
  void OnDeleteElement() override;

 protected:
  ~KxmAnnotationWrapper() override;
};

}  // namespace kfc
