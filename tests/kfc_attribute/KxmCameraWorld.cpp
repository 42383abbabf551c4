#include "kfc_attribute/KxmCameraWorld.h"

#include "kfc_attribute/KfxAttachAttribute.h"
#include "kfc_model/KxmComponentScope.h"
#include "kfc_model/KxmCompRepScope.h"
#include "kfc_model/KxmGlobalFuncs.h"
#include "kfc_model/KxmModel.h"
#include "kfc_model/KxmOccurrence.h"
#include "kfc_model/KxmRUHObserverForBackNet.h"

namespace kxm_camera_test {

bool CameraPlugin::OnUseElementReference(kfc::KxmSmartPtr<kfc::KxmElement> pzMaster,
                                         kfc::KxmSmartPtr<kfc::KxmElement> pzSlave) {
  if (pzSlave->IsKindOf(kfc::KxmComponent::StaticRuntimeClass())) return false;
  return kfc::KxmObjectPlugin::OnUseElementReference(pzMaster, pzSlave);
}

CameraWorld::CameraWorld() : m_pzTable(new kfc::KxmRuntimeClassTable()) {
  kfc::KxmRuntimeClassTable::RegisterRuntimeClassOfKfcClass(m_pzTable);
  m_pzSession = kfc::KxmModelSession::CreateModel(m_pzTable);
  Family()->SetDefaultObjectPlugin(new CameraPlugin());
  m_pzModelComp = m_pzSession->GetModel()->GetModelComponentForZukInternalUse();
  m_zPartA = MakePart(3, 2);
  m_zPartB = MakePart(3, 2);
  m_pzAssembly = m_pzSession->GetModel()->CreateComponent(2);
  m_pzAssemblyTree = m_pzAssembly->GetComponentScope()->CreateOccTree(nullptr);
  m_pzAssemblyTree->GetRootOccurrence()->AddChildOccurrenceFromOccTree(m_zPartA.pzComp->GetCurrentOccTree());
}

CameraWorld::~CameraWorld() {
  for (Part* pzPart : {&m_zPartA, &m_zPartB}) pzPart->vecFaces.clear();
}

Part CameraWorld::MakePart(int32_t iType, int iFaces) const {
  Part zPart;
  zPart.pzComp = m_pzSession->GetModel()->CreateComponent(iType);
  zPart.pzRep = kfc::KfxCreateObject<kfc::KxmCompRep>(Family());
  zPart.pzRep->SetCompRepTypeName("brep");
  const kfc::KxmSmartPtr<kfc::KxmComponentScope> pzScope = zPart.pzComp->GetComponentScope();
  pzScope->AddRepresentation(zPart.pzRep);
  pzScope->CreateOccTree(zPart.pzRep);
  for (int i = 0; i < iFaces; ++i) {
    const kfc::KxmSmartPtr<kfc::KxmBrepFace> pzFace = kfc::KfxCreateObject<kfc::KxmBrepFace>(Family());
    kfc::KxmRUHObserverForBackNet::SetBackNetUpToDown(pzFace.GetPointer(), zPart.pzRep->GetCompRepScope().GetPointer());
    zPart.vecFaces.push_back(pzFace);
  }
  return zPart;
}

kfc::KxmSmartPtr<kfc::KxmAttribute> CameraWorld::ModelCamera() const {
  const double adRotation[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
  const double adVector[3] = {0, 0, 0};
  return kfc::KxmCamera::CreateCamera(m_pzSession, 1, 0, adRotation, adVector);
}

kfc::KxmSmartPtr<kfc::KxmAttribute> CameraWorld::ModelCamera(
    const std::vector<kfc::KxmSmartPtr<kfc::KxmComponent>>& vecComponents) const {
  const kfc::KxmSmartPtr<kfc::KxmAttribute> pzCamera = ModelCamera();
  for (const auto& pzComp : vecComponents) pzCamera->InsertElementProperty(kfc::KFX_REL_ELEM_KEY, pzComp);
  return pzCamera;
}

}  // namespace kxm_camera_test
