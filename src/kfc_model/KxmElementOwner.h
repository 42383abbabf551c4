// The element that owns other elements: component representations, components
// and occurrence trees derive from it and reach their elements through a scope.
#pragma once

#include "kfc_model/KxmElement.h"

namespace kfc {

/// Registered as "KxmElementOwner" under KxmElement, without a factory: only
/// its subclasses are made. Here the class identity that element code names;
/// the owner's own operations come with the owner classes.
class KxmElementOwner : public KxmElement {
  KXM_DECLARE_RUNTIME_CLASS()

 public:
  KxmElementOwner();

 protected:
  ~KxmElementOwner() override;
};

}  // namespace kfc
