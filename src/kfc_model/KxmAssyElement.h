// A reference to an element of a component representation at one place of an
// assembly: the element's alias plus the occurrence through which it is seen.
#pragma once

#include "kfc_model/KxmImportedElementBase.h"

namespace kfc {

/// Registered as "KxmAssyElement" under KxmImportedElementBase, creatable by
/// name. Holds its specifying occurrence by a counted pointer, not a relation.
class KxmAssyElement : public KxmImportedElementBase {
  KXM_DECLARE_RUNTIME_CLASS()

 public:
  KxmAssyElement();

  /// The base's pointers, then the specifying occurrence as an object reference.
  void SerializeSmartPtrs(KxmArchive& ar) override;
  bool NeedsSpecifyingOcc() const override;
  KxmSmartPtr<KxmOccurrence> GetSpecifyingOcc() const override;
  /// Throws "zPath.IsValid()" and "!pzSpecifyingOcc.IsNull()".
  void OnSetUnloadedAlias(const KxmSmartPtr<KxmOccurrence>& pzSpecifyingOcc, const KxmAliasPath& zPath,
                          const KxmSmartPtr<KxmElementOwner>& pzOwner) override;

  /// Binds the reference to the alias for the occurrence; all four checks run
  /// before the first change.
  void SetLoadedAssyElementData(const KxmSmartPtr<KxmOccurrence>& pzOcc,
                                const KxmSmartPtr<KxmElementAlias>& pzReferredAlias);
  void SetSpecifyingOcc(const KxmSmartPtr<KxmOccurrence>& pzOcc);

 protected:
  ~KxmAssyElement() override;

 private:
  KxmSmartPtr<KxmOccurrence> m_pzSpecifyingOcc;
};

}  // namespace kfc
