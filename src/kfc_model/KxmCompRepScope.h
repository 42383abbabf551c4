// The scope of one component representation: its child elements, the back net
// of every B-rep element under it, its attached files and its element counter.
#pragma once

#include <cstdint>

#include "kfc_model/KxmAttachedFileMap.h"
#include "kfc_model/KxmCompRepBackNet.h"
#include "kfc_model/KxmCompRepChildElement.h"
#include "kfc_model/KxmElementOwnerScope.h"
#include "kfc_model/KxmRUH1To1.h"
#include "kfc_model/KxmRUH1ToN.h"
#include "kfc_model/KxmSmartPtr.h"

namespace kfc {

class KxmBrepVolume;
class KxmCompRep;

/// A representation and its scope: the representation holds one reference on
/// the scope; file archives write the link from the representation's side.
struct KxmCompRepScopeRelation {
  using First = KxmCompRep;
  using Second = KxmCompRepScope;
  static constexpr bool kReferenced = true;
  static constexpr bool kFileLinkFromHoldingEnd = true;
  using Observer = KxmRUH1To1DefaultObserver;
};

/// Registered as "KxmCompRepScope" under KxmElementOwnerScope, creatable by name.
class KxmCompRepScope : public KxmElementOwnerScope, public KxmCompRepBackNet {
  KXM_DECLARE_RUNTIME_CLASS()

 public:
  using OwnerCompRepRUH = KxmRUH1To1<KxmCompRepScopeRelation, KxmRUH1To1End::kSecond>;
  using ChildElementRUH = KxmRUH1ToN<KxmCompRepChildElementRelation>;

  KxmCompRepScope();

  /// Reports changes only while the representation is there and loaded.
  void OnPreChange() override;
  /// The base scope's contents.
  void SerializeContents(KxmArchive& ar) override;
  /// Base scope, back net (seven lists from schema 50; older archives the
  /// five-list form), representation link, child elements.
  void SerializeRelations(KxmArchive& ar) override;
  /// The paired representation, or null.
  KxmSmartPtr<KxmElementOwner> OnGetOwnerElement() const override;
  /// Deletes every child element and leaves the representation.
  void OnDeleteElement() override;
  /// After loading: the counter rises to the largest id under the scope, since
  /// archives do not carry it and new elements must not repeat a loaded id.
  void OnPostSerialize(KxmArchive& ar) override;
  /// False: this scope registers its extra elements itself, after its own relations.
  bool HasSerializableExtraElements() const override;

  /// Appends the child; the observer enters it in the back net.
  void AddChildElement(const KxmSmartPtr<KxmCompRepChildElement>& pzChild);
  ChildElementRUH& GetChildElementRUH() { return m_zChildElementRUH; }
  OwnerCompRepRUH& GetOwnerCompRepRUH() { return m_zOwnerCompRepRUH; }
  /// The paired representation, or null.
  KxmSmartPtr<KxmCompRep> GetOwnerCompRep() const;

  /// The scope contents, then every child element in list order. Throws
  /// "dZeroTol > 0" and "adTransform != NULL".
  void TransformCompRepScope(double dZeroTol, const double adTransform[16]);

  const KxmAttachedFileMap& GetAttachedFileMap() const { return m_zAttachedFileMap; }
  /// The map for change; its file storage is made on first use.
  KxmAttachedFileMap& ModifyAttachedFileMap();
  /// Adds every attached file of the source (shared, not copied).
  void CopyAttachedFileMap(const KxmSmartPtr<KxmCompRepScope>& pzSource);

  /// A placeholder volume with element id and unloaded-volume number iVolumeId.
  /// Throws "pzOtherVolume.IsNull()" when a child element has that id.
  KxmSmartPtr<KxmBrepVolume> CreateUnloadedVolume(int32_t iVolumeId);
  /// The child element with the id, or null.
  KxmSmartPtr<KxmCompRepChildElement> FindChildElementById(int32_t iElementId);

  int32_t GetLastElementId() const { return m_nLastElementId; }
  /// Without notification: the counter moves with the elements it numbers.
  void SetLastElementId(int32_t nLastElementId) { m_nLastElementId = nLastElementId; }
  /// The next element id (the counter raised by one). Throws "m_nLastElementId < INT32_MAX".
  int32_t MakeNewElementId();

  /// The older archive form of the back net: vertices, edges, trimmed
  /// surfaces, faces, volumes (no shells, no loops).
  void SerializeBackNet(KxmArchive& ar);

 protected:
  ~KxmCompRepScope() override;

 private:
  OwnerCompRepRUH m_zOwnerCompRepRUH{this};
  ChildElementRUH m_zChildElementRUH{this};
  KxmAttachedFileMap m_zAttachedFileMap;
  int32_t m_nLastElementId = 0;
};

}  // namespace kfc
