// The element that owns other elements: component representations, components
// and occurrence trees derive from it and reach their elements through a scope.
#pragma once

#include <cstdint>
#include <vector>

#include "kfc_model/KxmElement.h"
#include "kfc_model/KxmLinkedList.h"

namespace kfc {

class KxmAliasPath;
class KxmAttribute;
class KxmElementAlias;
class KxmElementMap;
class KxmElementOwnerScope;
class KxmImportedElementBase;

/// Registered as "KxmElementOwner" under KxmElement, without a factory: only
/// its subclasses are made. Its second base is the waiting list: the imported
/// elements whose alias lies in a part of the model that is not loaded. The
/// list holds no references and notifies nobody; destroying the owner unlinks
/// what is left without touching the elements.
class KxmElementOwner
    : public KxmElement,
      public KxmLinkedList<KxmElementOwner, KxmImportedElementBase, KxmLinkedListNullObserver, 0> {
  KXM_DECLARE_RUNTIME_CLASS()

 public:
  using WaitingList = KxmLinkedList<KxmElementOwner, KxmImportedElementBase, KxmLinkedListNullObserver, 0>;

  KxmElementOwner();

  // ---- hooks ---------------------------------------------------------------

  /// Every element owner's header carries a UUID.
  bool IsObjectWithPersistId() const override;

  /// The owner's child scope. Not const: an owner may make its scope on demand.
  virtual KxmSmartPtr<KxmElementOwnerScope> OnGetChildScope() = 0;
  /// Whether the aliases of the child scope are in memory; true here.
  virtual bool IsAliasLoaded() const;

  // ---- waiting list ----------------------------------------------------------

  /// Appends the element. Throws "!pzImportedElement.IsNull()" and, for an
  /// element already waiting somewhere, "pInserted->GetLinkedList() == NULL".
  void AddImportedElementOfReferredUnloadedAlias(const KxmSmartPtr<KxmImportedElementBase>& pzImportedElement);
  /// Moves every element of pzSource's waiting list to the end of this one.
  void MoveImportedElementOfReferredUnloadedAliasFrom(const KxmSmartPtr<KxmElementOwner>& pzSource);
  /// Deletes every waiting element.
  void DeleteAliasUnloadedImportedElement();
  /// Counted pointers to the waiting elements, in order.
  std::vector<KxmSmartPtr<KxmImportedElementBase>> GetAllWaitingImportedElement() const;
  uint64_t GetWaitingImportedElementCount() const { return WaitingList::GetCount(); }

  // ---- attributes (the child scope's list, in its order) -----------------------

  /// A new attribute of this owner's family, inserted at the end of the child
  /// scope with a new element id.
  virtual KxmSmartPtr<KxmAttribute> CreateAttribute();
  /// The number of attributes of the type; *pvecAttributes (optional) is
  /// replaced by them.
  int32_t GetAllAttributeOfType(int32_t iType, std::vector<KxmSmartPtr<KxmAttribute>>* pvecAttributes);
  KxmSmartPtr<KxmAttribute> GetFirstAttribute();
  KxmSmartPtr<KxmAttribute> GetFirstAttributeOfType(int32_t iType);
  /// A copy of each of pzSource's attributes (type and properties), paired
  /// with it in the map when one is given. Throws "!pzSource.IsNull()".
  void CopyAllAttributeWithoutElementPropertyFrom(const KxmSmartPtr<KxmElementOwner>& pzSource,
                                                  KxmElementMap* pzOrgToNew);
  /// Called on the source: each attribute's copy in the map takes over its
  /// element properties, translated through the map. Throws "pzOrgToNew != NULL".
  void CopyAllElementPropertyOfAttributeTo(const KxmSmartPtr<KxmElementOwner>& pzTarget, KxmElementMap* pzOrgToNew);
  /// Both steps; the element properties only when a map is given.
  void CopyAllAttributeFrom(const KxmSmartPtr<KxmElementOwner>& pzSource, KxmElementMap* pzOrgToNew);

  // ---- aliases ---------------------------------------------------------------

  /// The child's alias, or null; never creates one. Throws
  /// "!pzChildElement.IsNull()" and "pzChildElement->GetElementOwner().GetPointer() == this".
  KxmSmartPtr<KxmElementAlias> LookupElementAliasFor(const KxmSmartPtr<KxmElement>& pzChildElement);
  /// The child scope's CreateElementAliasWithSpecifiedIndex.
  KxmSmartPtr<KxmElementAlias> CreateElementAliasWithSpecifiedIndex(int64_t iIndex,
                                                                    const KxmSmartPtr<KxmElement>& pzElement);
  /// Takes over the aliases of pzSource's child scope.
  void MoveElementAliasForZukInternalUse(const KxmSmartPtr<KxmElementOwner>& pzSource);
  /// Binds the waiting elements whose path is zLoadedPath or lies under it,
  /// here and in every owner above.
  void PostLoadAlias(const KxmAliasPath& zLoadedPath);

 protected:
  ~KxmElementOwner() override;
};

}  // namespace kfc
