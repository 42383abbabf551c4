// The runtime-class table of a session: placement by class id, lookups with
// their failure texts, and the library's own classes.
#include "kfc_model/KxmRuntimeClassTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "kfc_model/KxmAlienSelection.h"
#include "kfc_model/KxmAlienSelectionManager.h"
#include "kfc_model/KxmAnnotationWrapper.h"
#include "kfc_model/KxmAssyElement.h"
#include "kfc_model/KxmAttribute.h"
#include "kfc_model/KxmBrepEdge.h"
#include "kfc_model/KxmBrepFace.h"
#include "kfc_model/KxmBrepLoop.h"
#include "kfc_model/KxmBrepShell.h"
#include "kfc_model/KxmBrepTSurface.h"
#include "kfc_model/KxmBrepVertex.h"
#include "kfc_model/KxmBrepVolume.h"
#include "kfc_model/KxmBrepRelations.h"
#include "kfc_model/KxmCompRep.h"
#include "kfc_model/KxmFileObject.h"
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
#include "kfc_model/KxmTriangleSetSection.h"
#include "kfc_model/KxmTestObjects.h"
#include "kfc_utility/KxuRaisedCondition.h"

namespace KxmRuntimeClassTable_test {

using kfc::KxmRuntimeClass;
using kfc::KxmRuntimeClassTable;
using kfc::KxuRefCountPtr;
using kxu_test::RaisedCondition;

TEST(KxmRuntimeClassTable, ANewTableKnowsNoClass) {
  const KxuRefCountPtr<KxmRuntimeClassTable> pzTable(new KxmRuntimeClassTable());
  std::vector<KxmRuntimeClass*> vecClasses{nullptr};
  EXPECT_EQ(pzTable->GetAllRuntimeClass(&vecClasses), 0u);
  EXPECT_TRUE(vecClasses.empty());
  for (const uint32_t nId : {0u, 1u, kfc::KxmObject::StaticRuntimeClass()->GetClassId()}) {
    SCOPED_TRACE(nId);
    EXPECT_EQ(RaisedCondition([&] { pzTable->GetRuntimeClass(nId); }), "m_zRuntimeClassArray.size() > nClassID");
    EXPECT_EQ(pzTable->FindRuntimeClass(nId), nullptr);
  }
}

TEST(KxmRuntimeClassTable, TheLibrarysClassesAreAddedInIdOrder) {
  const KxuRefCountPtr<KxmRuntimeClassTable> pzTable(new KxmRuntimeClassTable());
  KxmRuntimeClassTable::RegisterRuntimeClassOfKfcClass(pzTable);
  EXPECT_EQ(pzTable->GetRefCount(), 1) << "the call's reference is given back";
  std::vector<KxmRuntimeClass*> vecClasses;
  // The library's classes built so far; the table holds them in id order.
  std::vector<KxmRuntimeClass*> vecExpected{
      kfc::KxmObjectBase::StaticRuntimeClass(),
      kfc::KxmObject::StaticRuntimeClass(),
      kfc::KxmCompRepChildElement::StaticRuntimeClass(),
      kfc::KxmElement::StaticRuntimeClass(),
      kfc::KxmElementOwner::StaticRuntimeClass(),
      kfc::KxmElementOwnerScope::StaticRuntimeClass(),
      kfc::KxmImportedElementBase::StaticRuntimeClass(),
      kfc::KxmAlienSelection::StaticRuntimeClass(),
      kfc::KxmAlienSelectionManager::StaticRuntimeClass(),
      kfc::KxmAnnotationWrapper::StaticRuntimeClass(),
      kfc::KxmAssyElement::StaticRuntimeClass(),
      kfc::KxmAttribute::StaticRuntimeClass(),
      kfc::KxmBrepCurve::StaticRuntimeClass(),
      kfc::KxmBrepEdge::StaticRuntimeClass(),
      kfc::KxmBrepFace::StaticRuntimeClass(),
      kfc::KxmBrepLoop::StaticRuntimeClass(),
      kfc::KxmBrepPoint::StaticRuntimeClass(),
      kfc::KxmBrepShell::StaticRuntimeClass(),
      kfc::KxmBrepSurface::StaticRuntimeClass(),
      kfc::KxmBrepTEdge::StaticRuntimeClass(),
      kfc::KxmBrepTFace::StaticRuntimeClass(),
      kfc::KxmBrepTSurface::StaticRuntimeClass(),
      kfc::KxmBrepTVertex::StaticRuntimeClass(),
      kfc::KxmBrepUVGeom::StaticRuntimeClass(),
      kfc::KxmBrepVertex::StaticRuntimeClass(),
      kfc::KxmBrepVolume::StaticRuntimeClass(),
      kfc::KxmComponent::StaticRuntimeClass(),
      kfc::KxmComponentScope::StaticRuntimeClass(),
      kfc::KxmCompRep::StaticRuntimeClass(),
      kfc::KxmCompRepEquality::StaticRuntimeClass(),
      kfc::KxmCompRepScope::StaticRuntimeClass(),
      kfc::KxmElementAlias::StaticRuntimeClass(),
      kfc::KxmElementWrapper::StaticRuntimeClass(),
      kfc::KxmTriangleSetSection::StaticRuntimeClass(),
      kfc::KxmExtraElement::StaticRuntimeClass(),
      kfc::KxmFileObject::StaticRuntimeClass(),
      kfc::KxmImportedElement::StaticRuntimeClass(),
      kfc::KxmModel::StaticRuntimeClass(),
      kfc::KxmMultiPoint::StaticRuntimeClass(),
      kfc::KxmMultiPolyline::StaticRuntimeClass(),
      kfc::KxmObjectWrapper::StaticRuntimeClass(),
      kfc::KxmOccInst::StaticRuntimeClass(),
      kfc::KxmOccTree::StaticRuntimeClass(),
      kfc::KxmOccTreeScope::StaticRuntimeClass(),
      kfc::KxmOccurrence::StaticRuntimeClass(),
      kfc::KxmPolygonFace::StaticRuntimeClass(),
      kfc::KxmPolygonVolume::StaticRuntimeClass(),
  };
  ASSERT_EQ(pzTable->GetAllRuntimeClass(&vecClasses), vecExpected.size());
  std::sort(vecExpected.begin(), vecExpected.end(),
            [](const KxmRuntimeClass* a, const KxmRuntimeClass* b) { return a->GetClassId() < b->GetClassId(); });
  EXPECT_EQ(vecClasses, vecExpected);
  EXPECT_EQ(pzTable->FindRuntimeClass(kxm_test::CountedObject::StaticRuntimeClass()->GetClassId()), nullptr)
      << "classes of other code are added by that code";
}

TEST(KxmRuntimeClassTable, LookupsAtAndAroundTheEndOfTheArray) {
  const KxuRefCountPtr<KxmRuntimeClassTable> pzTable(new KxmRuntimeClassTable());
  KxmRuntimeClass* const pzLate = kxm_test::PersistentObject::StaticRuntimeClass();
  pzTable->AddRuntimeClass(pzLate);
  const uint32_t nEnd = pzLate->GetClassId() + 1;
  EXPECT_EQ(pzTable->GetRuntimeClass(nEnd - 1), pzLate);
  EXPECT_EQ(RaisedCondition([&] { pzTable->GetRuntimeClass(nEnd); }), "m_zRuntimeClassArray.size() > nClassID");
  EXPECT_EQ(pzTable->FindRuntimeClass(nEnd), nullptr);
  EXPECT_EQ(RaisedCondition([&] { pzTable->GetRuntimeClass(0); }), "pzRuntimeClass != NULL");
  EXPECT_EQ(pzTable->GetAllRuntimeClass(nullptr), 1u) << "the gap below is skipped";
  pzTable->AddRuntimeClass(pzLate);
  EXPECT_EQ(pzTable->GetAllRuntimeClass(nullptr), 1u) << "adding again replaces";
  EXPECT_EQ(RaisedCondition([&] { pzTable->AddRuntimeClass(nullptr); }), "pzRuntimeClass != NULL");
}

}  // namespace KxmRuntimeClassTable_test
