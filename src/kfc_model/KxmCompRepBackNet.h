// The back net of a component-representation scope: one list per B-rep
// element kind of every element under the scope, so that lookups need no walk.
#pragma once

#include "kfc_model/KxmRUH1ToN.h"
#include "kfc_model/KxmRUHNTo1.h"

namespace kfc {

class KxmArchive;
class KxmBrepEdge;
class KxmBrepFace;
class KxmBrepLoop;
class KxmBrepShell;
class KxmBrepTSurface;
class KxmBrepVertex;
class KxmBrepVolume;
class KxmCompRepScope;

/// One kind's list: plain (no references either way), owned by the scope.
template <class Element>
struct KxmBackNetRelation {
  using Owner = KxmCompRepScope;
  using Member = Element;
  static constexpr KxmRUHPolicy kPolicy = KxmRUHPolicy::kNoReference;
  using Observer = KxmRUHNTo1DefaultObserver;
};

/// The layout tag of the back net; adds nothing.
struct KxmCompRepBackNetDef {};

/// Second base of KxmCompRepScope; the scope is the owner of every list.
class KxmCompRepBackNet : public KxmCompRepBackNetDef {
 public:
  using VolumeList = KxmRUH1ToN<KxmBackNetRelation<KxmBrepVolume>>;
  using ShellList = KxmRUH1ToN<KxmBackNetRelation<KxmBrepShell>>;
  using FaceList = KxmRUH1ToN<KxmBackNetRelation<KxmBrepFace>>;
  using TSurfaceList = KxmRUH1ToN<KxmBackNetRelation<KxmBrepTSurface>>;
  using LoopList = KxmRUH1ToN<KxmBackNetRelation<KxmBrepLoop>>;
  using EdgeList = KxmRUH1ToN<KxmBackNetRelation<KxmBrepEdge>>;
  using VertexList = KxmRUH1ToN<KxmBackNetRelation<KxmBrepVertex>>;

  explicit KxmCompRepBackNet(KxmCompRepScope* pzOwner);
  KxmCompRepBackNet(const KxmCompRepBackNet&) = delete;
  KxmCompRepBackNet& operator=(const KxmCompRepBackNet&) = delete;
  /// Unlinks every listed element without notification.
  ~KxmCompRepBackNet();

  /// The scope that owns the lists.
  KxmCompRepScope* GetBackNetOwner() const { return m_zVolumeList.GetOwner(); }

  VolumeList& GetVolumeList() { return m_zVolumeList; }
  ShellList& GetShellList() { return m_zShellList; }
  FaceList& GetFaceList() { return m_zFaceList; }
  TSurfaceList& GetTSurfaceList() { return m_zTSurfaceList; }
  LoopList& GetLoopList() { return m_zLoopList; }
  EdgeList& GetEdgeList() { return m_zEdgeList; }
  VertexList& GetVertexList() { return m_zVertexList; }

  /// The list of an element's kind (overloads by element class).
  VolumeList& GetListOf(const KxmBrepVolume*) { return m_zVolumeList; }
  ShellList& GetListOf(const KxmBrepShell*) { return m_zShellList; }
  FaceList& GetListOf(const KxmBrepFace*) { return m_zFaceList; }
  TSurfaceList& GetListOf(const KxmBrepTSurface*) { return m_zTSurfaceList; }
  LoopList& GetListOf(const KxmBrepLoop*) { return m_zLoopList; }
  EdgeList& GetListOf(const KxmBrepEdge*) { return m_zEdgeList; }
  VertexList& GetListOf(const KxmBrepVertex*) { return m_zVertexList; }

  /// Queues the seven lists with the archive's relation steps, in the order
  /// volumes, shells, faces, trimmed surfaces, loops, edges, vertices.
  void DelaySerializeBackNet(KxmArchive& ar);

 private:
  VolumeList m_zVolumeList;
  ShellList m_zShellList;
  FaceList m_zFaceList;
  TSurfaceList m_zTSurfaceList;
  LoopList m_zLoopList;
  EdgeList m_zEdgeList;
  VertexList m_zVertexList;
};

}  // namespace kfc
