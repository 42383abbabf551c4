// The data-model body of the assembly form: paired with the representation that
// holds its geometry and with the occurrence tree of its component.
#pragma once

#include <string>

#include "kfc_model/KxmElement.h"
#include "kfc_model/KxmRUH1ToN.h"
#include "kfc_model/KxmRUHNTo1.h"
#include "kfc_model/KxmSmartPtr.h"

namespace kfc {

class KxmAsmInst;
class KxmBody;
class KxmCompRep;
class KxmOccurrence;

/// The instances whose child is a body; neither end keeps the other alive (the
/// parent assembly holds its instances).
struct KxmBodyAsmInstRelation {
  using Owner = KxmBody;
  using Member = KxmAsmInst;
  static constexpr KxmRUHPolicy kPolicy = KxmRUHPolicy::kNoReference;
  using Observer = KxmRUHNTo1DefaultObserver;
};

/// Registered as "KxmBody" under KxmElement, creatable by name; start-up adds
/// the class to the session's class table. The body's name is the "$Name" of
/// the component of its paired representation, so bodies sharing a component
/// share one name.
class KxmBody : public KxmElement {
  KXM_DECLARE_RUNTIME_CLASS()

 public:
  using AsmInstRUH = KxmRUH1ToN<KxmBodyAsmInstRelation>;

  KxmBody();

  void OnFinalize() override;
  void SerializeRelations(KxmArchive& ar) override;
  /// Tells the plug-in of the paired representation again, so that it sees
  /// every pairing after a load too.
  void OnPostSerialize(KxmArchive& ar) override;
  bool IsDeletedObject() const override { return false; }
  uint8_t GetElementTypeCode() const override { return 10; }
  /// The scope of the paired representation; null when unpaired.
  KxmSmartPtr<KxmElementOwnerScope> GetElementOwnerScope() const override;
  /// Drops the generic relations (so both pairings), then every instance.
  void OnDeleteElement() override;

  /// Throws "nCompRep < 2" for more than one pairing.
  KxmSmartPtr<KxmCompRep> GetPairCompRep() const;
  /// Null unpairs; the plug-in is told afterwards in either case.
  void SetPairCompRep(const KxmSmartPtr<KxmCompRep>& pzCompRep);
  /// The root occurrence of the paired occurrence tree. Throws "nOccTree < 2".
  KxmSmartPtr<KxmOccurrence> GetPairOccurrence() const;
  /// Pairs with the tree of the given occurrence; null unpairs.
  void SetPairOccurrence(const KxmSmartPtr<KxmOccurrence>& pzOccurrence);

  /// Throws "!pzCompRep.IsNull()", "!pzComponent.IsNull()".
  bool GetBodyName(std::string* pstrName) const;
  /// An empty text removes the name.
  void SetBodyName(const std::string& strName);

  /// Throws "!pzAsmInst.IsNull()".
  bool IsSetAsmInst(const KxmSmartPtr<KxmAsmInst>& pzAsmInst) const;
  void AddAsmInst(const KxmSmartPtr<KxmAsmInst>& pzAsmInst);
  void RemoveAsmInst(const KxmSmartPtr<KxmAsmInst>& pzAsmInst);
  void RemoveAllAsmInst();
  AsmInstRUH& GetAsmInstRUH() { return m_zAsmInstRUH; }
  const AsmInstRUH& GetAsmInstRUH() const { return m_zAsmInstRUH; }

  /// The kernel's body record that this body mirrors (not owned), null when none.
  void* GetYrf2Record() const { return m_pYrf2Record; }
  void SetYrf2Record(void* pRecord) { m_pYrf2Record = pRecord; }

 protected:
  ~KxmBody() override;

 private:
  AsmInstRUH m_zAsmInstRUH{this};
  void* m_pYrf2Record = nullptr;
};

/// The body paired with the representation; null for a null argument. Throws "nBody < 2".
KxmSmartPtr<KxmBody> KfxGetKxmBodyRelatedToCompRep(const KxmSmartPtr<KxmCompRep>& pzCompRep);
/// The body paired with the occurrence's tree (any occurrence of the tree
/// answers the same); null for a null argument. Throws "nBody < 2".
KxmSmartPtr<KxmBody> KfxGetKxmBodyRelatedToOccurrence(const KxmSmartPtr<KxmOccurrence>& pzOccurrence);

}  // namespace kfc

// The relation handlers' bodies need the complete member class.
#include "kfc_assembly/KxmAsmInst.h"
