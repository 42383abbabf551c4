// One representation of a component's shape (boundary or polygon form): an
// element owner whose elements live in its scope, optionally bound to a kernel body.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "kfc_model/KxmCompRepEquality.h"
#include "kfc_model/KxmCompRepScope.h"
#include "kfc_model/KxmComponentScope.h"
#include "kfc_model/KxmElementOwner.h"
#include "kfc_model/KxmRUH1To1.h"
#include "kfc_model/KxmRUHNTo1.h"
#include "kfc_model/KxmSmartPtr.h"

namespace kfc {

class KxmAttribute;
class KxmCompRep;
class KxmCompRepScopeSerializer;
class KxmComponent;
class KxmElementMap;
class KxmObjectHeader;
class KxmOccTree;
class KxmOccurrence;

/// The occurrences that use a representation: plain, no references either way.
struct KxmCompRepUsingOccurrenceRelation {
  using Owner = KxmCompRep;
  using Member = KxmOccurrence;
  static constexpr KxmRUHPolicy kPolicy = KxmRUHPolicy::kNoReference;
  using Observer = KxmRUHNTo1DefaultObserver;
};

/// How an unloaded representation is loaded again; owned by the representation.
class KxmCompRepUnloadedData {
 public:
  virtual ~KxmCompRepUnloadedData() = default;
  /// Whether the element UUIDs may be kept in m_vecUuids when unloading.
  virtual bool CanKeepUuids() const { return false; }
  /// A factory that unloads the same way again; owned by the caller.
  virtual std::unique_ptr<class KxmCompRepUnloadedDataFactory> CreateFactory() const = 0;
  /// Reads the saved contents back into the representation. The base has
  /// nothing saved and reads nothing.
  virtual void OnLoad(const KxmSmartPtr<class KxmCompRep>& pzRep);

  /// The persistent ids of the unloaded elements, in record order.
  std::vector<std::array<uint8_t, 16>> m_vecUuids;
};

/// Makes the unloaded data of a representation.
class KxmCompRepUnloadedDataFactory {
 public:
  virtual ~KxmCompRepUnloadedDataFactory() = default;
  virtual std::unique_ptr<KxmCompRepUnloadedData> CreateData(const KxmSmartPtr<class KxmCompRep>& pzRep) = 0;
};

/// How far a representation's clone reaches.
struct KxmCloningPolicy {
  /// Element references to the original's elements (and the reference
  /// properties of its attributes) get twins that refer to the clone.
  bool m_bCopyElementReference = false;
};

/// Data the kernel produced while loading a B-rep representation.
class KxmCompRepBrepData {
 public:
  virtual ~KxmCompRepBrepData() = default;
};

/// Registered as "KxmCompRep" under KxmElementOwner, creatable by name.
class KxmCompRep : public KxmElementOwner {
  KXM_DECLARE_RUNTIME_CLASS()

 public:
  static constexpr int32_t BREP_TYPE = 0;
  static constexpr int32_t POLYGON_REP_TYPE = 1;
  static constexpr int32_t UNKNOWN_TYPE = -1;

  /// The kernel's operations on the body bound to a representation.
  class BodyOperation {
   public:
    virtual ~BodyOperation() = default;
    virtual void DeleteBody(void* pBody) = 0;
    virtual void CopyBodyAllElements(void* pSourceBody, void* pTargetBody, KxmElementMap& zMap) = 0;
    virtual void CreateCompRep(KxmSmartPtr<KxmCompRep>& rpRep) = 0;
    virtual void AddElementToIndexTable(void* pBody, const KxmSmartPtr<KxmAttribute>& pzAttribute) = 0;
    virtual void ClearBodyYrf2Elements(void* pBody) = 0;
    virtual void ReadBodyDataFromOriginalYrf(void* pBody) = 0;
    virtual void ResetBodyElements(void* pBody) = 0;
    virtual void SetBodyLoadOn(void* pBody) = 0;
    virtual void ClearAllElementForUnloading(void* pBody, KxmCompRepUnloadedData* pzData) = 0;
    virtual bool IsLoaded(void* pBody) = 0;
    virtual void LoadBodyData(void* pBody) = 0;
    virtual void SaveBodyToTemporaryFile(void* pBody) = 0;
    virtual void SetBodyYrf3CompRep(void* pBody, const KxmSmartPtr<KxmCompRep>& pzRep) = 0;
    virtual void OnPostLoadCompRep(const KxmSmartPtr<KxmCompRep>& pzRep) = 0;
    virtual void TransformBodyEntities(void* pBody, double dZeroTol, const double adTransform[16]) = 0;
  };

  using OwnerScopeRUH = KxmRUHNTo1<KxmComponentScopeCompRepRelation>;
  using EqualityRUH = KxmRUHNTo1<KxmCompRepEqualityRelation>;
  using ChildScopeRUH = KxmRUH1To1<KxmCompRepScopeRelation, KxmRUH1To1End::kFirst>;
  using UsingOccurrenceRUH = KxmRUH1ToN<KxmCompRepUsingOccurrenceRelation>;

  KxmCompRep();

  // ---- hooks of the object and element ------------------------------------

  /// The element's contents, then the type as a 32-bit integer.
  void SerializeContents(KxmArchive& ar) override;
  /// The element's relations, the component-scope node, the equality-group
  /// node, the using occurrences, then (not in in-memory archives) the scope link.
  void SerializeRelations(KxmArchive& ar) override;
  /// A representation read without id takes the next one of its component scope.
  void OnPostSerialize(KxmArchive& ar) override;
  /// The component scope that lists the representation, or null.
  KxmSmartPtr<KxmElementOwnerScope> GetElementOwnerScope() const override;
  /// Clears the scope, deletes the body, leaves the component scope and the
  /// equality group.
  void OnDeleteElement() override;
  /// The unloaded data and loaded B-rep data, taken aside; null when neither.
  std::unique_ptr<StoreData> CreateStoredData() override;
  /// Moves data kept by CreateStoredData back.
  void RestoreStoredData(StoreData* pzStoredData) override;

  // ---- type, body, scope ---------------------------------------------------

  /// "brep", "PolygonRep", or empty text.
  std::string GetCompRepTypeName() const;
  /// Exact match of "brep" or "PolygonRep"; anything else is UNKNOWN_TYPE.
  void SetCompRepTypeName(const std::string& strName);
  int32_t GetCompRepType() const { return m_eCompRepType; }
  /// Without notification.
  void SetBodyForZukInternalUse(void* pBody, BodyOperation* pzBodyOperation);
  void* GetBody() const { return m_pBody; }
  BodyOperation* GetBodyOperation() const { return m_pzBodyOperation; }

  /// The scope, made on first use; never loads.
  KxmSmartPtr<KxmCompRepScope> GetCompRepScope();
  /// The scope as element-owner scope.
  KxmSmartPtr<KxmElementOwnerScope> OnGetChildScope() override;
  /// The scope's map. Throws "m_zChildScopeRUH.IsPairSet()" before a scope exists.
  const KxmAttachedFileMap* GetAttachedFileMap() const;
  /// The component whose scope lists the representation, or null.
  KxmSmartPtr<KxmComponent> GetOwnerComponent() const;
  /// Deletes the scope's contents and leaves the scope.
  void ClearScope();
  bool IsLoaded() const { return m_pzUnloadedData == nullptr; }
  bool IsLoadedInZuk() const;

  // ---- swap, transform, unload ---------------------------------------------

  /// Exchanges scope, body and owned data with the target.
  void SwapCompRepContents(const KxmSmartPtr<KxmCompRep>& pzTargetCompRep);
  /// Properties, scope and body; an unloaded representation is loaded and unloaded again.
  void TransformCompRep(double dZeroTol, const double adTransform[16]);
  /// Throws "pzFactory != NULL"; nothing when already unloaded.
  void UnloadToTemporaryFile(KxmCompRepUnloadedDataFactory* pzFactory);
  /// Throws "pzExistingData.get() != NULL"; an unloaded representation keeps its data.
  void UnloadByUsingExistingDataForZukInternalUse(std::unique_ptr<KxmCompRepUnloadedData> pzExistingData);
  /// Loads an unloaded representation; hands back the data it used (null when
  /// it was loaded). The data itself reads the contents back (OnLoad), with undo
  /// recording off and the session knowing which representation it loads; then
  /// the references waiting for the representation's aliases are bound again.
  /// When OnLoad fails the representation stays unloaded with its data.
  std::unique_ptr<KxmCompRepUnloadedData> LoadTemporaryFile();
  /// Binds the imported elements that wait for this representation's aliases.
  void PostProcessOfLoading();
  /// Throws "IsLoaded()"; then drops the kept B-rep data.
  void ClearUnloadedBrepData();
  const KxmCompRepUnloadedData* GetUnloadedData() const { return m_pzUnloadedData.get(); }
  /// Replaces the loaded B-rep data; the previous one is destroyed.
  void StoreBrepDataAfterLoading(std::unique_ptr<KxmCompRepBrepData> pzData);
  const KxmCompRepBrepData* GetBrepData() const { return m_pzUnloadedBrepData.get(); }

  // ---- equality group ----------------------------------------------------------

  /// Puts this representation and pzSubRep into one group: joins pzSubRep's
  /// group, takes pzSubRep into this one's, or makes a new group (this, sub).
  /// Groups are never merged. Throws "!pzSubRep.IsNull()",
  /// "GetOwnerComponent() == pzSubRep->GetOwnerComponent()" and
  /// "pzThisEquality == pzOtherEquality", each before any change.
  void AddEqualCompRep(const KxmSmartPtr<KxmCompRep>& pzSubRep);
  /// The other members of this representation's group in group order; 0
  /// without a group. The vector, when given, is emptied first.
  int32_t GetAllEqualCompRep(std::vector<KxmSmartPtr<KxmCompRep>>* pvecCompReps = nullptr) const;
  /// Takes every other member out of the group and deletes those that no
  /// occurrence uses; this representation stays, alone in its group.
  void CleanAllEqualCompRep();
  /// The first representation of each kind, in group order and this one last,
  /// whose "$Nominal" property is absent or 0; null where none. A null out
  /// pointer is skipped.
  void GetMainCompRep(KxmSmartPtr<KxmCompRep>* ppzMainBrep, KxmSmartPtr<KxmCompRep>* ppzMainPolygonRep);

  /// Sets or clears the value 2 of "$PreprocessedFlags".
  void SetPreprocessedFlag(bool bOn);

  // ---- copy, clone, merge, move (KxmCompRepCopy.cpp) ---------------------------

  /// A new representation of this type: the body operation's when bound to a
  /// body, else one of this object family.
  KxmSmartPtr<KxmCompRep> CreateSameTypeCompRep();
  /// Copies the source's attributes (without element properties) and its
  /// geometry into this representation, pairing originals and copies in zMap.
  void CopyElementsInCompRepFrom(const KxmSmartPtr<KxmCompRep>& pzSource, KxmElementMap& zMap);
  /// A copy in pzNewOwner's component scope, with properties, attributes,
  /// geometry and attached files. pmapAliasId (may be null) receives old alias
  /// id -> the clone's alias id for every alias somebody refers to. A body or
  /// representation that was unloaded is left unloaded again; the clone of an
  /// unloaded representation without body stays loaded. Throws
  /// "pzCloningPolicy != NULL".
  KxmSmartPtr<KxmCompRep> CreateClone(const KxmSmartPtr<KxmComponent>& pzNewOwner,
                                      const KxmCloningPolicy* pzCloningPolicy, KxmReferredIdMap* pmapAliasId);
  /// A copy in pzNewOwner together with a copy of pzOrgTree, whose root must
  /// use this representation; *ppzNewTree (when given) receives the tree.
  /// Throws "!pzOrgTree.IsNull()", "!pzNewOwner.IsNull()" and
  /// "pzThis == pzOrgTree->GetRootOccurrence()->GetUsedRepresentation()".
  KxmSmartPtr<KxmCompRep> CreateCloneIntoComponent(const KxmSmartPtr<KxmOccTree>& pzOrgTree,
                                                   const KxmSmartPtr<KxmComponent>& pzNewOwner,
                                                   KxmSmartPtr<KxmOccTree>* ppzNewTree);
  /// Takes over the contents, attribute uses and properties of
  /// *ppzRepToBeDeleted and deletes it; *ppzRepToBeDeleted becomes null unless
  /// it was this representation. Throws "ppzRepToBeDeleted != NULL".
  void MergeCompRepWith(KxmSmartPtr<KxmCompRep>* ppzRepToBeDeleted);
  /// Moves the source scope's attributes, imported and extra elements here,
  /// and (for B-rep and polygon representations) its child elements, in order.
  void MoveElementsInCompRepFrom(const KxmSmartPtr<KxmCompRep>& pzSource);
  /// Deletes this representation's scope contents and takes the source's scope.
  void MoveCompRepScopeFrom(const KxmSmartPtr<KxmCompRep>& pzSource);
  /// Moves the B-rep volumes of this scope, with everything below them, to the
  /// target's scope, also across sessions: the objects take the target's family
  /// (hatching patterns and material colours merged into the target session),
  /// and the volumes' aliases are re-created there with their references.
  /// pvecRefElements (may be null) receives the moved objects that are also
  /// referenced from elsewhere.
  void MoveCompRepBrepElement(const KxmSmartPtr<KxmCompRep>& pzTarget,
                              std::vector<KxmSmartPtr<KxmObject>>* pvecRefElements);
  /// A representation created under the header of pPreviousObject (a
  /// representation) takes over its unloaded data, B-rep data, scope flag,
  /// waiting references (when unloaded) and scope.
  void OnReplaceObjectInHeader(KxmObject* pPreviousObject) override;

  // ---- archive support -------------------------------------------------------

  /// Writes or reads the scope through the serializer; loading pairs the scope read.
  void SerializeScopeForKfcInternalUse(KxmCompRepScopeSerializer& zSerializer, KxmArchive& ar);
  bool IsScopeSerializedForKfcInternalUse() const { return m_bScopeSerializedForKfcInternalUse; }
  /// The headers of elements with persistent ids stored with the scope.
  std::vector<KxmObjectHeader*>& GetUnloadUuidHeaders() { return m_vecUnloadUuidHeaders; }
  uint64_t GetLoadFlags() const { return m_nLoadFlags; }
  void SetLoadFlags(uint64_t nFlags) { m_nLoadFlags = nFlags; }

  OwnerScopeRUH& GetOwnerScopeRUH() { return m_zOwnerScopeRUH; }
  EqualityRUH& GetEqualityRUH() { return m_zEqualityRUH; }
  ChildScopeRUH& GetChildScopeRUH() { return m_zChildScopeRUH; }
  /// The occurrences that use this representation (their side attaches).
  UsingOccurrenceRUH& GetUsingOccurrenceRUH() { return m_zUsingOccurrenceRUH; }

 protected:
  ~KxmCompRep() override;

 private:
  KxmSmartPtr<KxmCompRep> CreateCloneImpl(const KxmSmartPtr<KxmComponent>& pzNewOwner,
                                          const KxmCloningPolicy* pzCloningPolicy, KxmReferredIdMap* pmapAliasId);

  OwnerScopeRUH m_zOwnerScopeRUH{this};
  EqualityRUH m_zEqualityRUH{this};
  // Initialised in the constructor: the handler needs KxmOccurrence complete.
  UsingOccurrenceRUH m_zUsingOccurrenceRUH;
  ChildScopeRUH m_zChildScopeRUH{this};
  int32_t m_eCompRepType = UNKNOWN_TYPE;
  void* m_pBody = nullptr;
  BodyOperation* m_pzBodyOperation = nullptr;
  std::unique_ptr<KxmCompRepUnloadedData> m_pzUnloadedData;
  std::unique_ptr<KxmCompRepBrepData> m_pzUnloadedBrepData;
  bool m_bScopeSerializedForKfcInternalUse = false;
  uint64_t m_nLoadFlags = 0;
  std::vector<KxmObjectHeader*> m_vecUnloadUuidHeaders;
};

}  // namespace kfc
