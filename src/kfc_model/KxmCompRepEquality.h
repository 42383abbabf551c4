// An equality group: representations of one component that hold the same
// geometry in different forms, listed in the order in which they joined.
#pragma once

#include "kfc_model/KxmObject.h"
#include "kfc_model/KxmRUH1ToN.h"
#include "kfc_model/KxmRUHNTo1.h"

namespace kfc {

class KxmCompRep;
class KxmCompRepEquality;

/// The members of an equality group. Each member holds one reference on the
/// group, so the group lives exactly as long as it has members; nothing else
/// refers to a group, so a member writes its group into a file archive.
struct KxmCompRepEqualityRelation {
  using Owner = KxmCompRepEquality;
  using Member = KxmCompRep;
  static constexpr KxmRUHPolicy kPolicy = KxmRUHPolicy::kMemberHoldsOwner;
  static constexpr bool kMemberCollectsOwner = true;
  using Observer = KxmRUHNTo1DefaultObserver;
};

/// Registered as "KxmCompRepEquality" under KxmObject, creatable by name. No
/// element and no properties; made by KxmCompRep::AddEqualCompRep.
class KxmCompRepEquality : public KxmObject {
  KXM_DECLARE_RUNTIME_CLASS()

 public:
  using CompRepRUH = KxmRUH1ToN<KxmCompRepEqualityRelation>;
  using MemberRUH = KxmRUHNTo1<KxmCompRepEqualityRelation>;

  KxmCompRepEquality();

  /// The object's relations, then the member list.
  void SerializeRelations(KxmArchive& ar) override;
  /// True when the group has no member.
  bool IsDeletedObject() const override;

  /// Appends the representation owning pzEqualityRUH at the end of the member
  /// list; a member of another group is moved, a member of this one stays where
  /// it is. Throws "pzPairRUH != NULL".
  CompRepRUH::Iterator AddCompRepForKfcInternalUse(MemberRUH* pzEqualityRUH);

  CompRepRUH& GetCompRepRUH() { return m_zCompRepRUH; }
  const CompRepRUH& GetCompRepRUH() const { return m_zCompRepRUH; }

 protected:
  /// Remaining members are detached with the list.
  ~KxmCompRepEquality() override;

 private:
  CompRepRUH m_zCompRepRUH{this};
};

}  // namespace kfc

// The relation handlers' bodies need the complete member class.
#include "kfc_model/KxmCompRep.h"
