// The kernel's object plug-in of the attribute class: an attribute may be linked
// by a generic relation exactly when no element reference would be used.
#pragma once

#include <cstdint>

#include "zuk_env/KevObjectPlugin.h"

namespace zuk {

class KevAttributePlugin : public KevObjectPlugin {
 public:
  KevAttributePlugin() = default;
  ~KevAttributePlugin() override = default;

  /// True while the link-free flag is set; else the inverse of the slave's
  /// plug-in's OnUseElementReference for the same pair.
  bool OnCanLinkToGenericRUHList(kfc::KxmSmartPtr<kfc::KxmElement> pzMasterElement,
                                 kfc::KxmSmartPtr<kfc::KxmElement> pzSlaveElement) override;

  void SetLinkFree(int32_t bLinkFree) { m_bLinkFree = bLinkFree; }
  int32_t IsLinkFree() const { return m_bLinkFree; }

 private:
  int32_t m_bLinkFree = 0;
};

}  // namespace zuk
