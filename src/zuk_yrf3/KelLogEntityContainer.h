// The element that holds the check and repair results of one element owner:
// error records and cache error records, attached through "$LogEntityContainer".
#pragma once

#include <memory>
#include <vector>

#include "kfc_model/KxmElement.h"
#include "kfc_model/KxmSmartPtr.h"
#include "kfc_utility/KxuRefCountPtr.h"
#include "zuk_yrf3/KelEntityNumberSet.h"
#include "zuk_yrf3/KelErrorInfoBase.h"

namespace kfc {
class KxmElementMap;
class KxmElementOwner;
}  // namespace kfc

namespace zuk {

/// Abstract (registered without factory, library "ZUK"). The records are owned
/// by their list; they are transient and never archived, so a container read
/// back from an archive is empty. An owner has at most one container, the first
/// element it relates to through "$LogEntityContainer".
class KelLogEntityContainer : public kfc::KxmElement {
  KXM_DECLARE_RUNTIME_CLASS()

 public:
  using ErrorInfoList = std::vector<std::unique_ptr<KelErrorInfoBase>>;

  /// Relates the container to the owner (owner master, container slave; the
  /// relation keeps the container). Throws "!pzOwner.IsNull()".
  void AttachTo(const kfc::KxmSmartPtr<kfc::KxmElement>& pzOwner);
  /// The owner's container, or null when the first element related through
  /// "$LogEntityContainer" is none. Throws "!pzOwner.IsNull()".
  static kfc::KxmSmartPtr<KelLogEntityContainer> FindInstanceFor(const kfc::KxmSmartPtr<kfc::KxmElement>& pzOwner);

  /// Take an owned record. Throw "pzLogEntity != 0".
  void AddErrorInfo(std::unique_ptr<KelErrorInfoBase> pzLogEntity);
  void AddCacheErrorInfo(std::unique_ptr<KelErrorInfoBase> pzLogEntity);
  /// The record pointers, in order; the records stay owned here. Throw
  /// "pvpzLogEntity != 0".
  void GetAllErrorInfo(std::vector<KelErrorInfoBase*>* pvpzLogEntity) const;
  void GetAllCacheErrorInfo(std::vector<KelErrorInfoBase*>* pvpzLogEntity) const;
  void ClearErrorInfo();
  void ClearCacheErrorInfo();
  /// Appends clones of pzOther's error records, then of its cache records, to
  /// the matching lists. Throws "!pzOther.IsNull()".
  void CopyErrorInfoFrom(const kfc::KxmSmartPtr<KelLogEntityContainer>& pzOther, const kfc::KxmElementMap* pzElementMap);
  /// Transforms every error record, then every cache record, in order.
  void Transform(double dTol, const double adTransform[16]);

  /// Appends a counted reference to the set (the same set may be held twice).
  /// Throws "!pzSet.IsNull()".
  void AddEntityNumberSet(const kfc::KxuRefCountPtr<KelEntityNumberSet>& pzSet);
  /// The first set of that type, from the front; null when none.
  kfc::KxuRefCountPtr<KelEntityNumberSet> FindFirstEntityNumberSet(int32_t iSetType) const;
  /// Removes every entry that refers to the first set of that type, keeping the
  /// order of the others; other sets of the same type stay.
  void EraseEntityNumberSet(int32_t iSetType);
  const std::vector<kfc::KxuRefCountPtr<KelEntityNumberSet>>& GetEntityNumberSets() const {
    return m_vecEntityNumberSets;
  }

  /// The scope of the owner the container is attached to; null when detached.
  kfc::KxmSmartPtr<kfc::KxmElementOwnerScope> GetElementOwnerScope() const override;
  /// Clears the error records and the caches, then the element's own handling.
  void OnDeleteElement() override;
  /// Drops the cache records; subclasses drop their own caches too.
  virtual void OnClearCacheLogEntities();

 protected:
  KelLogEntityContainer();
  ~KelLogEntityContainer() override;

 private:
  // The relation's meaning code in the element's session; asked afresh each time.
  static int32_t GetRelationCode(const kfc::KxmElement& zElement);

  ErrorInfoList m_vecErrorInfo;
  ErrorInfoList m_vecCacheErrorInfo;
  std::vector<kfc::KxuRefCountPtr<KelEntityNumberSet>> m_vecEntityNumberSets;
};

}  // namespace zuk
