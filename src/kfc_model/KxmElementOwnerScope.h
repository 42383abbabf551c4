// The scope of an element owner: the namespace of one owner, holding its aliases,
// imported elements and extra elements, and numbering aliases and attributes.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "kfc_model/KxmObject.h"
#include "kfc_model/KxmRUH1ToN.h"
#include "kfc_model/KxmRUHNTo1.h"
#include "kfc_model/KxmSmartPtr.h"

namespace kfc {

class KxmAliasPath;
class KxmAttribute;
class KxmElement;
class KxmElementAlias;
class KxmElementMap;
class KxmElementOwner;
class KxmElementOwnerScope;
class KxmExtraElement;
class KxmImportedElement;
class KxmImportedElementBase;
class KxmOccurrence;

/// The attributes attached within a scope; the scope holds each of them.
struct KxmScopeAttributeRelation {
  using Owner = KxmElementOwnerScope;
  using Member = KxmAttribute;
  static constexpr KxmRUHPolicy kPolicy = KxmRUHPolicy::kOwnerHoldsMember;
  using Observer = KxmRUHNTo1DefaultObserver;
};

/// The aliases of a scope; the scope holds each of them.
struct KxmScopeAliasRelation {
  using Owner = KxmElementOwnerScope;
  using Member = KxmElementAlias;
  static constexpr KxmRUHPolicy kPolicy = KxmRUHPolicy::kOwnerHoldsMember;
  using Observer = KxmRUHNTo1DefaultObserver;
};

/// The imported elements (plain and assembly references) of a scope.
struct KxmScopeImportedElementRelation {
  using Owner = KxmElementOwnerScope;
  using Member = KxmImportedElementBase;
  static constexpr KxmRUHPolicy kPolicy = KxmRUHPolicy::kOwnerHoldsMember;
  using Observer = KxmRUHNTo1DefaultObserver;
};

/// The extra elements of a scope (the alien-selection manager, ...).
struct KxmScopeExtraElementRelation {
  using Owner = KxmElementOwnerScope;
  using Member = KxmExtraElement;
  static constexpr KxmRUHPolicy kPolicy = KxmRUHPolicy::kOwnerHoldsMember;
  using Observer = KxmRUHNTo1DefaultObserver;
};

/// Registered as "KxmElementOwnerScope" under KxmObject, without a factory: each
/// kind of owner has its own scope class, which names the owner.
///
/// Alias ids are signed 64-bit, handed out from 1 upwards; 0 asks for a new
/// one. Within one scope no two aliases share an id, and every id is below the
/// next alias id.
class KxmElementOwnerScope : public KxmObject {
  KXM_DECLARE_RUNTIME_CLASS()

 public:
  using AttributeRUH = KxmRUH1ToN<KxmScopeAttributeRelation>;
  using AliasRUH = KxmRUH1ToN<KxmScopeAliasRelation>;
  using ImportedElementRUH = KxmRUH1ToN<KxmScopeImportedElementRelation>;
  using ExtraElementRUH = KxmRUH1ToN<KxmScopeExtraElementRelation>;

  KxmElementOwnerScope();

  // ---- hooks ---------------------------------------------------------------

  /// The next alias id (compact 64-bit), then the element-id counter (compact
  /// 32-bit) in raw archives or when the stored "KxmElementOwnerScope" schema
  /// is 50 or more; older archives leave the counter at 0.
  void SerializeContents(KxmArchive& ar) override;
  /// The alias, imported-element and attribute relations and, when
  /// HasSerializableExtraElements, the extra-element relation (read only from
  /// raw archives or stored schema 20+).
  void SerializeRelations(KxmArchive& ar) override;

  /// The element that owns the scope; null when it has none.
  virtual KxmSmartPtr<KxmElementOwner> OnGetOwnerElement() const = 0;
  /// Deletes every attribute, alias and imported element, then resets the
  /// counters; extra elements stay.
  virtual void OnDeleteElement();
  /// Whether SerializeRelations writes the extra elements; a scope that writes
  /// them itself, after its own relations, answers false.
  virtual bool HasSerializableExtraElements() const;

  // ---- the scope -------------------------------------------------------------

  /// The owner element (OnGetOwnerElement).
  KxmSmartPtr<KxmElementOwner> GetOwnerElement() const { return OnGetOwnerElement(); }

  /// The element-id counter: the id of the attribute most recently numbered.
  int32_t GetElementIdCounter() const { return m_iElementIdCounter; }
  /// Raises the counter and returns its new value; the next attribute id.
  int32_t MakeNewElementId();
  int64_t GetNextAliasIndex() const { return m_iNextAliasIndex; }

  /// Links the attribute before pzPosition (null: at the end) and gives it the
  /// next element id. Throws "!pzInsertedAttribute.IsNull()".
  void InsertAttribute(const KxmSmartPtr<KxmAttribute>& pzPosition, const KxmSmartPtr<KxmAttribute>& pzInsertedAttribute);

  /// Returns the next alias id and raises it.
  int64_t MakeNewAliasIndex();
  /// A new alias for pzElement with id iIndex (0: a new id). An id that an
  /// alias of the scope has fails with "pzOldAlias.IsNull()" before any change;
  /// an id at or above the next alias id moves the next id past it.
  KxmSmartPtr<KxmElementAlias> CreateElementAliasWithSpecifiedIndex(int64_t iIndex,
                                                                    const KxmSmartPtr<KxmElement>& pzElement);
  KxmSmartPtr<KxmElementAlias> CreateElementAlias(const KxmSmartPtr<KxmElement>& pzElement);
  /// The first alias with the id, or null.
  KxmSmartPtr<KxmElementAlias> LookupElementAliasById(int64_t iIndex);

  /// A plain imported element bound to the alias of another scope.
  KxmSmartPtr<KxmImportedElement> CreateImportedElement(const KxmSmartPtr<KxmElementAlias>& pzAlias);
  /// A plain imported element waiting for the alias the path names.
  KxmSmartPtr<KxmImportedElement> CreateImportedElement(const KxmAliasPath& zAliasPath);
  /// A reference to the alias of another scope: an assembly reference when an
  /// occurrence specifies it, a plain imported element otherwise.
  KxmSmartPtr<KxmImportedElementBase> CreateElementReference(const KxmSmartPtr<KxmElementAlias>& pzAlias,
                                                             const KxmSmartPtr<KxmOccurrence>& pzSpecifyingOcc);
  KxmSmartPtr<KxmImportedElementBase> CreateElementReference(const KxmAliasPath& zAliasPath,
                                                             const KxmSmartPtr<KxmOccurrence>& pzSpecifyingOcc);
  void AddImportedElement(const KxmSmartPtr<KxmImportedElementBase>& pzElement);
  void AddExtraElement(const KxmSmartPtr<KxmExtraElement>& pzElement);

  /// Takes over the imported elements, attributes (renumbered here) and extra
  /// elements of pzSource whose scope is
  /// pzSource, and re-creates here the aliases of pzSource whose elements the
  /// caller has already moved here.
  void MoveAllElementsInElementOwnerFrom(const KxmSmartPtr<KxmElementOwnerScope>& pzSource);
  /// Gives each alias a new id; those that still designate a live element join
  /// this scope.
  void RestoreElementAliasListForZukInternalUse(const std::vector<KxmSmartPtr<KxmElementAlias>>& vecAliases);
  /// Empties the alias list: into *pvecAliases when given (cleared first),
  /// else deleting each alias; the next alias id becomes 1.
  void RefreshElementAliasListForZukInternalUse(std::vector<KxmSmartPtr<KxmElementAlias>>* pvecAliases);
  /// Turns every reference through this scope's aliases into an unloaded
  /// reference by path, then drops the aliases.
  void UnloadAllAlias();
  /// For each alias somebody refers to whose element has a copy in the map: the
  /// pair (alias id, id of the copy's alias); existing keys are kept.
  void CreateAliasIdMapForReference(const KxmElementMap& zElementMap, std::map<int64_t, int64_t>& mapIndex);

  /// Attributes, then imported elements (their properties, then
  /// OnPostTransformProperties), then each extra element's OnTransform.
  void TransformElementOwnerScope(double dZeroTol, const double adTransform[16]);
  void TransformAllAttribute(double dZeroTol, const double adTransform[16]);
  void TransformAllElementReference(double dZeroTol, const double adTransform[16]);
  void TransformAllExtraElement(double dZeroTol, const double adTransform[16]);

  /// The extra-element step of SerializeRelations, for scopes that run it after
  /// their own relations.
  void SerializeExtraElementRelation(KxmArchive& ar);

  AttributeRUH& GetAttributeRUH() { return m_zAttributeRUH; }
  AliasRUH& GetAliasRUH() { return m_zAliasRUH; }
  ImportedElementRUH& GetImportedElementRUH() { return m_zImportedElementRUH; }
  ExtraElementRUH& GetExtraElementRUH() { return m_zExtraElementRUH; }
  uint64_t GetAttributeCount() const { return m_zAttributeRUH.GetSize(); }
  uint64_t GetAliasCount() const { return m_zAliasRUH.GetSize(); }
  uint64_t GetImportedElementCount() const { return m_zImportedElementRUH.GetSize(); }
  uint64_t GetExtraElementCount() const { return m_zExtraElementRUH.GetSize(); }
  /// Counted pointers to the members, in ring order.
  std::vector<KxmSmartPtr<KxmAttribute>> GetAllAttribute();
  std::vector<KxmSmartPtr<KxmElementAlias>> GetAllAlias();
  std::vector<KxmSmartPtr<KxmImportedElementBase>> GetAllImportedElement();
  std::vector<KxmSmartPtr<KxmExtraElement>> GetAllExtraElement();

 protected:
  /// Tears down the extra-element, imported-element, alias and attribute relations.
  ~KxmElementOwnerScope() override;

 private:
  // Set up in the constructor, where the member classes are complete. Members
  // go in reverse order, so the attributes are let go last.
  AttributeRUH m_zAttributeRUH;
  AliasRUH m_zAliasRUH;
  ImportedElementRUH m_zImportedElementRUH;
  ExtraElementRUH m_zExtraElementRUH;
  int64_t m_iNextAliasIndex = 1;
  int32_t m_iElementIdCounter = 0;
};

using KxmElementOwnerScopePtr = KxmSmartPtr<KxmElementOwnerScope>;

}  // namespace kfc
