// The stable name of one element inside the scope of its owner: elements of
// other owners refer to the alias, never to the foreign element itself.
#pragma once

#include <cstdint>
#include <vector>

#include "kfc_model/KxmElement.h"
#include "kfc_model/KxmElementOwnerScope.h"
#include "kfc_model/KxmObject.h"
#include "kfc_model/KxmRUH1To1.h"
#include "kfc_model/KxmRUH1ToN.h"
#include "kfc_model/KxmRUHNTo1.h"

namespace kfc {

class KxmAliasPath;
class KxmImportedElementBase;

/// The imported elements bound to an alias; neither side counts references.
struct KxmAliasReferringRelation {
  using Owner = KxmElementAlias;
  using Member = KxmImportedElementBase;
  static constexpr KxmRUHPolicy kPolicy = KxmRUHPolicy::kNoReference;
  using Observer = KxmRUHNTo1DefaultObserver;
};

/// Registered as "KxmElementAlias" under KxmObject, creatable by name. A plain
/// object, not an element. An alias designates one element, or, as a
/// forwarding alias, stands for other aliases of its scope kept by their ids.
class KxmElementAlias : public KxmObject {
  KXM_DECLARE_RUNTIME_CLASS()

 public:
  using ElementRUH = KxmRUH1To1<KxmElementAliasRelation, KxmRUH1To1End::kSecond>;
  using ScopeRUH = KxmRUHNTo1<KxmScopeAliasRelation>;
  using ReferringRUH = KxmRUH1ToN<KxmAliasReferringRelation>;

  KxmElementAlias();

  // ---- hooks ---------------------------------------------------------------

  /// Alias id (compact 64-bit), then the forwarded ids: a compact count and
  /// each id as compact 64-bit. A count larger than what remains is refused.
  void SerializeContents(KxmArchive& ar) override;
  /// The scope and element links; the referring set only in raw archives.
  void SerializeRelations(KxmArchive& ar) override;
  /// True when no scope holds the alias.
  bool IsDeletedObject() const override;

  // ---- the alias -------------------------------------------------------------

  KxmSmartPtr<KxmElementOwnerScope> GetBelongingScope() const;
  /// The owner of the belonging scope; null without a scope.
  KxmSmartPtr<KxmElementOwner> GetElementOwner() const;
  /// The designated element; null for a forwarding or dangling alias.
  KxmSmartPtr<KxmElement> GetAliasedElement() const;
  /// Appends the designated element, if any; forwarding is not followed.
  /// Throws "pzElements != NULL".
  void Resolve(std::vector<KxmSmartPtr<KxmElement>>* pzElements) const;
  /// The aliases of the forwarded ids, in stored order; an id without alias is
  /// logged ("an alias is not found.") and skipped. Throws "!pzScope.IsNull()".
  std::vector<KxmSmartPtr<KxmElementAlias>> GetForwardingAlias() const;
  /// Makes this a forwarding alias for the given aliases of the same scope.
  /// Throws "GetBelongingScope() == (*it)->GetBelongingScope()" before any change.
  void SetForwardingAlias(const std::vector<KxmSmartPtr<KxmElementAlias>>& vecAliases);
  const std::vector<int64_t>& GetForwardedIds() const { return m_vecForwardedIds; }

  /// Links the element (null: unlinks); an alias that designated the element
  /// loses it; every object involved is notified.
  void SetAliasedElement(const KxmSmartPtr<KxmElement>& pzElement);
  /// Binds the imported element to this alias. Throws "!pzImportedElementBase.IsNull()".
  void AddReferringElement(const KxmSmartPtr<KxmImportedElementBase>& pzImportedElementBase);
  /// The imported elements bound to this alias, in order.
  std::vector<KxmSmartPtr<KxmImportedElementBase>> GetAllReferringElement();
  uint64_t GetReferringElementCount() const { return m_zReferringRUH.GetSize(); }

  /// Root (the topmost owner) and the ids from it down to this alias; owners on
  /// the way get an alias when they have none. Throws "!pzAlias.IsNull()".
  KxmAliasPath GetAliasPath() const;

  /// Deletes the referring imported elements, unlinks the element and leaves
  /// the scope (which may delete the alias).
  void DeleteElement();
  /// Re-binds every imported element of pzOldAlias to pzNewAlias.
  static void ReplaceAliasOfElementReference(const KxmSmartPtr<KxmElementAlias>& pzOldAlias,
                                             const KxmSmartPtr<KxmElementAlias>& pzNewAlias);

  /// Unique within the scope; given by the scope.
  int64_t GetAliasIndex() const { return m_iAliasIndex; }
  int64_t GetIndex() const { return m_iAliasIndex; }
  void SetAliasIndex(int64_t iAliasIndex);

  ElementRUH& GetElementRUH() { return m_zElementRUH; }
  const ElementRUH& GetElementRUH() const { return m_zElementRUH; }
  ScopeRUH& GetScopeRUH() { return m_zScopeRUH; }
  ReferringRUH& GetReferringRUH() { return m_zReferringRUH; }

 protected:
  /// The referring set, the element link and the scope link are cut.
  ~KxmElementAlias() override;

 private:
  ScopeRUH m_zScopeRUH{this};
  ElementRUH m_zElementRUH{this};
  ReferringRUH m_zReferringRUH;  // set up in the constructor
  int64_t m_iAliasIndex = 0;
  std::vector<int64_t> m_vecForwardedIds;
};

}  // namespace kfc
