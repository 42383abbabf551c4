// The data-model representative of a kernel record that has no data-model class
// of its own (a primitive or a history), and of an element of an unloaded representation.
#pragma once

#include <string>

#include "kfc_model/KxmElement.h"
#include "kfc_model/KxmSmartPtr.h"

namespace kfc {
class KxmCompRep;
}
struct _AX_BODY;
struct _AX_HISTORY;
struct _AX_PRIMITIVE;

namespace zuk {

/// Lives in the B-rep representation of the body that holds its record, numbered
/// by that representation's scope, and points back at its record without a
/// reference; the record holds the one counted reference to it. Deleting it from
/// the data model clears the back pointer, after which it reports itself deleted
/// and the record drops it at the next read. An unloaded element has no record
/// and a non-empty name; it never counts as deleted.
///
/// Operations throw on failure (reported under "KacYrf2Element::<operation>"
/// and rethrown).
class KacYrf2Element : public kfc::KxmElement {
  KXM_DECLARE_RUNTIME_CLASS()

 public:
  KacYrf2Element();

  /// False for an unloaded element; else true once the record pointer is null.
  bool IsDeletedObject() const override;
  /// Always null: the element belongs to no element-owner scope.
  kfc::KxmSmartPtr<kfc::KxmElementOwnerScope> GetElementOwnerScope() const override;
  /// Removes the generic relations, clears the record pointer, then the base's work.
  void OnDeleteElement() override;
  /// Related directly, never through an element reference, across owners.
  bool IsKernelElementWrapper() const override { return true; }

  /// The record's element (its header then reads type code 12 or 13); with
  /// bCreate a new one in the B-rep representation of the record's body when
  /// it has none. Null without element and without bCreate.
  static kfc::KxmSmartPtr<kfc::KxmElement> CreateForPrimitive(_AX_PRIMITIVE* pzPrimitive, bool bCreate);
  static kfc::KxmSmartPtr<kfc::KxmElement> CreateForHistory(_AX_HISTORY* pzHistory, bool bCreate);
  /// Get-or-create for one record kind, through the record's getter and setter
  /// and the body list (iListType) that holds the record. Throws "pzElement != 0"
  /// and, naming it, a failed "fpSetYrf3Element". Instantiated for primitives
  /// and histories.
  template <class R>
  static kfc::KxmSmartPtr<kfc::KxmElement> CreateForYrf2Element(
      R* pRecord, int (*pfnGet)(R*, kfc::KxmSmartPtr<kfc::KxmElement>*),
      int (*pfnSet)(R*, const kfc::KxmSmartPtr<kfc::KxmElement>&), int iListType, bool bCreate);
  /// A new element pointing back at pRecord, in the body that holds pElement in
  /// list iListType; null when bCreate is false and there is no such body.
  /// Throws, naming it, a failed "ax_GetParentElement".
  static kfc::KxmSmartPtr<KacYrf2Element> CreateForElement(void* pRecord, void* pElement, int iListType, bool bCreate);
  /// A new, numbered element in the body's B-rep representation; with bUnloaded
  /// linked to the representation under "$UnloadedElement". Null when bCreate
  /// is false and the body has no representation. Throws, naming it, a failed
  /// "ax_GetBodyYrf3CompRep"; "!pzCompRep.IsNull()" (bCreate set, no
  /// representation); "pzCompRep->GetCompRepType() == KxmCompRep::BREP_TYPE".
  static kfc::KxmSmartPtr<KacYrf2Element> CreateInBody(_AX_BODY* pzBody, bool bCreate, bool bUnloaded);
  /// A new unloaded element named strUnloadedName in the body's representation.
  /// Throws "!strUnloadedName.empty()" and what CreateInBody throws.
  static kfc::KxmSmartPtr<KacYrf2Element> CreateUnloadedElement(_AX_BODY* pzBody, const std::string& strUnloadedName);

  /// Gives the element the next element id of the representation's scope;
  /// each call takes a new one. Throws "!pzBrep.IsNull()".
  void AttachToBrep(const kfc::KxmSmartPtr<kfc::KxmCompRep>& pzBrep);
  /// The element keeps its id and everything else.
  void DetachFromBrep(const kfc::KxmSmartPtr<kfc::KxmCompRep>& pzBrep);

  bool IsUnloadedElement() const;
  /// True for the handle kinds that have their own data-model element (vertex
  /// to volume, primitive, history, instance) and for any KacYrf2Element.
  /// Throws "!pzElement.IsNull()", "pzObjectHeader".
  static bool IsYrf2Element(const kfc::KxmSmartPtr<kfc::KxmElement>& pzElement);

  /// The primitive or history record; null for an unloaded element and after deletion.
  void* GetYrf2Record() const { return m_pRecord; }
  void SetYrf2Record(void* pRecord) { m_pRecord = pRecord; }
  const std::string& GetUnloadedName() const { return m_strUnloadedName; }

 protected:
  ~KacYrf2Element() override;

 private:
  void* m_pRecord = nullptr;
  std::string m_strUnloadedName;
};

}  // namespace zuk
