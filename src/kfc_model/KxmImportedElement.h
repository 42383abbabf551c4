// The plain imported element: a reference to an element of another owner that
// no occurrence specifies.
#pragma once

#include "kfc_model/KxmImportedElementBase.h"

namespace kfc {

/// Registered as "KxmImportedElement" under KxmImportedElementBase, creatable by name.
class KxmImportedElement : public KxmImportedElementBase {
  KXM_DECLARE_RUNTIME_CLASS()

 public:
  KxmImportedElement();

  /// Throws "zPath.IsValid()" and, when an occurrence is given, "pzSpecifyingOcc.IsNull()".
  void OnSetUnloadedAlias(const KxmSmartPtr<KxmOccurrence>& pzSpecifyingOcc, const KxmAliasPath& zPath,
                          const KxmSmartPtr<KxmElementOwner>& pzOwner) override;

  /// Binds to the alias. Throws "!pzReferredAlias.IsNull()".
  void SetLoadedImportedElementData(const KxmSmartPtr<KxmElementAlias>& pzReferredAlias);

 protected:
  ~KxmImportedElement() override;
};

}  // namespace kfc
