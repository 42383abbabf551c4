// The seven back-net lists of a representation scope.
#include "kfc_model/KxmCompRepBackNet.h"

#include "kfc_model/KxmBrepEdge.h"
#include "kfc_model/KxmBrepFace.h"
#include "kfc_model/KxmBrepLoop.h"
#include "kfc_model/KxmBrepShell.h"
#include "kfc_model/KxmBrepTSurface.h"
#include "kfc_model/KxmBrepVertex.h"
#include "kfc_model/KxmBrepVolume.h"
#include "kfc_model/KxmCompRepScope.h"

namespace kfc {

KxmCompRepBackNet::KxmCompRepBackNet(KxmCompRepScope* pzOwner)
    : m_zVolumeList(pzOwner),
      m_zShellList(pzOwner),
      m_zFaceList(pzOwner),
      m_zTSurfaceList(pzOwner),
      m_zLoopList(pzOwner),
      m_zEdgeList(pzOwner),
      m_zVertexList(pzOwner) {}

KxmCompRepBackNet::~KxmCompRepBackNet() = default;

void KxmCompRepBackNet::DelaySerializeBackNet(KxmArchive& ar) {
  m_zVolumeList.DelaySerialize(ar);
  m_zShellList.DelaySerialize(ar);
  m_zFaceList.DelaySerialize(ar);
  m_zTSurfaceList.DelaySerialize(ar);
  m_zLoopList.DelaySerialize(ar);
  m_zEdgeList.DelaySerialize(ar);
  m_zVertexList.DelaySerialize(ar);
}

}  // namespace kfc
