// The set of named, typed properties of a data-model element: values stored by
// the meaning code of their key, with hooks through which the owner reacts.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <set>
#include <string>

#include "kfc_model/KxmPropertyKey.h"
#include "kfc_model/KxmPropertyValue.h"
#include "kfc_utility/KxuString.h"

namespace kfc {

class KxmArchive;
class KxmModelSession;
class KxmObject;

/// The second base of the element class; it never exists alone, since the owner
/// supplies the four pure operations. No key text is stored: the process-wide
/// meaning-code registry maps each key to a positive code (property-key
/// category), and each stored value carries its code. Every operation that
/// takes a key converts it first, which registers a new key even when nothing
/// is set.
///
/// Entries keep the order of first insertion, except that a removal moves the
/// last entry into the freed place. Lookups are linear scans. The array grows
/// by about a tenth when full and shrinks to fit on every removal; without
/// entries it holds no storage.
///
/// Failures throw KxuRuntimeError with the failed condition; each operation
/// reports what passes through it under "KxmPropertyContainer::<name>".
class KxmPropertyContainer {
 public:
  using KeySet = std::set<std::string>;

  KxmPropertyContainer();
  KxmPropertyContainer(const KxmPropertyContainer&) = delete;
  KxmPropertyContainer& operator=(const KxmPropertyContainer&) = delete;
  /// Releases every value.
  virtual ~KxmPropertyContainer();

  // Hooks, in the order of the virtual table.

  /// The value of the code, null when there is none. Default: GetStoredProperty.
  virtual const KxmPropertyValue* OnGetProperty(int32_t iMeaningCode) const;
  /// Default: false without an entry of the code; else tells the owner of the
  /// change, removes the entry and answers true.
  virtual bool OnRemoveProperty(int32_t iMeaningCode);
  /// Default: false for a key the source lacks and for REFERENCE, CANCELLED and
  /// invalid types in the source; true otherwise. Null source:
  /// "pzSourceContainer != NULL".
  virtual bool IsCopiablePropertyFrom(const KxmPropertyKey& zKey, const KxmPropertyContainer* pzSourceContainer) const;
  /// Before a change of the code (not for the persist id). Default: nothing.
  virtual void OnPreModifyProperty(int32_t iMeaningCode);
  /// After a change of the code (not for the persist id). Default: nothing.
  virtual void OnPropertyModified(int32_t iMeaningCode);
  /// Default: CollectAllStoredPropertyKey.
  virtual void OnCollectAllPropertyKey(KeySet* pzCollectedKeys) const;
  /// Default: true when no entry is stored.
  virtual bool OnIsEmptyPropertyContainer() const;
  /// The object that owns the container (the element itself).
  virtual KxmObject* GetPropertyContainerOwner() = 0;
  /// The owner's model session, null when it has none.
  virtual KxmModelSession* GetPropertyContainerModelSession() const = 0;
  /// Copies the stored persist id into the owner's object header; sets *pbCached
  /// when the header now holds it (the property then shows the header's form).
  virtual void CachePersistIdFromPropertyToObjHeader(bool* pbCached) = 0;
  /// The persist id changed from one non-empty text to another.
  virtual void OnPersistIdChanged(const KxuString& strOldPersistId, const KxuString& strNewPersistId) = 0;

  // Keys and meaning codes.

  /// Slot GetPropertyContainerModelSession; null fails with "pzModel != NULL".
  KxmModelSession* GetModelSessionForPropertyContainer() const;
  /// The key's code in the property-key category, registered when new.
  int32_t GetMeaningCode(const KxmPropertyKey& zKey) const;
  /// The key text of a code; a code never handed out fails.
  KxuString GetKeyFromMeaningCode(int32_t iMeaningCode) const;

  // Reading.

  /// The entry stored here for the code, null when there is none.
  const KxmPropertyValue* GetStoredProperty(int32_t iMeaningCode) const;
  /// True when the value hook yields a value, which is then assigned to
  /// *pzValue when given (its own meaning code stays as it was).
  bool GetProperty(const KxmPropertyKey& zKey, KxmPropertyValue* pzValue) const;
  bool GetProperty(int32_t iMeaningCode, KxmPropertyValue* pzValue) const;
  /// The older form: the value itself; a missing property fails with "pzPropertyValue".
  const KxmPropertyValue* GetProperty(const KxmPropertyKey& zKey) const;
  /// The full type of the value, KXM_PROPTYPE_UNKNOWN when there is none.
  KxmEnumPropertyType GetPropertyType(const KxmPropertyKey& zKey) const;
  KxmEnumPropertyType GetPropertyType(int32_t iMeaningCode) const;
  /// Inserts the key text of every stored entry; null fails with "pzCollectedKeys != NULL".
  void CollectAllStoredPropertyKey(KeySet* pzCollectedKeys) const;
  /// The key hook, then "$PersistId" taken out.
  void CollectAllPropertyKeyWithoutPersistId(KeySet* pzCollectedKeys) const;
  /// The number of stored entries, less one when the value hook finds a persist id.
  int64_t GetStoredPropertyNumberWithoutPersistId() const;

  // Changing.

  /// Stores a copy of the value under the key, replacing what was there.
  void SetProperty(const KxmPropertyKey& zKey, const KxmPropertyValue& zValue);
  void SetProperty(int32_t iMeaningCode, const KxmPropertyValue& zValue);
  /// The same; bNoNotify suppresses the owner's change notification. Setting
  /// "$PersistId" over a stored value requires both to be TEXT
  /// ("GetPropertyMajorType() == KXM_PROPTYPE_TEXT"), calls no modify hooks,
  /// lets the owner cache the id and tells it of a change between two
  /// non-empty ids.
  void SetProperty_Impl(int32_t iMeaningCode, const KxmPropertyValue& zValue, bool bNoNotify);
  /// The pre-modify hook, the remove hook and, when that removed something,
  /// the modified hook; true when something was removed.
  bool RemoveProperty(const KxmPropertyKey& zKey);
  bool RemoveProperty(int32_t iMeaningCode);
  /// Sets the source's value of the key here when the copy hook allows it.
  bool SetPropertyFrom(const KxmPropertyKey& zKey, const KxmPropertyContainer* pzSourceContainer);
  /// SetPropertyFrom for every stored entry of another container, in its array
  /// order; the number copied. "pzSourceContainer != NULL", "pzSourceContainer != this".
  int32_t CopyValueMapFrom(const KxmPropertyContainer* pzSourceContainer);
  /// Tells the owner of the change and releases every entry; no per-property hooks.
  void ClearValueMap();
  /// Tells the owner once, then transforms every entry; inertia arrays are
  /// dropped. An entry that fails is reported and keeps its value.
  void TransformProperties(double dZeroTol, const double adMatrix[16]);
  /// Tells the owner once, then scales every entry; failures as above.
  void ScalePropertiesToConvertLengthUnitForVizInternalUse(double dZeroTol, double dScale);
  /// Writes the container when the archive stores, else reads it (archive form
  /// defined with the archive operators below).
  void Serialize(KxmArchive& ar);

  // The stored array, for the archive forms and checks of the library.
  std::size_t GetValueMapSizeForKfcInternalUse() const { return m_nCount; }
  std::size_t GetValueMapCapacityForKfcInternalUse() const { return m_nCapacity; }
  /// Entry i in array order; i must be below the size ("iIndex < m_nCount").
  const KxmPropertyValue& GetValueMapEntryForKfcInternalUse(std::size_t iIndex) const;

 private:
  friend KxmArchive& operator<<(KxmArchive& ar, const KxmPropertyContainer& container);
  friend KxmArchive& operator>>(KxmArchive& ar, KxmPropertyContainer& container);

  /// Index of the entry of the code, -1 when absent.
  int64_t FindKeyIndexFromMap(int32_t iMeaningCode) const;
  /// Removes entry i: the last entry moves into its place and the array shrinks to fit.
  void RemoveKeyFromMapByIndex(std::size_t iIndex);
  /// Appends an empty entry, growing the array when full; the new entry.
  KxmPropertyValue& AppendEntry();
  /// Releases every entry and the storage.
  void ReleaseValueMap() noexcept;
  int32_t GetPersistIdMeaningCode() const;

  std::unique_ptr<KxmPropertyValue[]> m_pValues;
  std::size_t m_nCount = 0;
  std::size_t m_nCapacity = 0;
};

/// Archive forms of a container (file archives by key text, in-memory archives
/// by meaning code).
KxmArchive& operator<<(KxmArchive& ar, const KxmPropertyContainer& container);
KxmArchive& operator>>(KxmArchive& ar, KxmPropertyContainer& container);

}  // namespace kfc
