// The kernel's object plug-in: keeps the kernel side in step with the data model
// at the fixed points where the data-model library asks its plug-in.
#pragma once

#include "kfc_model/KxmObjectPlugin.h"

namespace zuk {

/// One instance serves every element class of a model session except the
/// attribute class (see KevAttributePlugin).
class KevObjectPlugin : public kfc::KxmObjectPlugin {
 public:
  KevObjectPlugin() = default;
  ~KevObjectPlugin() override = default;

  /// Links may cross element owners, except between two different component
  /// representations. Throws like the base for null elements.
  bool OnCanLinkToGenericRUHList(kfc::KxmSmartPtr<kfc::KxmElement> pzMasterElement,
                                 kfc::KxmSmartPtr<kfc::KxmElement> pzSlaveElement) override;
};

}  // namespace zuk
