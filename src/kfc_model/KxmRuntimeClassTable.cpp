// The session's runtime-class table and the list of this library's classes that
// every new table receives.
#include "kfc_model/KxmRuntimeClassTable.h"

#include "kfc_model/KxmAlienSelection.h"
#include "kfc_model/KxmAlienSelectionManager.h"
#include "kfc_model/KxmAnnotationWrapper.h"
#include "kfc_model/KxmAssyElement.h"
#include "kfc_model/KxmAttribute.h"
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
#include "kfc_model/KxmCompRep.h"
#include "kfc_model/KxmCompRepChildElement.h"
#include "kfc_model/KxmCompRepEquality.h"
#include "kfc_model/KxmCompRepScope.h"
#include "kfc_model/KxmComponent.h"
#include "kfc_model/KxmComponentScope.h"
#include "kfc_model/KxmElement.h"
#include "kfc_model/KxmElementAlias.h"
#include "kfc_model/KxmElementOwner.h"
#include "kfc_model/KxmElementOwnerScope.h"
#include "kfc_model/KxmElementWrapper.h"
#include "kfc_model/KxmExtraElement.h"
#include "kfc_model/KxmFileObject.h"
#include "kfc_model/KxmImportedElement.h"
#include "kfc_model/KxmImportedElementBase.h"
#include "kfc_model/KxmModel.h"
#include "kfc_model/KxmMultiPoint.h"
#include "kfc_model/KxmMultiPolyline.h"
#include "kfc_model/KxmObject.h"
#include "kfc_model/KxmObjectWrapper.h"
#include "kfc_model/KxmOccInst.h"
#include "kfc_model/KxmOccTree.h"
#include "kfc_model/KxmOccTreeScope.h"
#include "kfc_model/KxmOccurrence.h"
#include "kfc_model/KxmPolygonFace.h"
#include "kfc_model/KxmPolygonVolume.h"
#include "kfc_model/KxmRuntimeClass.h"
#include "kfc_model/KxmTriangleSetSection.h"
#include "kfc_utility/KxuException.h"

namespace KxmRuntimeClassTable_cpp {
constexpr const char* kSrc = "src/kfc_model/KxmRuntimeClassTable";

// This library's classes in the order they are added to a table. Each class
// joins this list, at its place, with its own file; the order only decides
// which record wins should two share an id.
constexpr kfc::KxmRuntimeClass::GetClassFunc kKfcClasses[] = {
    &kfc::KxmObjectBase::StaticRuntimeClass,
    &kfc::KxmObject::StaticRuntimeClass,
    &kfc::KxmCompRepChildElement::StaticRuntimeClass,
    &kfc::KxmElement::StaticRuntimeClass,
    &kfc::KxmElementOwner::StaticRuntimeClass,
    &kfc::KxmElementOwnerScope::StaticRuntimeClass,
    &kfc::KxmImportedElementBase::StaticRuntimeClass,
    &kfc::KxmAlienSelection::StaticRuntimeClass,
    &kfc::KxmAlienSelectionManager::StaticRuntimeClass,
    &kfc::KxmAnnotationWrapper::StaticRuntimeClass,
    &kfc::KxmAssyElement::StaticRuntimeClass,
    &kfc::KxmAttribute::StaticRuntimeClass,
    &kfc::KxmBrepCurve::StaticRuntimeClass,
    &kfc::KxmBrepEdge::StaticRuntimeClass,
    &kfc::KxmBrepFace::StaticRuntimeClass,
    &kfc::KxmBrepLoop::StaticRuntimeClass,
    &kfc::KxmBrepPoint::StaticRuntimeClass,
    &kfc::KxmBrepShell::StaticRuntimeClass,
    &kfc::KxmBrepSurface::StaticRuntimeClass,
    &kfc::KxmBrepTEdge::StaticRuntimeClass,
    &kfc::KxmBrepTFace::StaticRuntimeClass,
    &kfc::KxmBrepTSurface::StaticRuntimeClass,
    &kfc::KxmBrepTVertex::StaticRuntimeClass,
    &kfc::KxmBrepUVGeom::StaticRuntimeClass,
    &kfc::KxmBrepVertex::StaticRuntimeClass,
    &kfc::KxmBrepVolume::StaticRuntimeClass,
    &kfc::KxmComponent::StaticRuntimeClass,
    &kfc::KxmComponentScope::StaticRuntimeClass,
    &kfc::KxmCompRep::StaticRuntimeClass,
    &kfc::KxmCompRepEquality::StaticRuntimeClass,
    &kfc::KxmCompRepScope::StaticRuntimeClass,
    &kfc::KxmElementAlias::StaticRuntimeClass,
    &kfc::KxmElementWrapper::StaticRuntimeClass,
    &kfc::KxmTriangleSetSection::StaticRuntimeClass,
    &kfc::KxmExtraElement::StaticRuntimeClass,
    &kfc::KxmFileObject::StaticRuntimeClass,
    &kfc::KxmImportedElement::StaticRuntimeClass,
    &kfc::KxmModel::StaticRuntimeClass,
    &kfc::KxmMultiPoint::StaticRuntimeClass,
    &kfc::KxmMultiPolyline::StaticRuntimeClass,
    &kfc::KxmObjectWrapper::StaticRuntimeClass,
    &kfc::KxmOccInst::StaticRuntimeClass,
    &kfc::KxmOccTree::StaticRuntimeClass,
    &kfc::KxmOccTreeScope::StaticRuntimeClass,
    &kfc::KxmOccurrence::StaticRuntimeClass,
    &kfc::KxmPolygonFace::StaticRuntimeClass,
    &kfc::KxmPolygonVolume::StaticRuntimeClass,
};
}  // namespace KxmRuntimeClassTable_cpp

namespace kfc {

void KxmRuntimeClassTable::AddRuntimeClass(KxmRuntimeClass* pzRuntimeClass) {
  using namespace KxmRuntimeClassTable_cpp;
  constexpr const char* kName = "KxmRuntimeClassTable::AddRuntimeClass";
  try {
    if (pzRuntimeClass == nullptr) throw KxuRuntimeError("pzRuntimeClass != NULL", kSrc, __LINE__);
    const std::size_t nClassID = pzRuntimeClass->GetClassId();
    if (nClassID >= m_zRuntimeClassArray.size()) m_zRuntimeClassArray.resize(nClassID + 1, nullptr);
    m_zRuntimeClassArray[nClassID] = pzRuntimeClass;
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

KxmRuntimeClass* KxmRuntimeClassTable::GetRuntimeClass(uint32_t nClassID) const {
  using namespace KxmRuntimeClassTable_cpp;
  constexpr const char* kName = "KxmRuntimeClassTable::GetRuntimeClass";
  try {
    if (m_zRuntimeClassArray.size() <= nClassID)
      throw KxuRuntimeError("m_zRuntimeClassArray.size() > nClassID", kSrc, __LINE__);
    KxmRuntimeClass* const pzRuntimeClass = m_zRuntimeClassArray[nClassID];
    if (pzRuntimeClass == nullptr) throw KxuRuntimeError("pzRuntimeClass != NULL", kSrc, __LINE__);
    return pzRuntimeClass;
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

KxmRuntimeClass* KxmRuntimeClassTable::FindRuntimeClass(uint32_t nClassID) const {
  return nClassID < m_zRuntimeClassArray.size() ? m_zRuntimeClassArray[nClassID] : nullptr;
}

uint64_t KxmRuntimeClassTable::GetAllRuntimeClass(std::vector<KxmRuntimeClass*>* pvecClasses) const {
  using namespace KxmRuntimeClassTable_cpp;
  constexpr const char* kName = "KxmRuntimeClassTable::GetAllRuntimeClass";
  try {
    if (pvecClasses != nullptr) pvecClasses->clear();
    uint64_t nCount = 0;
    for (KxmRuntimeClass* const pzRuntimeClass : m_zRuntimeClassArray) {
      if (pzRuntimeClass == nullptr) continue;
      ++nCount;
      if (pvecClasses != nullptr) pvecClasses->push_back(pzRuntimeClass);
    }
    return nCount;
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

void KxmRuntimeClassTable::RegisterRuntimeClassOfKfcClass(KxuRefCountPtr<KxmRuntimeClassTable> pzTable) {
  using namespace KxmRuntimeClassTable_cpp;
  constexpr const char* kName = "KxmRuntimeClassTable::RegisterRuntimeClassOfKfcClass";
  try {
    if (pzTable.IsNull()) throw KxuRuntimeError("!pzTable.IsNull()", kSrc, __LINE__);
    for (const KxmRuntimeClass::GetClassFunc pfnStaticRuntimeClass : kKfcClasses)
      pzTable->AddRuntimeClass(pfnStaticRuntimeClass());
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

}  // namespace kfc
