// The base of every model element: object identity, a property container as
// second base, the link to its alias, its generic relations and its id in its owner.
#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "kfc_model/KxmGenericRUHListIterator.h"
#include "kfc_model/KxmModelEvent.h"
#include "kfc_model/KxmObject.h"
#include "kfc_model/KxmPropertyContainer.h"
#include "kfc_model/KxmRUH1To1.h"
#include "kfc_model/KxmReadableGruhList.h"
#include "kfc_model/KxmSmartPtr.h"
#include "kfc_utility/KxuRefCountPtr.h"

namespace kfc {

class KxmAttribute;
class KxmDefaultPolygonSet;
class KxmElement;
class KxmElementAlias;
class KxmElementOwner;
class KxmElementOwnerScope;
class KxmGenericRUHList;
class KxmGenericRUHListRelation;
class KxmHatchingPattern;
class KxmMaterialColor;

/// The link between an element and its alias in the owner's scope: neither end
/// keeps the other alive.
struct KxmElementAliasRelation {
  using First = KxmElement;
  using Second = KxmElementAlias;
  static constexpr bool kReferenced = false;
  using Observer = KxmRUH1To1DefaultObserver;
};

/// Model event 6: a property of the element changed.
struct KxmPropertyModifiedEvent : KxmModelEvent {
  int32_t m_iMeaningCode;
};

/// Model event 10: the element's persistent id changed between two non-empty
/// texts, which live only while the event is handled.
struct KxmPersistIdChangedEvent : KxmModelEvent {
  const KxuString* m_pzOldPersistId;
  const KxuString* m_pzNewPersistId;
};

/// Registered as "KxmElement" under KxmObject, without a factory: every concrete
/// element class says which scope holds it and how it leaves its owner.
///
/// An element is deleted with DeleteElement, which cuts it out of its owner at
/// once and frees it when the last reference goes; until then IsDeletedObject
/// is true for an element that had been numbered by an owner.
///
/// Properties are read and written by key with one Get/Set pair per value kind.
/// A getter returns false, leaving its outputs alone, when the key has no
/// property; a property of another kind fails with the value's type message
/// ("GetPropertyMajorType() == KXM_PROPTYPE_INTEGER" and so on). A setter
/// replaces whatever the key held and keeps its own copy of the data. Outputs
/// that a getter allocates belong to the caller.
///
/// The persistent id lives in the "$PersistId" property and in the object
/// header's UUID; each change of either is carried over to the other.
class KxmElement : public KxmObject, public KxmPropertyContainer {
  KXM_DECLARE_RUNTIME_CLASS()

 public:
  using AliasRUH = KxmRUH1To1<KxmElementAliasRelation, KxmRUH1To1End::kFirst>;

  KxmElement();

  // ---- hooks of the object ------------------------------------------------

  /// Deletes the generic relation list, and with it every generic relation.
  void OnFinalize() override;
  /// The object's silent-deletion events, then model event 9.
  void OnPreDeleteThisWithoutThrowEvent() override;
  /// False for an element never numbered by an owner (id < 0); else true
  /// exactly when no scope holds it.
  bool IsDeletedObject() const override;
  /// Writes the header's UUID as text into "$PersistId" (bSilent: without the
  /// element's change notification), unless persistent ids are off for the
  /// process or the class has none.
  void StorePersistIdFromObjHeaderToProperty(bool bSilent) override;
  /// The properties, the alias index and (in raw archives, or when the
  /// archive's "KxmElement" schema is 50 or more) the element id. A loaded
  /// element's stored persistent id is taken into its header; one that is
  /// missing or taken by another object is replaced by a new id in both places.
  void SerializeContents(KxmArchive& ar) override;
  /// Queues the alias link with the archive's delayed relation steps.
  void SerializeRelations(KxmArchive& ar) override;
  /// A presence byte (1: the generic relation list follows, 0: none), then the
  /// list. In a file archive's gathering pass the list only gathers its elements.
  void SerializeGenericRelations(KxmArchive& ar) override;
  /// Sends model event 8 for the element once the archive's relations are in place.
  void OnPostSerialize(KxmArchive& ar) override;

  // ---- operations added by the element, in the order of its virtual table ----

  /// The scope that holds the element, null when none.
  virtual KxmSmartPtr<KxmElementOwnerScope> GetElementOwnerScope() const = 0;
  /// Takes the element out of its owner and cuts its relations. Every override
  /// ends with this class's body, which deletes the generic relation list.
  virtual void OnDeleteElement() = 0;
  /// True only for the kernel's element wrapper.
  virtual bool IsKernelElementWrapper() const;
  /// The full type of the key's property, KXM_PROPTYPE_UNKNOWN when there is none.
  virtual KxmEnumPropertyType OnGetPropertyTypeForZukInternalUse(const KxmPropertyKey& zKey) const;
  /// Removes the key's property; true when there was one.
  virtual bool OnRemovePropertyForZukInternalUse(const KxmPropertyKey& zKey);
  /// Properties copied from data the source keeps outside its container; none here.
  virtual int32_t CopyPropertiesOutOfValueMapFrom(const KxmSmartPtr<KxmElement>& pzSourceElement);
  /// Called after the properties were transformed by the matrix; nothing here.
  virtual void OnPostTransformProperties(double dZeroTol, const double adMatrix[16]);

  // ---- hooks of the property container ------------------------------------

  /// "$PersistId" is copied only when the session allows it; other keys by the
  /// container's rule.
  bool IsCopiablePropertyFrom(const KxmPropertyKey& zKey,
                              const KxmPropertyContainer* pzSourceContainer) const override;
  /// Sends model event 6 with the code.
  void OnPropertyModified(int32_t iMeaningCode) override;
  KxmObject* GetPropertyContainerOwner() override { return this; }
  KxmModelSession* GetPropertyContainerModelSession() const override { return GetModelSessionRaw(); }
  /// Moves the text of "$PersistId" into the object header's UUID.
  /// *pbDuplicated (cleared first): the UUID was taken, so the header got another.
  /// Nothing when ids are off, the class has none, or the text is absent or empty.
  /// A text that is no UUID fails with "invalid uuid string".
  void CachePersistIdFromPropertyToObjHeader(bool* pbDuplicated) override;
  /// Sends model event 10 with the two texts.
  void OnPersistIdChanged(const KxuString& strOldPersistId, const KxuString& strNewPersistId) override;

  // ---- the element ---------------------------------------------------------

  /// Deletes the element: OnDeleteElement, then the lock's reference (when the
  /// element is locked) and the call's own; the object goes with the last one.
  void DeleteElement();
  /// The owner of the scope that holds the element; null without a scope.
  KxmSmartPtr<KxmElementOwner> GetElementOwner() const;

  /// The element's alias, created in its scope when it has none (under the
  /// reserved alias index when one is set); the owners above get theirs too.
  /// Throws "!pzScope.IsNull()" and "!pzAliasTemp.IsNull()".
  KxmSmartPtr<KxmElementAlias> PrepareElementAlias();
  /// The index of PrepareElementAlias's alias. Throws "!pzScope.IsNull()".
  int64_t PrepareAliasIndex();
  /// Cuts the alias link (the alias stays in its scope) and clears the index.
  void DetachElementAlias();
  /// Deletes the element's alias with the references through it; clears the
  /// index. Throws "!pzOwner.IsNull()".
  void ClearRelationsInElementOwner();
  /// Every plain element reference to the source (through the source's alias)
  /// gets a twin in its own owner that refers to this element, with the
  /// original's attribute uses, properties and, in turn, the references to it. Nothing, not even
  /// this element's alias, when nobody refers to the source. Throws
  /// "!pzSource.IsNull()", "pzSource.GetPointer() != this",
  /// "!GetElementOwner().IsNull()".
  void CopyElementReferenceRelationFrom(const KxmSmartPtr<KxmElement>& pzSource);

  /// The element's generic relation list, created when it has none; never null.
  KxmGenericRUHList* GetGenericRUHList();
  /// The list when the element has one; null otherwise. Creates nothing.
  KxmGenericRUHList* GetGenericRUHListIfAny() const { return m_pGenericRUHList.get(); }

  // ---- generic relation pairs (this element master, the other slave) -------

  /// The relation key's meaning code, made when new, through the session.
  /// Throws "pzSession != NULL" for an element outside any session.
  int32_t PrepareGruhMeaningCode(const KxuString& strKey) const;
  /// The same for a narrow text: UTF-8 when it reads as such, otherwise the
  /// process's default encoding. Throws "acKey != NULL".
  int32_t PrepareGruhMeaningCodeFromText(const char* acKey) const;
  /// The key text of a code given out by PrepareGruhMeaningCode.
  KxuString GetGruhKeyStringFromMeaningCode(int32_t iMeaningCode) const;

  /// The relation this -> pzSlaveElem under the code, or null when the object
  /// plug-in refuses the link. A new relation goes before the relation to
  /// pzPosElem in this element's master list of the code (at the end without
  /// one); an existing one keeps its hold flags and is moved the same way and
  /// to the end of the slave's list. Throws "!pzSlaveElem.IsNull()".
  KxmGenericRUHListRelation* AddSlaveGruhPair(const KxmSmartPtr<KxmElement>& pzSlaveElem, int32_t iMeaningCode,
                                              bool bHoldMaster, bool bHoldSlave);
  KxmGenericRUHListRelation* AddSlaveGruhPair(const KxmSmartPtr<KxmElement>& pzSlaveElem, int32_t iMeaningCode,
                                              bool bHoldMaster, bool bHoldSlave,
                                              const KxmSmartPtr<KxmElement>& pzPosElem);
  /// True when a relation was removed. Throws "!pzSlaveElem.IsNull()".
  bool RemoveSlaveGruhPair(const KxmSmartPtr<KxmElement>& pzSlaveElem, int32_t iMeaningCode);
  /// These three create no list.
  void RemoveAllMasterGruhPairByMeaningCode(int32_t iMeaningCode);
  void RemoveAllSlaveGruhPairByMeaningCode(int32_t iMeaningCode);
  /// Every generic relation of the element, on both sides.
  void RemoveAllGruhPair();

  /// Walks over this element's relations; each Begin equals its End when the
  /// element has no list. Dereferencing yields the element at the other end.
  KxmGenericRUHListIterator GetGruhMasterListBegin(int32_t iMeaningCode) const;
  KxmGenericRUHListIterator GetGruhMasterListEnd(int32_t iMeaningCode) const;
  KxmGenericRUHListIterator GetGruhSlaveListBegin(int32_t iMeaningCode) const;
  KxmGenericRUHListIterator GetGruhSlaveListEnd(int32_t iMeaningCode) const;
  KxmGenericRUHListIterator GetGruhMasterWholeListBegin() const;
  KxmGenericRUHListIterator GetGruhMasterWholeListEnd() const;
  KxmGenericRUHListIterator GetGruhSlaveWholeListBegin() const;
  KxmGenericRUHListIterator GetGruhSlaveWholeListEnd() const;
  KxmGenericRUHListIterator GetGruhWholeListBegin() const;
  KxmGenericRUHListIterator GetGruhWholeListEnd() const;
  /// Read-only views of one side of one code; empty without a list.
  KxmReadableGruhList GetGruhMasterList(int32_t iMeaningCode) const;
  KxmReadableGruhList GetGruhSlaveList(int32_t iMeaningCode) const;
  /// Inserts the key of every code under which this element is master (slave)
  /// of at least one relation.
  void CollectAllMasterListKey(std::set<KxuString>& setKeys) const;
  void CollectAllSlaveListKey(std::set<KxuString>& setKeys) const;

  /// Sizes; 0 without a list.
  uint64_t GetGruhListSize(int32_t iMeaningCode, bool bIncludeMaster, bool bIncludeSlave) const;
  uint64_t GetGruhWholeListSize(bool bIncludeMaster, bool bIncludeSlave) const;

  /// The relation this -> pzOther under the code, or null. Walks this
  /// element's master list and the other's slave list in step, so the cost is
  /// that of the shorter one.
  KxmGenericRUHListRelation* FindConnectingRelation(int32_t iMeaningCode,
                                                    const KxmSmartPtr<KxmElement>& pzOther) const;
  /// The same with the key text, whose code is made when new.
  KxmGenericRUHListRelation* FindConnectingRelation(const char* acKey,
                                                    const KxmSmartPtr<KxmElement>& pzOther) const;
  /// Appends, in the order of this element's slave list of the code, every
  /// master that is an attribute of type iType. The vector is not cleared.
  void CollectAllGruhPairMasterAttributeOfType(int32_t iMeaningCode, int32_t iType,
                                               std::vector<KxmSmartPtr<KxmAttribute>>& vecAttributes) const;

  // ---- attribute uses (an attribute master, this element slave) --------------

  /// Copies every slave relation of the source onto this element with
  /// CopyOneAttrUseForZukInternalUse, in the source's walking order; relations
  /// whose master is no attribute are skipped. Nothing when the source is this
  /// element. Throws "!pzSource.IsNull()", and "pNode != NULL" when the object
  /// plug-in refuses one of the links.
  void CopyAttrUseFrom(const KxmSmartPtr<KxmElement>& pzSource, bool bReuse);
  /// The relation that links the attribute of pzOrgAttrUse to this element under
  /// the same code and hold flags, placed just before pzOrgAttrUse in the
  /// attribute's list; null when the master is no attribute. bReuse: a relation
  /// that already links them is returned as it is. Throws "pzOrgAttrUse", and
  /// "pNode != NULL" when the plug-in refuses the link (nothing is linked then).
  KxmGenericRUHListRelation* CopyOneAttrUseForZukInternalUse(KxmGenericRUHListRelation* pzOrgAttrUse, bool bReuse);

  /// The element's end of the link to its alias.
  AliasRUH& GetAliasRUH() { return m_zAliasRUH; }
  const AliasRUH& GetAliasRUH() const { return m_zAliasRUH; }

  /// Number of the element in its owner; -1 until an owner numbers it.
  int32_t GetElementId() const { return m_iElementId; }
  void SetElementId(int32_t iElementId) { m_iElementId = iElementId; }
  /// Index the element's alias has or is to receive; 0 when none is reserved.
  int64_t GetAliasIndex() const { return m_iAliasIndex; }
  void SetAliasIndex(int64_t iAliasIndex) { m_iAliasIndex = iAliasIndex; }

  // ---- typed properties ----------------------------------------------------

  bool GetBoolProperty(const KxmPropertyKey& zKey, bool* pbValue) const;
  void SetBoolProperty(const KxmPropertyKey& zKey, bool bValue);
  bool GetIntegerProperty(const KxmPropertyKey& zKey, int32_t* piValue) const;
  void SetIntegerProperty(const KxmPropertyKey& zKey, int32_t iValue);
  bool GetInteger64Property(const KxmPropertyKey& zKey, int64_t* piValue) const;
  void SetInteger64Property(const KxmPropertyKey& zKey, int64_t iValue);
  /// Any FLOATING_POINT value is read; the setter stores the plain type.
  bool GetFloatingPointProperty(const KxmPropertyKey& zKey, double* pdValue) const;
  void SetFloatingPointProperty(const KxmPropertyKey& zKey, double dValue);
  /// eType: a full type of major FLOATING_POINT_2 (KXM_PROPTYPE_2D_COORD, ...).
  bool GetFloatingPoint2Property(const KxmPropertyKey& zKey, double adValue[2]) const;
  void SetFloatingPoint2Property(const KxmPropertyKey& zKey, const double adValue[2], KxmEnumPropertyType eType);
  /// eType: a full type of major FLOATING_POINT_3 (KXM_PROPTYPE_3D_COORD, ...).
  bool GetFloatingPoint3Property(const KxmPropertyKey& zKey, double adValue[3]) const;
  void SetFloatingPoint3Property(const KxmPropertyKey& zKey, const double adValue[3], KxmEnumPropertyType eType);
  /// A 4 x 4 matrix, row by row.
  bool GetTransformationProperty(const KxmPropertyKey& zKey, double adValue[16]) const;
  void SetTransformationProperty(const KxmPropertyKey& zKey, const double adValue[16]);
  /// The stored bytes unchanged. A null output only asks whether the key has a
  /// property, of any type.
  bool GetTextProperty(const KxmPropertyKey& zKey, std::string* pstrValue) const;
  /// Stores the text in the default encoding.
  void SetTextProperty(const KxmPropertyKey& zKey, const std::string& strValue);
  /// The shared instance; not owned by the caller.
  bool GetMaterialColorProperty(const KxmPropertyKey& zKey, const KxmMaterialColor** ppzColor) const;
  void SetMaterialColorProperty(const KxmPropertyKey& zKey, const KxmMaterialColor* pzColor);
  /// The pattern must be attached to a session.
  void SetHatchingPatternProperty(const KxmPropertyKey& zKey, const KxuRefCountPtr<KxmHatchingPattern>& pzPattern);
  /// A copy of the curve, freed by the caller with nwFreNbs. eType: CURVE or
  /// KXM_PROPTYPE_3D_CURVE.
  bool GetCurveProperty(const KxmPropertyKey& zKey, NW_CURVE** ppzCurve) const;
  void SetCurveProperty(const KxmPropertyKey& zKey, const NW_CURVE* pzCurve, KxmEnumPropertyType eType);
  /// A copy, freed by the caller with nfFreNbf.
  bool GetSurfaceProperty(const KxmPropertyKey& zKey, NF_SURFACE** ppzSurface) const;
  void SetSurfaceProperty(const KxmPropertyKey& zKey, const NF_SURFACE* pzSurface);
  /// A copy, freed by the caller with nvFreNbv.
  bool GetVolumeNurbsProperty(const KxmPropertyKey& zKey, NV_VOLUME** ppzVolume) const;
  void SetVolumeNurbsProperty(const KxmPropertyKey& zKey, const NV_VOLUME* pzVolume);
  /// A clone owned by the caller. eType: a full type of major POLYGON_SET.
  bool GetPolygonSetProperty(const KxmPropertyKey& zKey, KxmDefaultPolygonSet** ppzPolygonSet) const;
  void SetPolygonSetProperty(const KxmPropertyKey& zKey, const KxmDefaultPolygonSet* pzPolygonSet,
                             KxmEnumPropertyType eType);
  /// A copy from KfxCallocMemory (freed with KfxFreeMemory) and its length.
  /// *peType (may be null) receives the full type even when the result is
  /// false because the array is empty.
  bool GetFloatingPointArrayProperty(const KxmPropertyKey& zKey, double** ppdPoints, int32_t* pnLength,
                                     KxmEnumPropertyType* peType) const;
  /// nLength doubles from adPoints ("nLength >= 0"); eType of major FLOATING_ARRAY.
  void SetFloatingPointArrayProperty(const KxmPropertyKey& zKey, const double* adPoints, int32_t nLength,
                                     KxmEnumPropertyType eType);

  /// The text of "$PersistId"; a null output only asks whether it is there.
  bool GetPersistIdProperty(std::string* pstrPersistId) const;
  /// Stores the text as "$PersistId" and moves it into the object header; when
  /// the header had to take another id (a duplicate), the property shows that
  /// one. bSilent: without the element's change notification. For a class with
  /// persistent ids, a non-empty text that is no UUID fails with
  /// "invalid uuid string" and changes nothing.
  void SetPersistIdProperty(const std::string& strPersistId, bool bSilent);

  /// Copies every copiable property of the source, in key order, replacing
  /// those this element has; the number copied. A key that fails is reported
  /// and skipped. Copying from the element itself copies nothing.
  int32_t CopyPropertiesFrom(const KxmSmartPtr<KxmElement>& pzSourceElement);
  /// The same, keeping the properties this element already has.
  int32_t CopyPropertiesWithoutOverwritingFrom(const KxmSmartPtr<KxmElement>& pzSourceElement);

 protected:
  /// Deletes the generic relation list, then cuts the alias link (the alias is
  /// told of the change first). Throws nothing.
  ~KxmElement() override;

 private:
  void DeleteGenericRUHList();
  /// Loading: the persistent-id steps of SerializeContents.
  void ReconcileLoadedPersistId();
  int32_t CopyPropertiesImpl(const KxmSmartPtr<KxmElement>& pzSourceElement, bool bOverwrite);
  /// The session's code of "$PersistId"; no session fails with "pzModel != NULL".
  int32_t GetPersistIdCode() const;
  /// Persistent ids are on for the process and this class carries one.
  bool UsesPersistId() const;

  AliasRUH m_zAliasRUH{this};
  std::unique_ptr<KxmGenericRUHList> m_pGenericRUHList;
  int32_t m_iElementId = -1;
  int64_t m_iAliasIndex = 0;
};

}  // namespace kfc
