// One place of an occurrence tree: the root or the child of an occurrence
// instance, optionally derived from an occurrence of another tree.
#pragma once

#include <cstdint>
#include <vector>

#include "kfc_model/KxmCompRep.h"
#include "kfc_model/KxmElement.h"
#include "kfc_model/KxmOccTreeScope.h"
#include "kfc_model/KxmRUH1To1.h"
#include "kfc_model/KxmRUH1ToN.h"
#include "kfc_model/KxmRUHNTo1.h"
#include "kfc_model/KxmSmartPtr.h"

namespace kfc {

class KxmAttribute;
class KxmCompRep;
class KxmComponent;
class KxmElementMap;
class KxmOccInst;
class KxmOccTree;
class KxmOccurrence;

/// The occurrences derived from an occurrence (whose base it is); no references.
struct KxmOccurrenceDerivedRelation {
  using Owner = KxmOccurrence;
  using Member = KxmOccurrence;
  static constexpr KxmRUHPolicy kPolicy = KxmRUHPolicy::kNoReference;
  using Observer = KxmRUHNTo1DefaultObserver;
};

/// Registered as "KxmOccurrence" under KxmElement, creatable by name.
///
/// An unconfigured derived occurrence without stored children has its child
/// list omitted: its base's children stand for them until somebody asks, and
/// then they are materialised. A configured occurrence's stored children are
/// authoritative; configuration always reaches up to the root.
class KxmOccurrence : public KxmElement {
  KXM_DECLARE_RUNTIME_CLASS()

 public:
  using OccTreeScopeRUH = KxmRUHNTo1<KxmOccTreeScopeOccurrenceRelation>;
  using RootScopeRUH = KxmRUH1To1<KxmOccTreeRootOccurrenceRelation, KxmRUH1To1End::kSecond>;
  using ParentOccInstRUH = KxmRUH1To1<KxmOccInstChildOccurrenceRelation, KxmRUH1To1End::kSecond>;
  using ChildOccInstRUH = KxmRUH1ToN<KxmOccurrenceChildOccInstRelation>;
  using BaseOccurrenceRUH = KxmRUHNTo1<KxmOccurrenceDerivedRelation>;
  using DerivedOccurrenceRUH = KxmRUH1ToN<KxmOccurrenceDerivedRelation>;
  using RepresentationRUH = KxmRUHNTo1<KxmCompRepUsingOccurrenceRelation>;

  KxmOccurrence();

  // ---- hooks of the object and element ------------------------------------

  /// The element's contents, then the configured flag as one byte.
  void SerializeContents(KxmArchive& ar) override;
  /// The element's relations, then the seven relations of the occurrence.
  void SerializeRelations(KxmArchive& ar) override;
  /// Numbers an occurrence read without a number from its scope; refuses a
  /// base chain that runs in a circle.
  void OnPostSerialize(KxmArchive& ar) override;
  bool IsPersistIdSupported() const override { return true; }
  /// The scope whose occurrence list holds the occurrence, or null.
  KxmSmartPtr<KxmElementOwnerScope> GetElementOwnerScope() const override;
  /// Deletes the assembly elements that specify it, its children and the
  /// occurrences derived from it, then leaves every relation.
  void OnDeleteElement() override;

  // ---- tree links ------------------------------------------------------------

  KxmSmartPtr<KxmOccTree> GetOwnerOccTree() const;
  KxmSmartPtr<KxmComponent> GetComponent() const;
  /// Throws "!pTreeScope.IsNull()" outside a scope.
  bool IsRoot() const;
  KxmSmartPtr<KxmOccInst> GetParentOccInst() const;
  /// Throws "!pParent.IsNull()", "!IsRoot()".
  void AttachParentOccInst(const KxmSmartPtr<KxmOccInst>& pParent);
  void DetachParentOccInst();
  /// Checks the child, configures this occurrence (unless bReaderForm) and
  /// inserts. Throws "!pChild.IsNull()",
  /// "pChild->GetOwnerOccTree() == GetOwnerOccTree()",
  /// "!pChild->GetChildOccurrence().IsNull()".
  void AttachChildOccInst(const KxmSmartPtr<KxmOccInst>& pChild, bool bReaderForm = false);
  /// Appends and propagates to derived occurrences whose list is stored.
  void InsertChildOccInst(const KxmSmartPtr<KxmOccInst>& pChild);
  /// A new instance below this one based on pzBaseInst, with a new child
  /// occurrence derived from pzBaseInst's child.
  KxmSmartPtr<KxmOccInst> InsertChildOccInstForBaseOccInst(const KxmSmartPtr<KxmOccInst>& pzBaseInst);
  /// A new instance whose child occurrence derives from pzChildBaseOcc.
  /// Throws "!pzChildBaseOcc.IsNull()".
  KxmSmartPtr<KxmOccInst> AttachChildOccFromChildBase(const KxmSmartPtr<KxmOccurrence>& pzChildBaseOcc);
  /// A new configured instance whose child derives from pzSubTree's root.
  /// Throws "!pzSubTree.IsNull()", "pzSubTree != GetOwnerOccTree()".
  KxmSmartPtr<KxmOccInst> AddChildOccurrenceFromOccTree(const KxmSmartPtr<KxmOccTree>& pzSubTree);
  /// Throws "!pChild.IsNull()".
  void DetachChildOccInst(const KxmSmartPtr<KxmOccInst>& pChild);
  /// The children, materialised first.
  std::vector<KxmSmartPtr<KxmOccInst>> GetChildOccInstList();
  /// The child list itself, materialised first when bBuild.
  ChildOccInstRUH* GetChildOccInstRuhList(bool bBuild);
  KxmSmartPtr<KxmOccInst> GetFirstChildOccInst();
  bool IsChildOccInstListOmitted() const;
  bool IsChildOccInstListOmittedActually() const;

  // ---- derivation, configuration, representation ------------------------------

  KxmSmartPtr<KxmOccurrence> GetBaseOccurrence() const;
  /// The derived occurrences, materialised first.
  std::vector<KxmSmartPtr<KxmOccurrence>> GetDerivedOccurrenceList();
  DerivedOccurrenceRUH* GetDerivedOccurrenceRuhList(bool bBuild);
  KxmSmartPtr<KxmOccurrence> GetOriginalOccurrence();
  KxmSmartPtr<KxmOccurrence> GetOriginalConfiguredOccurrence();
  KxmSmartPtr<KxmComponent> GetOriginalComponent();
  void BuildChildOccInstFromBaseOccurrence();
  void BuildDerivedOccFromParentOccurrence();
  void Configure();
  /// Throws "!IsRoot()".
  void Unconfigure();
  bool IsConfigured() const { return m_bConfigured; }
  KxmSmartPtr<KxmCompRep> GetRepresentation() const;
  KxmSmartPtr<KxmCompRep> GetUsedRepresentation() const;
  /// Configures when the representation changes, unless bReaderForm.
  void SetRepresentation(const KxmSmartPtr<KxmCompRep>& pzRep, bool bReaderForm = false);
  bool IsIndependent(const KxmSmartPtr<KxmOccurrence>& pzOther);
  /// Throws "!pzNewBase.IsNull()"; refuses a base that would close a circle
  /// ("!pzNewBase->IsInBaseChain(this)").
  void SetBaseOccurrenceForZukInternalUse(const KxmSmartPtr<KxmOccurrence>& pzNewBase);

  // ---- copies ---------------------------------------------------------------

  /// Replaces this occurrence's children by copies of pzSource's. Throws
  /// "!pzSource.IsNull()", "GetBaseOccurrence() == pzSource->GetBaseOccurrence()",
  /// "!pzSrcChildOcc.IsNull()".
  void CopyChildrenFrom(const KxmSmartPtr<KxmOccurrence>& pzSource, KxmElementMap* pmapCopy);

  // ---- relation handlers ------------------------------------------------------

  OccTreeScopeRUH& GetOccTreeScopeRUH() { return m_zOccTreeScopeRUH; }
  RootScopeRUH& GetRootScopeRUH() { return m_zRootScopeRUH; }
  ParentOccInstRUH& GetParentOccInstRUH() { return m_zParentOccInstRUH; }
  ChildOccInstRUH& GetChildOccInstRUH() { return m_zChildOccInstRUH; }
  BaseOccurrenceRUH& GetBaseOccurrenceRUH() { return m_zBaseOccurrenceRUH; }
  const BaseOccurrenceRUH& GetBaseOccurrenceRUH() const { return m_zBaseOccurrenceRUH; }
  DerivedOccurrenceRUH& GetDerivedOccurrenceRUH() { return m_zDerivedOccurrenceRUH; }
  RepresentationRUH& GetRepresentationRUH() { return m_zRepresentationRUH; }

 protected:
  ~KxmOccurrence() override;

 private:
  // pzOcc is this occurrence or lies on its base chain.
  bool IsInBaseChain(const KxmSmartPtr<KxmOccurrence>& pzOcc) const;

  OccTreeScopeRUH m_zOccTreeScopeRUH{this};
  RootScopeRUH m_zRootScopeRUH{this};
  ParentOccInstRUH m_zParentOccInstRUH{this};
  // Initialised in the constructor: the handler needs KxmOccInst complete.
  ChildOccInstRUH m_zChildOccInstRUH;
  BaseOccurrenceRUH m_zBaseOccurrenceRUH{this};
  DerivedOccurrenceRUH m_zDerivedOccurrenceRUH{this};
  RepresentationRUH m_zRepresentationRUH{this};
  bool m_bConfigured = false;
};

}  // namespace kfc
