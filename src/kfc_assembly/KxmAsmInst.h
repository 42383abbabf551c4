// The data-model instance of the assembly form: places a child body or a child
// assembly inside a parent assembly, paired with an occurrence instance.
#pragma once

#include <string>

#include "kfc_assembly/KxmAssembly.h"
#include "kfc_assembly/KxmBody.h"
#include "kfc_model/KxmElement.h"
#include "kfc_model/KxmRUHNTo1.h"
#include "kfc_model/KxmSmartPtr.h"

namespace kfc {

class KxmOccInst;

/// Registered as "KxmAsmInst" under KxmElement, creatable by name; start-up adds
/// the class to the session's class table. Its "$Name" and "$Xform" live on the
/// instance until it is paired; then they are read from the occurrence instance
/// and written to both.
class KxmAsmInst : public KxmElement {
  KXM_DECLARE_RUNTIME_CLASS()

 public:
  using ChildBodyRUH = KxmRUHNTo1<KxmBodyAsmInstRelation>;
  using ParentAssemblyRUH = KxmRUHNTo1<KxmAssemblyChildAsmInstRelation>;
  using ChildAssemblyRUH = KxmRUHNTo1<KxmAssemblyParentAsmInstRelation>;

  KxmAsmInst();

  /// Leaves the child assembly, the parent assembly and the child body.
  void OnFinalize() override;
  void SerializeRelations(KxmArchive& ar) override;
  void OnPostSerialize(KxmArchive& ar) override;
  bool IsDeletedObject() const override { return false; }
  uint8_t GetElementTypeCode() const override { return 17; }
  /// The scope of the paired occurrence instance; null when unpaired.
  KxmSmartPtr<KxmElementOwnerScope> GetElementOwnerScope() const override;
  /// Drops the generic relations, then leaves the parent assembly.
  void OnDeleteElement() override;

  /// Throws "nOccInst < 2".
  KxmSmartPtr<KxmOccInst> GetPairOccInst() const;
  /// Null unpairs; the plug-in is told afterwards.
  void SetPairOccInst(const KxmSmartPtr<KxmOccInst>& pzOccInst);

  KxmSmartPtr<KxmAssembly> GetParentAssembly() const;
  KxmSmartPtr<KxmAssembly> GetChildAssembly() const;
  KxmSmartPtr<KxmBody> GetChildBody() const;

  /// False when there is no "$Name".
  bool GetAsmInstName(std::string* pstrName) const;
  /// An empty text removes the name.
  void SetAsmInstName(const std::string& strName);
  /// The 4 x 4 matrix (row by row); the identity and false when there is no
  /// "$Xform". Throws "aadMatrix != NULL".
  bool GetAsmInstMatrix(double aadMatrix[16]) const;
  void SetAsmInstMatrix(const double aadMatrix[16]);

  ChildBodyRUH& GetChildBodyRUH() { return m_zChildBodyRUH; }
  ParentAssemblyRUH& GetParentAssemblyRUH() { return m_zParentAssemblyRUH; }
  ChildAssemblyRUH& GetChildAssemblyRUH() { return m_zChildAssemblyRUH; }
  const ChildBodyRUH& GetChildBodyRUH() const { return m_zChildBodyRUH; }
  const ParentAssemblyRUH& GetParentAssemblyRUH() const { return m_zParentAssemblyRUH; }
  const ChildAssemblyRUH& GetChildAssemblyRUH() const { return m_zChildAssemblyRUH; }

 protected:
  ~KxmAsmInst() override;

 private:
  ChildBodyRUH m_zChildBodyRUH{this};
  ParentAssemblyRUH m_zParentAssemblyRUH{this};
  ChildAssemblyRUH m_zChildAssemblyRUH{this};
};

/// The instance paired with the occurrence instance; null for a null argument.
/// Throws "nAsmInst < 2".
KxmSmartPtr<KxmAsmInst> KfxGetKxmAsmInstRelatedToOccInst(const KxmSmartPtr<KxmOccInst>& pzOccInst);

}  // namespace kfc
