// Listener interface of element-owner events: one handler per event kind, both
// empty here; the kernel's environment listener fills them in.
#pragma once

#include "kfc_model/KxmZukElementOwnerEvent.h"

namespace kfc {

/// Unregisters from its dispatcher when destroyed (the base does it).
class KxmZukElementOwnerEventListener : public KxuEventListener<KxmZukElementOwnerEvent> {
 public:
  KxmZukElementOwnerEventListener() = default;
  ~KxmZukElementOwnerEventListener() override;

  /// Kind 0 to OnPostCopyAllAttribute, kind 1 to OnPostTransformAllAttribute;
  /// other kinds are ignored.
  void OnEvent(const KxmZukElementOwnerEvent* pEvent) override;

  /// pzOwner received copies of all attributes of pzSource; pzElementMap maps
  /// the source's elements to their copies.
  virtual void OnPostCopyAllAttribute(const KxmSmartPtr<KxmElementOwner>& pzOwner,
                                      const KxmSmartPtr<KxmElementOwner>& pzSource, KxmElementMap* pzElementMap);
  /// All attributes of pzOwner were transformed by the 4 x 4 matrix.
  virtual void OnPostTransformAllAttribute(const KxmSmartPtr<KxmElementOwner>& pzOwner, double dScale,
                                           const double adTransform[16]);
};

}  // namespace kfc
