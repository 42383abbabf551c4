// Archive round trip of a whole model: two components with a representation
// each, a model occurrence tree of three levels, instance names and aliases.
// The structure read back equals the one written, and reading the same bytes
// into a second fresh session gives it again.
#include <gtest/gtest.h>

#include <string>

#include "kfc_model/KxmArchive.h"
#include "kfc_model/KxmBrepVolume.h"
#include "kfc_model/KxmCompRep.h"
#include "kfc_model/KxmComponent.h"
#include "kfc_model/KxmComponentScope.h"
#include "kfc_model/KxmDocArchiveMapper.h"
#include "kfc_model/KxmElementAlias.h"
#include "kfc_model/KxmGlobalFuncs.h"
#include "kfc_model/KxmModel.h"
#include "kfc_model/KxmModelSession.h"
#include "kfc_model/KxmObjectPlugin.h"
#include "kfc_model/KxmOccInst.h"
#include "kfc_model/KxmOccTree.h"
#include "kfc_model/KxmOccTreeScope.h"
#include "kfc_model/KxmOccurrence.h"
#include "kfc_model/KxmTestObjects.h"
#include "kfc_utility/KxuMemFile.h"

namespace KxmModelRoundTrip_test {

using kfc::KxmCompRep;
using kfc::KxmComponent;
using kfc::KxmOccInst;
using kfc::KxmOccTree;
using kfc::KxmOccurrence;
using kfc::KxmSmartPtr;

constexpr int32_t kPart = 1;
constexpr int32_t kAssembly = 2;

std::string Text(const kfc::KxmElement& zElement, const char* acKey) {
  std::string strValue = "-";
  zElement.GetTextProperty(acKey, &strValue);
  return strValue;
}

// One line per occurrence: depth, id, component, used representation; one
// per instance: id and name.
void DescribeOccurrence(const KxmSmartPtr<KxmOccurrence>& pzOcc, int nDepth, std::string& strOut) {
  const KxmSmartPtr<KxmComponent> pzComp = pzOcc->GetOriginalComponent();
  const KxmSmartPtr<KxmCompRep> pzRep = pzOcc->GetUsedRepresentation();
  strOut += std::string(2 * nDepth, ' ') + "occ " + std::to_string(pzOcc->GetElementId()) + " comp " +
            (pzComp.IsNull() ? "-" : std::to_string(pzComp->GetComponentID())) + " rep " +
            (pzRep.IsNull() ? "-" : std::to_string(pzRep->GetElementId())) + "\n";
  for (const KxmSmartPtr<KxmOccInst>& pzInst : pzOcc->GetChildOccInstList()) {
    strOut += std::string(2 * nDepth + 1, ' ') + "inst " + std::to_string(pzInst->GetElementId()) + " " +
              Text(*pzInst, "$Name") + "\n";
    const KxmSmartPtr<KxmOccurrence> pzChild = pzInst->GetChildOccurrence();
    if (!pzChild.IsNull()) DescribeOccurrence(pzChild, nDepth + 1, strOut);
  }
}

std::string Describe(kfc::KxmModelSession& zSession) {
  const KxmSmartPtr<kfc::KxmModel> pzModel = zSession.GetModel();
  std::string strOut;
  for (int32_t nId = 1; nId <= pzModel->GetLastComponentID(); ++nId) {
    const KxmSmartPtr<KxmComponent> pzComp = pzModel->LookupComponentByID(nId);
    if (pzComp.IsNull()) continue;
    strOut += "component " + std::to_string(nId) + " type " + std::to_string(pzComp->GetType()) + " " +
              Text(*pzComp, "$Name") + "\n";
    auto& zReps = pzComp->GetComponentScope()->GetCompRepRUH();
    for (auto it = zReps.Begin(); !(it == zReps.End()); ++it) {
      const KxmSmartPtr<KxmCompRep> pzRep = *it;
      const KxmSmartPtr<kfc::KxmCompRepScope> pzScope = pzRep->GetCompRepScope();
      strOut += " rep " + std::to_string(pzRep->GetElementId()) + " " + pzRep->GetCompRepTypeName() + " children " +
                std::to_string(pzScope->GetChildElementRUH().GetSize()) + " last " +
                std::to_string(pzScope->GetLastElementId()) + "\n";
      auto& zAliases = pzScope->GetAliasRUH();
      for (auto itAlias = zAliases.Begin(); !(itAlias == zAliases.End()); ++itAlias) {
        const KxmSmartPtr<kfc::KxmElement> pzAliased = (*itAlias)->GetAliasedElement();
        strOut += "  alias " + std::to_string((*itAlias)->GetAliasIndex()) + " -> " +
                  (pzAliased.IsNull() ? "-" : std::to_string(pzAliased->GetElementId())) + "\n";
      }
    }
  }
  const KxmSmartPtr<KxmComponent> pzModelComp = pzModel->GetModelComponentForZukInternalUse();
  auto& zTrees = pzModelComp->GetComponentScope()->GetOccTreeRUH();
  for (auto it = zTrees.Begin(); !(it == zTrees.End()); ++it) {
    strOut += "tree " + std::to_string((*it)->GetElementId()) + "\n";
    DescribeOccurrence((*it)->GetRootOccurrence(), 0, strOut);
  }
  return strOut;
}

TEST(KxmModelRoundTrip, TwoComponentsAndAThreeLevelTreeComeBackEqualTwice) {
  kxm_test::SessionFixture zWriter;
  const KxmSmartPtr<kfc::KxmModel> pzModel = zWriter.m_pzSession->GetModel();

  // The part: a boundary representation with two volumes, one with an alias.
  const KxmSmartPtr<KxmComponent> pzPart = pzModel->CreateComponent(kPart);
  pzPart->SetTextProperty("$Name", "bolt");
  const KxmSmartPtr<KxmCompRep> pzPartRep = kfc::KfxCreateObject<KxmCompRep>(zWriter.Family());
  pzPartRep->SetCompRepTypeName("brep");
  pzPart->GetComponentScope()->AddRepresentation(pzPartRep);
  const KxmSmartPtr<kfc::KxmCompRepScope> pzPartScope = pzPartRep->GetCompRepScope();
  pzPartScope->AddChildElement(kfc::KfxCreateObject<kfc::KxmBrepVolume>(zWriter.Family()));
  const KxmSmartPtr<kfc::KxmBrepVolume> pzVolume = kfc::KfxCreateObject<kfc::KxmBrepVolume>(zWriter.Family());
  pzPartScope->AddChildElement(pzVolume);
  pzPartScope->CreateElementAlias(pzVolume);
  const KxmSmartPtr<KxmOccTree> pzPartTree = pzPart->GetComponentScope()->CreateOccTree(pzPartRep);

  // The assembly: a polygon representation and two uses of the part.
  const KxmSmartPtr<KxmComponent> pzAssy = pzModel->CreateComponent(kAssembly);
  pzAssy->SetTextProperty("$Name", "bracket");
  const KxmSmartPtr<KxmCompRep> pzAssyRep = kfc::KfxCreateObject<KxmCompRep>(zWriter.Family());
  pzAssyRep->SetCompRepTypeName("PolygonRep");
  pzAssy->GetComponentScope()->AddRepresentation(pzAssyRep);
  const KxmSmartPtr<KxmOccTree> pzAssyTree = pzAssy->GetComponentScope()->CreateOccTree(pzAssyRep);
  pzAssyTree->GetRootOccurrence()->AddChildOccurrenceFromOccTree(pzPartTree)->SetTextProperty("$Name", "left");
  pzAssyTree->GetRootOccurrence()->AddChildOccurrenceFromOccTree(pzPartTree)->SetTextProperty("$Name", "right");

  // The model's own tree puts the assembly on top: three levels.
  const KxmSmartPtr<KxmOccTree> pzTop = pzModel->GetModelComponentForZukInternalUse()->GetComponentScope()->CreateOccTree(nullptr);
  pzTop->GetRootOccurrence()->AddChildOccurrenceFromOccTree(pzAssyTree)->SetTextProperty("$Name", "top");

  const std::string strWritten = Describe(*zWriter.m_pzSession.Get());
  ASSERT_NE(strWritten.find("inst 3 right"), std::string::npos) << strWritten;
  ASSERT_NE(strWritten.find("alias 1 -> 2"), std::string::npos) << strWritten;

  kfc::KxuMemFile zFile(4096);
  {
    kfc::KxmDocArchiveMapper zMapper;
    kfc::KxmArchive ar(&zFile, kfc::KxmArchive::kModeStoring, &zMapper, zWriter.Family(), 2, {}, 4096, true);
    zWriter.m_pzSession->Serialize(ar);
  }
  for (int nPass = 0; nPass < 2; ++nPass) {
    SCOPED_TRACE(nPass);
    kxm_test::SessionFixture zReader;
    zFile.OnSeek(0, 0);
    kfc::KxmDocArchiveMapper zMapper;
    kfc::KxmArchive ar(&zFile, kfc::KxmArchive::kModeLoading, &zMapper, zReader.Family(), 2, {}, 4096, false);
    zReader.m_pzSession->Serialize(ar);
    EXPECT_EQ(Describe(*zReader.m_pzSession.Get()), strWritten);
  }
}

}  // namespace KxmModelRoundTrip_test
