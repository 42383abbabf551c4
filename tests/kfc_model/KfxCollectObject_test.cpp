// Object collection: depth-first order with each object once, cycles, skipped
// objects that cut the walk, filtered objects that do not, and classes the
// family does not know.
#include "kfc_model/KfxCollectObject.h"

#include <gtest/gtest.h>

#include <vector>

#include "kfc_model/KxmArchiveTestObjects.h"
#include "kfc_utility/KxuLogCapture.h"

namespace KfxCollectObject_test {

using kfc::KxmObject;
using kfc::KxmSmartPtr;
using kxm_test::ArchivedItem;
using Objects = std::vector<KxmSmartPtr<KxmObject>>;

// top -> {a, b}; a -> {c}; b -> {d, top}: a cycle back to the top object.
struct Graph {
  explicit Graph(const kxm_test::ArchiveSession& s)
      : top(s.Make<ArchivedItem>(0)), a(s.Make<ArchivedItem>(1)), b(s.Make<ArchivedItem>(2)),
        c(s.Make<ArchivedItem>(3)), d(s.Make<ArchivedItem>(4)) {
    top->m_vecChildren = {a, b};
    a->m_vecChildren = {c};
    b->m_vecChildren = {d, top};
  }
  // The cycle would keep every item alive.
  ~Graph() { b->m_vecChildren.clear(); }

  KxmSmartPtr<ArchivedItem> top, a, b, c, d;
};

std::vector<int32_t> Values(const Objects& vecObjects) {
  std::vector<int32_t> vecValues;
  for (const KxmSmartPtr<KxmObject>& p : vecObjects) vecValues.push_back(static_cast<ArchivedItem*>(p.GetPointer())->m_iValue);
  return vecValues;
}

// Leaves out the one object it names.
class RejectOne : public kfc::KxmCollectObjectFilter {
 public:
  explicit RejectOne(KxmObject* pRejected) : m_pRejected(pRejected) {}
  bool IsExcluded(KxmObject* pObject) override { return pObject == m_pRejected; }

 private:
  KxmObject* m_pRejected;
};

TEST(KfxCollectAllObjectInTopObject, WalksDepthFirstMeetingEachObjectOnce) {
  const kxm_test::ArchiveSession s;
  const Graph g(s);
  RejectOne zRejectA(g.a.GetPointer());
  struct Case {
    const char* what;
    Objects vecSkip;
    kfc::KxmCollectObjectFilter* pzFilter;
    std::vector<int32_t> expected;
  };
  const Case cases[] = {
      {"everything", {}, nullptr, {0, 1, 3, 2, 4}},
      {"a skipped: c, reached only through a, goes too", {g.a}, nullptr, {0, 2, 4}},
      {"a filtered: c is still reached", {}, &zRejectA, {0, 3, 2, 4}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    Objects vecOutput = {g.d};  // emptied first
    kfc::KfxCollectAllObjectInTopObject({g.top}, k.vecSkip, k.pzFilter, &vecOutput);
    EXPECT_EQ(Values(vecOutput), k.expected);
  }
  // A second top object already met adds nothing; one of its own adds its part.
  Objects vecOutput;
  kfc::KfxCollectAllObjectInTopObject({g.b, g.a}, {}, &vecOutput);
  EXPECT_EQ(Values(vecOutput), (std::vector<int32_t>{2, 4, 0, 1, 3}));
}

TEST(KfxCollectAllObjectInTopObject, WithoutTopObjectsLeavesTheOutputAlone) {
  const kxm_test::ArchiveSession s;
  const Graph g(s);
  Objects vecOutput = {g.a};
  kfc::KfxCollectAllObjectInTopObject({}, {}, &vecOutput);
  EXPECT_EQ(Values(vecOutput), std::vector<int32_t>{1});
  kxu_test::LogCapture zCapture;
  EXPECT_THROW(kfc::KfxCollectAllObjectInTopObject({g.top}, {}, nullptr), kfc::KxuRuntimeError);
}

TEST(KfxCollectAllObjectInTopObject, AClassTheFamilyLacksStopsTheWalkKeepingWhatWasFound) {
  const kxm_test::ArchiveSession s(false);  // no RareItem in the family
  const KxmSmartPtr<ArchivedItem> pTop(s.Make<ArchivedItem>(0));
  const KxmSmartPtr<ArchivedItem> pKnown(s.Make<ArchivedItem>(1));
  pTop->m_vecChildren = {pKnown, s.Make<kxm_test::RareItem>(2), s.Make<ArchivedItem>(3)};
  Objects vecOutput;
  kxu_test::LogCapture zCapture;
  EXPECT_THROW(kfc::KfxCollectAllObjectInTopObject({pTop}, {}, &vecOutput), kfc::KxuNotSupportedException);
  EXPECT_EQ(Values(vecOutput), (std::vector<int32_t>{0, 1}));
  bool bReported = false;
  for (const kxu_test::LogEntry& e : kxu_test::LogCapture::Take())
    // Names are cut to the 34 characters an error record holds.
    bReported = bReported || (e.name.rfind("KxmArchiveForCollect::WriteXmObj", 0) == 0 &&
                              e.comment.find("Not supported runtime-class") != std::string::npos);
  EXPECT_TRUE(bReported);
}

}  // namespace KfxCollectObject_test
