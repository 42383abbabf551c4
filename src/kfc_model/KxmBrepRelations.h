// The relations of the B-rep topology (who owns whom, who keeps whom alive)
// and the observers that keep the back net of a representation scope current.
#pragma once

#include "kfc_model/KxmRUH1To1.h"
#include "kfc_model/KxmRUH1To1ObserverForShapeChanged.h"
#include "kfc_model/KxmRUHNTo1.h"
#include "kfc_model/KxmRUHObserverForEfcBackNet.h"

// References run downwards: volume -> shells -> T-faces -> face -> loops ->
// T-edges -> edge -> curve and T-vertices -> vertex -> point, and face ->
// trimmed surface -> surface. In the "owner keeps" rings the owner holds each
// member; in the "use" rings (a face's T-faces, an edge's T-edges, ...) each
// member holds its owner, so a face lives as long as one of its uses does.

namespace kfc {

class KxmBrepCurve;
class KxmBrepEdge;
class KxmBrepFace;
class KxmBrepLoop;
class KxmBrepPoint;
class KxmBrepShell;
class KxmBrepSurface;
class KxmBrepTEdge;
class KxmBrepTFace;
class KxmBrepTSurface;
class KxmBrepTVertex;
class KxmBrepUVGeom;
class KxmBrepVertex;
class KxmBrepVolume;
class KxmCompRepScope;
class KxmElement;
class KxmObject;
class KxmArchive;
class KxmRuntimeClass;

/// The steps the observers share; each reports under its own name and rethrows.
class KxmBrepBackNetLink {
 public:
  /// The back-net nodes are in the archive: memento archives, or a schema of
  /// 50 and above recorded for the class (older archives carry none).
  static bool HasBackNetInArchive(KxmArchive& ar, const KxmRuntimeClass* pzClass);
  /// Enters pzElement and every B-rep element below it in the back net of
  /// pzScope (nothing for a null scope). True when an element moved.
  static bool ChainDown(KxmCompRepScope* pzScope, KxmElement* pzElement);
  /// An owner-keeps ring gained pzMember: events 8, then the owner's scope
  /// takes the member and what hangs below it.
  static void OnPostAttachBelowOwner(KxmCompRepScope* pzOwnerScope, KxmObject* pzOwner, KxmElement* pzMember);
  /// A use ring gained pzMember: events 8, then the scope found through the
  /// member takes the owner (and what hangs below it).
  static void OnPostChainOwner(KxmCompRepScope* pzMemberScope, KxmElement* pzOwner, KxmObject* pzMember);
  /// The object plug-in's attach (bAttach) or detach hook of the element's
  /// kind; nothing for other kinds or without family or plug-in.
  static void FirePluginHook(KxmElement* pzElement, bool bAttach);
  /// Leaves the back net with notification: the detach hook, the element's and
  /// the scope's change, the unlink, then event 9. Nothing while unlinked.
  template <class Element>
  static void LeaveBackNet(Element* pzElement) {
    auto& zNode = pzElement->GetBackNetRUH();
    if (!zNode.IsPairSet()) return;
    pzElement->NotifyChanged();
    FirePluginHook(pzElement, false);
    zNode.Detach(false);
    KxmRUHObserverForEfcBackNet::OnPostAttach(pzElement);
  }
};

/// Rings whose owner keeps its members; bShape: a change of the ring is a
/// change of the owner's shape (a face's loops, a loop's T-edges).
template <bool bShape>
class KxmBrepRUHObserverForOwnerScope : public KxmRUHNTo1DefaultObserver {
 public:
  template <class Owner>
  static void OnOwnerPreChange(Owner* pzOwner) {
    if constexpr (bShape)
      KxmRUH1To1ObserverForShapeChanged::OnPreChange(pzOwner);
    else
      pzOwner->NotifyChanged();
  }
  template <class Owner, class Member>
  static void OnPostAttach(Owner* pzOwner, Member* pzMember) {
    KxmBrepBackNetLink::OnPostAttachBelowOwner(pzOwner->FindBelongingCompRepScope().GetPointer(), pzOwner,
                                               pzMember);
  }
};

/// Use rings, whose members keep their owner: the owner joins the scope that
/// its new use belongs to.
class KxmBrepRUHObserverForUse : public KxmRUHNTo1DefaultObserver {
 public:
  template <class Owner, class Member>
  static void OnPostAttach(Owner* pzOwner, Member* pzMember) {
    KxmBrepBackNetLink::OnPostChainOwner(pzMember->FindBelongingCompRepScope().GetPointer(), pzOwner, pzMember);
  }
};

template <class OwnerT, class MemberT, KxmRUHPolicy ePolicy, class ObserverT>
struct KxmBrepRingRelation {
  using Owner = OwnerT;
  using Member = MemberT;
  static constexpr KxmRUHPolicy kPolicy = ePolicy;
  using Observer = ObserverT;
  // A use written to an archive brings the element it uses along.
  static constexpr bool kMemberCollectsOwner = ePolicy == KxmRUHPolicy::kMemberHoldsOwner;
};

using KxmBrepVolumeShellRelation = KxmBrepRingRelation<KxmBrepVolume, KxmBrepShell, KxmRUHPolicy::kOwnerHoldsMember,
                                                       KxmBrepRUHObserverForOwnerScope<false>>;
using KxmBrepShellTFaceRelation = KxmBrepRingRelation<KxmBrepShell, KxmBrepTFace, KxmRUHPolicy::kOwnerHoldsMember,
                                                      KxmBrepRUHObserverForOwnerScope<false>>;
using KxmBrepFaceTFaceRelation =
    KxmBrepRingRelation<KxmBrepFace, KxmBrepTFace, KxmRUHPolicy::kMemberHoldsOwner, KxmBrepRUHObserverForUse>;
using KxmBrepFaceLoopRelation = KxmBrepRingRelation<KxmBrepFace, KxmBrepLoop, KxmRUHPolicy::kOwnerHoldsMember,
                                                    KxmBrepRUHObserverForOwnerScope<true>>;
using KxmBrepTSurfaceFaceRelation =
    KxmBrepRingRelation<KxmBrepTSurface, KxmBrepFace, KxmRUHPolicy::kMemberHoldsOwner, KxmBrepRUHObserverForUse>;
/// The kernel's own list of T-edges on a trimmed surface: no references, no
/// back-net walk.
using KxmBrepTSurfaceTEdgeRelation = KxmBrepRingRelation<KxmBrepTSurface, KxmBrepTEdge, KxmRUHPolicy::kNoReference,
                                                         KxmRUHNTo1DefaultObserver>;
using KxmBrepLoopTEdgeRelation = KxmBrepRingRelation<KxmBrepLoop, KxmBrepTEdge, KxmRUHPolicy::kOwnerHoldsMember,
                                                     KxmBrepRUHObserverForOwnerScope<true>>;
using KxmBrepEdgeTEdgeRelation =
    KxmBrepRingRelation<KxmBrepEdge, KxmBrepTEdge, KxmRUHPolicy::kMemberHoldsOwner, KxmBrepRUHObserverForUse>;
using KxmBrepVertexTVertexRelation =
    KxmBrepRingRelation<KxmBrepVertex, KxmBrepTVertex, KxmRUHPolicy::kMemberHoldsOwner, KxmBrepRUHObserverForUse>;

/// One-to-one links; the first end keeps the second alive.
template <class FirstT, class SecondT>
struct KxmBrepGeometryRelation {
  using First = FirstT;
  using Second = SecondT;
  static constexpr bool kReferenced = true;
  using Observer = KxmRUH1To1ObserverForShapeChanged;
};

using KxmBrepTSurfaceSurfaceRelation = KxmBrepGeometryRelation<KxmBrepTSurface, KxmBrepSurface>;
using KxmBrepEdgeCurveRelation = KxmBrepGeometryRelation<KxmBrepEdge, KxmBrepCurve>;
using KxmBrepVertexPointRelation = KxmBrepGeometryRelation<KxmBrepVertex, KxmBrepPoint>;
using KxmBrepTEdgeUVGeomRelation = KxmBrepGeometryRelation<KxmBrepTEdge, KxmBrepUVGeom>;
/// Both end links of an edge (start and end) are of this one relation, so a
/// T-vertex has a single owner link.
struct KxmBrepEdgeTVertexRelation {
  using First = KxmBrepEdge;
  using Second = KxmBrepTVertex;
  static constexpr bool kReferenced = true;
  using Observer = KxmRUH1To1DefaultObserver;
};

}  // namespace kfc

// The handlers' bodies need every class of the topology complete; each class
// header is reached through this one, so that any file that sees one B-rep
// class sees them all.
#include "kfc_model/KxmBrepCurve.h"
#include "kfc_model/KxmBrepEdge.h"
#include "kfc_model/KxmBrepFace.h"
#include "kfc_model/KxmBrepLoop.h"
#include "kfc_model/KxmBrepPoint.h"
#include "kfc_model/KxmBrepShell.h"
#include "kfc_model/KxmBrepSurface.h"
#include "kfc_model/KxmBrepTEdge.h"
#include "kfc_model/KxmBrepTFace.h"
#include "kfc_model/KxmBrepTSurface.h"
#include "kfc_model/KxmBrepTVertex.h"
#include "kfc_model/KxmBrepUVGeom.h"
#include "kfc_model/KxmBrepVertex.h"
#include "kfc_model/KxmBrepVolume.h"
