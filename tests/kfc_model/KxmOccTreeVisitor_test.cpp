// The occurrence-tree walk: callback order, base occurrences before children,
// occurrences reached twice, stops and exceptions that still finish every
// accepted occurrence, and the transform accumulated along the path.
#include "kfc_model/KxmOccTreeVisitor.h"

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "kfc_model/KxmCompRep.h"
#include "kfc_model/KxmComponent.h"
#include "kfc_model/KxmComponentScope.h"
#include "kfc_model/KxmGlobalFuncs.h"
#include "kfc_model/KxmModel.h"
#include "kfc_model/KxmModelSession.h"
#include "kfc_model/KxmOccInst.h"
#include "kfc_model/KxmOccTree.h"
#include "kfc_model/KxmOccurrence.h"
#include "kfc_model/KxmPropertyKey.h"
#include "kfc_model/KxmTestObjects.h"
#include "kfc_utility/KxuRaisedCondition.h"

namespace KxmOccTreeVisitor_test {

using kfc::KxmOccInst;
using kfc::KxmOccTree;
using kfc::KxmOccurrence;
using kfc::KxmSmartPtr;
using Mat16 = std::array<double, 16>;

constexpr Mat16 kIdentity = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

// Logs every callback under the names the test gave the objects; can refuse or
// throw at a named object, and keeps the inherited matrix seen at each instance.
class Recorder : public kfc::KxmOccTreeVisitor {
 public:
  explicit Recorder(const std::map<const void*, std::string>& mapNames) : m_mapNames(mapNames) {}

  bool OnOccurrenceFound(const KxmSmartPtr<KxmOccurrence>& pzOcc) override {
    const std::string strName = Name(pzOcc.GetPointer());
    m_vecLog.push_back("found " + strName);
    if (strName == m_strThrowAt) throw std::runtime_error("refused " + strName);
    return strName != m_strRefuseAt;
  }
  bool OnOccInstFound(const KxmSmartPtr<KxmOccInst>& pzInst) override {
    const std::string strName = Name(pzInst.GetPointer());
    m_vecLog.push_back("inst " + strName);
    Mat16 adMatrix{};
    GetInheritedMatrix(adMatrix.data());
    m_mapMatrix[strName] = adMatrix;
    return strName != m_strRefuseAt;
  }
  void OnOccurrenceFinished(const KxmSmartPtr<KxmOccurrence>& pzOcc) override {
    m_vecLog.push_back("finished " + Name(pzOcc.GetPointer()));
  }

  std::string Name(const void* p) const {
    const auto it = m_mapNames.find(p);
    return it == m_mapNames.end() ? "?" : it->second;
  }

  std::map<const void*, std::string> m_mapNames;
  std::vector<std::string> m_vecLog;
  std::map<std::string, Mat16> m_mapMatrix;
  std::string m_strRefuseAt;
  std::string m_strThrowAt;
};

class OccurrenceCollector : public kfc::KxmOccTreeOccurrenceVisitor {
 public:
  bool OnOccurrenceFound(const KxmSmartPtr<KxmOccurrence>& pzOcc) override {
    m_vecFound.push_back(pzOcc.GetPointer());
    return true;
  }
  std::vector<const void*> m_vecFound;
};

// A part tree P (root p0) used twice in an assembly tree A (root a0, instances
// i1 and i2 with child occurrences c1 and c2, both derived from p0); the model
// brings A in through its top instance t.
class OccTreeVisitor : public ::testing::Test {
 protected:
  void SetUp() override {
    const KxmSmartPtr<KxmOccTree> pzPart = NewTree();
    const KxmSmartPtr<KxmOccTree> pzAssy = NewTree();
    m_pzP0 = pzPart->GetRootOccurrence();
    m_pzA0 = pzAssy->GetRootOccurrence();
    m_pzI1 = m_pzA0->AddChildOccurrenceFromOccTree(pzPart);
    m_pzI2 = m_pzA0->AddChildOccurrenceFromOccTree(pzPart);
    TheModel()->AttachOccTree(pzAssy);
    m_pzTop = TheModel()->GetModelTopOccInstFor(pzAssy);
    ASSERT_FALSE(m_pzTop.IsNull());
    m_mapNames = {{m_pzTop.GetPointer(), "t"},
                  {m_pzA0.GetPointer(), "a0"},
                  {m_pzP0.GetPointer(), "p0"},
                  {m_pzI1.GetPointer(), "i1"},
                  {m_pzI2.GetPointer(), "i2"},
                  {m_pzI1->GetChildOccurrence().GetPointer(), "c1"},
                  {m_pzI2->GetChildOccurrence().GetPointer(), "c2"}};
  }
  KxmSmartPtr<kfc::KxmModel> TheModel() const { return m_zSession.m_pzSession->GetModel(); }
  KxmSmartPtr<KxmOccTree> NewTree() const {
    const KxmSmartPtr<kfc::KxmComponentScope> pzScope = TheModel()->CreateComponent(1)->GetComponentScope();
    const KxmSmartPtr<kfc::KxmCompRep> pzRep = kfc::KfxCreateObject<kfc::KxmCompRep>(m_zSession.Family());
    pzScope->AddRepresentation(pzRep);
    return pzScope->CreateOccTree(pzRep);
  }

  kxm_test::SessionFixture m_zSession;
  KxmSmartPtr<KxmOccurrence> m_pzP0, m_pzA0;
  KxmSmartPtr<KxmOccInst> m_pzI1, m_pzI2, m_pzTop;
  std::map<const void*, std::string> m_mapNames;
};

TEST_F(OccTreeVisitor, WalksDepthFirstWithBaseOccurrencesFirstAndEachOccurrenceOnce) {
  Recorder zVisitor(m_mapNames);
  EXPECT_TRUE(zVisitor.Visit(m_zSession.m_pzSession));
  // c1 and c2 list no children of their own; p0, reached again as c2's base, is skipped.
  const std::vector<std::string> vecExpected = {"inst t",      "found a0", "inst i1",     "found c1",
                                                "found p0",    "finished p0", "finished c1", "inst i2",
                                                "found c2",    "finished c2", "finished a0"};
  EXPECT_EQ(zVisitor.m_vecLog, vecExpected);

  // A second walk with the same visitor meets no occurrence again.
  zVisitor.m_vecLog.clear();
  EXPECT_TRUE(zVisitor.Visit(m_zSession.m_pzSession));
  EXPECT_EQ(zVisitor.m_vecLog, std::vector<std::string>{"inst t"});

  OccurrenceCollector zCollector;
  EXPECT_TRUE(zCollector.Visit(m_zSession.m_pzSession));
  EXPECT_EQ(zCollector.m_vecFound.size(), 4u);
}

TEST_F(OccTreeVisitor, InstancesSeeTheTransformsOfTheirPathAndAMissingOneIsTheIdentity) {
  const Mat16 adShift = {1, 0, 0, 5, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
  m_pzI2->SetTransformationProperty(kfc::KxmPropertyKey("$Xform"), adShift.data());
  Recorder zVisitor(m_mapNames);
  Mat16 adFresh{};
  EXPECT_EQ(zVisitor.GetInheritedMatrix(adFresh.data()), 0);
  EXPECT_EQ(adFresh, kIdentity);

  ASSERT_TRUE(zVisitor.Visit(m_zSession.m_pzSession));
  EXPECT_EQ(zVisitor.m_mapMatrix["t"], kIdentity) << "the root instance's own transform is not pushed";
  EXPECT_EQ(zVisitor.m_mapMatrix["i1"], kIdentity);
  EXPECT_EQ(zVisitor.m_mapMatrix["i2"], adShift);
  Mat16 adAfter{};
  zVisitor.GetInheritedMatrix(adAfter.data());
  EXPECT_EQ(adAfter, kIdentity) << "every push was popped";
  EXPECT_EQ(kxu_test::RaisedCondition([&] { zVisitor.GetInheritedMatrix(nullptr); }), "adTransform != NULL");
}

// Every occurrence accepted on the way down is finished on the way out, whether
// the walk was refused further down or a callback threw.
TEST_F(OccTreeVisitor, StopsAndExceptionsStillFinishEveryAcceptedOccurrence) {
  struct Case {
    const char* pcWhat;
    const char* pcRefuse;
    const char* pcThrow;
    std::vector<std::string> vecLog;
  };
  const Case aCases[] = {
      {"root instance refused", "t", "", {"inst t"}},
      {"instance refused", "i2", "",
       {"inst t", "found a0", "inst i1", "found c1", "found p0", "finished p0", "finished c1", "inst i2",
        "finished a0"}},
      {"occurrence refused is not finished", "c1", "", {"inst t", "found a0", "inst i1", "found c1", "finished a0"}},
      {"base occurrence throws", "", "p0",
       {"inst t", "found a0", "inst i1", "found c1", "found p0", "finished c1", "finished a0"}},
  };
  for (const Case& zCase : aCases) {
    SCOPED_TRACE(zCase.pcWhat);
    Recorder zVisitor(m_mapNames);
    zVisitor.m_strRefuseAt = zCase.pcRefuse;
    zVisitor.m_strThrowAt = zCase.pcThrow;
    if (*zCase.pcThrow != '\0') {
      EXPECT_THROW(zVisitor.Visit(m_zSession.m_pzSession), kfc::KxuRuntimeError);
    } else {
      EXPECT_FALSE(zVisitor.Visit(m_zSession.m_pzSession));
    }
    EXPECT_EQ(zVisitor.m_vecLog, zCase.vecLog);
  }
}

TEST_F(OccTreeVisitor, SkippedChildrenAndAnEmptyModel) {
  // Refusing children only skips them: the walk goes on and succeeds.
  class NoChildren : public Recorder {
   public:
    using Recorder::Recorder;
    bool IsToVisitChildren(const KxmSmartPtr<KxmOccurrence>&) override { return false; }
  } zVisitor(m_mapNames);
  EXPECT_TRUE(zVisitor.VisitOccurrence(m_pzA0));
  EXPECT_EQ(zVisitor.m_vecLog, (std::vector<std::string>{"found a0", "finished a0"}));
  EXPECT_EQ(kxu_test::RaisedCondition([&] { zVisitor.VisitOccurrence(nullptr); }), "! pzOcc.IsNull()");

  kxm_test::SessionFixture zEmpty;
  Recorder zNothing(m_mapNames);
  EXPECT_TRUE(zNothing.Visit(zEmpty.m_pzSession));
  EXPECT_TRUE(zNothing.m_vecLog.empty());
}

}  // namespace KxmOccTreeVisitor_test
