// Model-wide forms of per-body steps, run on a world of one loaded B-rep body
// with entries that record what they were given.
#include "zuk_env/ax_ModelWideSteps.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/BrepWorld.h"
#include "support/ErTestSupport.h"
#include "zuk_access/ax_DoForAll.h"

namespace ax_ModelWideSteps_test {

struct Call {
  std::string entry;
  void* element;
  std::vector<double> data;
};
std::vector<Call> g_calls;
AxHoleSelectors g_selectors{};

int RecordEdge(void* p) {
  g_calls.push_back({"edge", p, {}});
  return 0;
}
int RecordTSur(void* p) {
  g_calls.push_back({"tsur", p, {}});
  return 0;
}
int RecordBody(void* p) {
  g_calls.push_back({"body", p, {}});
  return 0;
}
int FailBody(void* p) {
  g_calls.push_back({"body", p, {}});
  return 5;
}
int RecordCheck(void* p, void* pData) {
  const auto* d = static_cast<const AxCheckSurfaceTypeData*>(pData);
  g_calls.push_back({"check", p, {d->dTol, double(d->iMode), double(d->iKinds)}});
  return 0;
}
int RecordConnect(void* p, int a, int b, int c) {
  g_calls.push_back({"connect", p, {double(a), double(b), double(c)}});
  return 0;
}
int RecordHole(void* p, int iFlag) {
  g_calls.push_back({"hole", p, {double(iFlag), double(reinterpret_cast<intptr_t>(g_selectors.pFirst))}});
  return 0;
}
void GetSelectors(AxHoleSelectors* p) { *p = g_selectors; }
void SetSelectors(const AxHoleSelectors* p) { g_selectors = *p; }

// The entries are process-wide: each test starts with none and leaves none.
struct ModelWide : ::testing::Test {
  ModelWide() {
    ax_GetPerBodySteps() = {};
    g_calls.clear();
  }
  // The walks leave the world's body current; it must not outlive the world.
  ~ModelWide() override {
    ax_GetPerBodySteps() = {};
    ax_ClearCurrentBody();
  }
  test::ScopedErrorRecord errors;
  test::BrepWorld world;
  const test::BrepWorld::Square square = world.MakeSquare({{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}});
  AxPerBodySteps& steps = ax_GetPerBodySteps();
};

TEST_F(ModelWide, AFormWithoutItsEntryFailsAndRunsNothing) {
  EXPECT_EQ(ax_ConnectTangentCrvAll(), kAxModelWideStepMissing);
  EXPECT_EQ(ap_CheckSurfaceTypeAllDefault(), kAxModelWideStepMissing);
  EXPECT_EQ(ax_ExplodeVolumeAll(), kAxModelWideStepMissing);
  steps.pfRemoveHoleInBody = &RecordHole;
  EXPECT_EQ(sp_RemoveHoleAllWithHoleAttr(), kAxModelWideStepMissing) << "no selector entries";
  EXPECT_TRUE(g_calls.empty());
}

TEST_F(ModelWide, StepsGetTheirPackedArgumentsOnEveryElementOfTheirList) {
  world.IndexSquare(square);  // the checked walks find each element again by id
  steps.pfCheckSurfaceType = &RecordCheck;
  steps.pfConnectTangentCrvInBody2 = &RecordConnect;
  steps.pfValidateDegenEdge = &RecordEdge;
  EXPECT_EQ(ap_CheckSurfaceTypeAllDefault(), 0);
  EXPECT_EQ(ax_ConnectTangentCrvAllKeepFree(), 0);
  EXPECT_EQ(ax_FixIllegalDegenCrvAll(0), 0);
  EXPECT_EQ(ax_FixIllegalDegenCrvAll(3), 0);
  EXPECT_EQ(ax_FixIllegalDegenCrvAll(2), kAxModelWideStepMissing) << "mode 2 has its own entry";
  EXPECT_EQ(ax_FixIllegalDegenCrvAll(1), 0);
  ASSERT_EQ(g_calls.size(), 6U);
  EXPECT_EQ(g_calls[0].entry, "check");
  EXPECT_EQ(g_calls[0].element, test::BrepWorld::Handle(square.pzTSur));
  EXPECT_EQ(g_calls[0].data, (std::vector<double>{-1, 0, 127}));
  EXPECT_EQ(g_calls[1].entry, "connect");
  EXPECT_EQ(g_calls[1].element, world.pzBody);
  EXPECT_EQ(g_calls[1].data, (std::vector<double>{1, 0, 1}));
  for (size_t i = 2; i < 6; ++i) EXPECT_EQ(g_calls[i].entry, "edge") << "the four edges of the square";
}

TEST_F(ModelWide, HoleRemovalPutsItsSelectorsInPlaceOnlyForEachBodysCall) {
  int first = 0, second = 0, previous = 0;
  steps.pfRemoveHoleInBody = &RecordHole;
  steps.pfGetHoleSelectors = &GetSelectors;
  steps.pfSetHoleSelectors = &SetSelectors;
  steps.azHoleAttrSelectors[0] = {&first, nullptr};
  steps.azHoleAttrSelectors[1] = {&second, nullptr};
  g_selectors = {&previous, nullptr};
  EXPECT_EQ(sp_RemoveHoleAllWithHoleAttr(), 0);
  EXPECT_EQ(sp_RemoveHoleAllWithHoleAttr2(), 0);
  EXPECT_EQ(sp_RemoveHoleAllDefault(), 0);
  ASSERT_EQ(g_calls.size(), 3U);
  EXPECT_EQ(g_calls[0].data[1], double(reinterpret_cast<intptr_t>(&first)));
  EXPECT_EQ(g_calls[1].data[1], double(reinterpret_cast<intptr_t>(&second)));
  EXPECT_EQ(g_calls[2].data[1], double(reinterpret_cast<intptr_t>(&previous)));
  EXPECT_EQ(g_selectors.pFirst, &previous) << "put back after each call";
}

TEST_F(ModelWide, ExplodeVolumeRunsEveryBodyAndAStepFailureIsAbsorbed) {
  steps.pfExplodeVolumeInBody = &RecordBody;
  EXPECT_EQ(ax_ExplodeVolumeAll(), 0);
  steps.pfExplodeVolumeInBody = &FailBody;
  EXPECT_EQ(ax_ExplodeVolumeAll(), 0) << "mode 0 absorbs a step failure";
  EXPECT_EQ(g_calls.size(), 2U);
}

}  // namespace ax_ModelWideSteps_test
