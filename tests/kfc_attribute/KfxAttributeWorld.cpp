#include "kfc_attribute/KfxAttributeWorld.h"

#include "kfc_model/KxmCompRepScope.h"
#include "kfc_model/KxmComponentScope.h"
#include "kfc_model/KxmGlobalFuncs.h"
#include "kfc_model/KxmModel.h"
#include "kfc_model/KxmRUHObserverForBackNet.h"

namespace kfx_test {

bool ModelPlugin::IsModelClass(const kfc::KxmRuntimeClass* pzRuntimeClass) const {
  return pzRuntimeClass == kfc::KxmModel::StaticRuntimeClass();
}

World::World() : m_pzTable(new kfc::KxmRuntimeClassTable()) {
  kfc::KxmRuntimeClassTable::RegisterRuntimeClassOfKfcClass(m_pzTable);
  m_pzSession = kfc::KxmModelSession::CreateModel(m_pzTable);
  m_pzPlugin = new LinkingPlugin();
  Family()->SetDefaultObjectPlugin(m_pzPlugin);
  const kfc::KxmSmartPtr<kfc::KxmModel> pzModel = m_pzSession->GetModel();
  m_pzModelComp = pzModel->GetModelComponentForZukInternalUse();
  for (Part* pzPart : {&m_zPartA, &m_zPartB}) {
    pzPart->pzComp = pzModel->CreateComponent(kPartType);
    pzPart->pzRep = kfc::KfxCreateObject<kfc::KxmCompRep>(Family());
    const kfc::KxmSmartPtr<kfc::KxmComponentScope> pzScope = pzPart->pzComp->GetComponentScope();
    pzScope->AddRepresentation(pzPart->pzRep);
    pzScope->CreateOccTree(pzPart->pzRep);
    AddFace(*pzPart);
    AddFace(*pzPart);
  }
}

World::~World() {
  // Faces first, while their representations still exist.
  for (Part* pzPart : {&m_zPartA, &m_zPartB}) pzPart->vecFaces.clear();
}

kfc::KxmSmartPtr<kfc::KxmBrepFace> World::AddFace(Part& zPart) const {
  const kfc::KxmSmartPtr<kfc::KxmBrepFace> pzFace = kfc::KfxCreateObject<kfc::KxmBrepFace>(Family());
  const kfc::KxmSmartPtr<kfc::KxmCompRepScope> pzScope = zPart.pzRep->GetCompRepScope();
  kfc::KxmRUHObserverForBackNet::SetBackNetUpToDown(pzFace.GetPointer(), pzScope.GetPointer());
  zPart.vecFaces.push_back(pzFace);
  return pzFace;
}

kfc::KxmSmartPtr<kfc::KxmBrepLoop> World::AddLoop(const kfc::KxmSmartPtr<kfc::KxmBrepFace>& pzFace) const {
  const kfc::KxmSmartPtr<kfc::KxmBrepLoop> pzLoop = kfc::KfxCreateObject<kfc::KxmBrepLoop>(Family());
  pzFace->InsertLoop(nullptr, pzLoop);
  return pzLoop;
}

std::vector<std::pair<std::string, std::string>> Properties(const kfc::KxmAttribute& zAttr) {
  std::vector<std::pair<std::string, std::string>> vec;
  for (int32_t i = 0; i < zAttr.GetYrf2PropertyCount(); ++i) {
    kfc::KxuString strKey("", kfc::KxuString::GetDefaultEncoding());
    kfc::KxuString strContent("", kfc::KxuString::GetDefaultEncoding());
    zAttr.GetYrf2PropertyRawDataAtForZukInternalUse(i, &strKey, &strContent);
    vec.emplace_back(strKey.GetString(), strContent.GetString());
  }
  return vec;
}

}  // namespace kfx_test
