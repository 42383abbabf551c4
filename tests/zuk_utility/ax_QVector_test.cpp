// The growable vector: growth, element moves, set operations, hand-over of the
// storage, the typed forms, and the reports of refused calls.
#include "zuk_utility/ax_QVector.h"

#include <gtest/gtest.h>
#include <malloc.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "support/ErTestSupport.h"
#include "zuk_utility/ax_ErrorUtil.h"
#include "zuk_utility/ax_TypedVector.h"
#include "zuk_utility/ax_calloc.h"
#include "zuk_utility/ax_free.h"

namespace ax_QVector_test {

// Records reports on a fresh error stack for the length of a test.
class ScopedReports {
 public:
  ScopedReports() : m_iSaved(ax_ErrorUtil_h::bErLogOn.exchange(1)) {}
  ~ScopedReports() { ax_ErrorUtil_h::bErLogOn.store(m_iSaved); }
  std::vector<std::string> Take() { return test::PopAllMessages(); }

 private:
  test::ScopedEnvVar m_zOutFile{"ER_OUTFILE", std::nullopt};
  test::ScopedErrorRecord m_zRecord;
  int m_iSaved;
};

// An integer vector owned by the test.
class IntVector {
 public:
  explicit IntVector(std::vector<int32_t> values = {}) {
    EXPECT_EQ(ax_IVectorNew(&m_p), 0);
    for (int32_t v : values) EXPECT_EQ(ax_IVectorPushBack(m_p, v), 0);
  }
  ~IntVector() {
    if (m_p != nullptr) m_p->bProtect = 0;
    ax_QVectorDelete(&m_p);
  }
  IntVector(const IntVector&) = delete;
  IntVector& operator=(const IntVector&) = delete;
  QVector* get() const { return m_p; }
  std::vector<int32_t> Values() const {
    std::vector<int32_t> out;
    for (int32_t i = 0; i < ax_QVectorSizeOrZero(m_p); ++i)
      out.push_back(*static_cast<int32_t*>(ax_QVectorItem(m_p, i)));
    return out;
  }

 private:
  QVector* m_p = nullptr;
};

using Ints = std::vector<int32_t>;

TEST(ax_QVector, NewDeleteAndProtect) {
  QVector* p = nullptr;
  ASSERT_EQ(ax_QVectorNew(&p, 12), 0);
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->pStorage, nullptr);
  EXPECT_EQ(p->nElementSize, 12u);
  EXPECT_EQ(p->nCapacity, 0u);
  EXPECT_EQ(ax_QVectorProtect(p), 0);
  QVector* const pKept = p;
  EXPECT_EQ(ax_QVectorDelete(&p), 0);
  EXPECT_EQ(p, pKept) << "a protected vector survives Delete";
  EXPECT_EQ(ax_QVectorUnprotect(p), 0);
  EXPECT_EQ(ax_QVectorDelete(&p), 0);
  EXPECT_EQ(p, nullptr);
  EXPECT_EQ(ax_QVectorDelete(&p), 0) << "a null vector is nothing to delete";
}

TEST(ax_QVector, GrowsFrom128ByDoublingAndKeepsOrder) {
  IntVector v;
  for (int32_t i = 0; i < 129; ++i) {
    ASSERT_EQ(ax_IVectorPushBack(v.get(), i), 0);
    if (i == 0) EXPECT_EQ(v.get()->nCapacity, 128u);
  }
  EXPECT_EQ(v.get()->nCapacity, 256u);
  const Ints values = v.Values();
  for (int32_t i = 0; i < 129; ++i) ASSERT_EQ(values[i], i);
}

TEST(ax_QVector, ReserveSetsTheFirstBlockAndReallocatesHeldStorage) {
  struct Case {
    const char* what;
    int32_t lPushFirst;
    int32_t lReserve;
    uint64_t nCapacity;
  };
  const Case cases[] = {
      {"before the first push, above 128", 0, 1000, 1000},
      {"before the first push, below 128", 0, 10, 128},
      {"with storage: grows it now", 5, 1000, 1000},
      {"with storage, below the capacity", 5, 100, 128},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    IntVector v;
    for (int32_t i = 0; i < c.lPushFirst; ++i) ASSERT_EQ(ax_IVectorPushBack(v.get(), i), 0);
    ASSERT_EQ(ax_QVectorReserve(v.get(), c.lReserve), 0);
    ASSERT_EQ(ax_IVectorPushBack(v.get(), c.lPushFirst), 0);
    EXPECT_EQ(v.get()->nCapacity, c.nCapacity);
    EXPECT_GE(malloc_usable_size(v.get()->pStorage), c.nCapacity * sizeof(int32_t))
        << "the storage is as large as the capacity claims";
    // Filling past the reserved capacity writes every slot the capacity claims:
    // without storage behind it, a sanitizer build sees the overrun.
    for (int32_t i = c.lPushFirst + 1; i < 1000; ++i) ASSERT_EQ(ax_IVectorPushBack(v.get(), i), 0);
    const Ints values = v.Values();
    ASSERT_EQ(values.size(), 1000u);
    for (int32_t i = 0; i < 1000; ++i) ASSERT_EQ(values[i], i);
  }
}

TEST(ax_QVector, InsertAndEraseAtRefuseIndicesOutsideTheVector) {
  IntVector v({1, 2, 3});
  EXPECT_EQ(ax_IVectorInsertAt(v.get(), 3, 4), 0);
  EXPECT_EQ(v.Values(), (Ints{1, 2, 3, 4})) << "index = count appends";
  EXPECT_EQ(ax_IVectorInsertAt(v.get(), 0, 0), 0);
  EXPECT_EQ(v.Values(), (Ints{0, 1, 2, 3, 4}));
  ScopedReports reports;
  for (int32_t lIndex : {-1, 6, INT32_MAX}) {
    SCOPED_TRACE(lIndex);
    EXPECT_EQ(ax_IVectorInsertAt(v.get(), lIndex, 9), 30);
    EXPECT_EQ(ax_QVectorEraseAt(v.get(), lIndex), 30);
  }
  EXPECT_EQ(ax_QVectorEraseAt(v.get(), 5), 30) << "the count itself is past the end";
  EXPECT_EQ(v.Values(), (Ints{0, 1, 2, 3, 4})) << "refusals leave the vector as it was";
  EXPECT_TRUE(test::HasLine(reports.Take(), "ax_QVectorEraseAt|30|over bound"));
  EXPECT_EQ(ax_QVectorEraseAt(v.get(), 0), 0);
  EXPECT_EQ(v.Values(), (Ints{1, 2, 3, 4}));
}

TEST(ax_QVector, ElementsTakenFromTheVectorItselfSurviveGrowthAndShifts) {
  IntVector v;
  for (int32_t i = 0; i < 128; ++i) ASSERT_EQ(ax_IVectorPushBack(v.get(), i + 100), 0);
  // The vector is full: this push moves the storage while reading from it.
  ASSERT_EQ(ax_QVectorPushBack(v.get(), ax_QVectorItem(v.get(), 5)), 0);
  EXPECT_EQ(v.Values().back(), 105);
  // Insert at 0 an element that the shift moves up by one slot.
  ASSERT_EQ(ax_QVectorInsertAt(v.get(), 0, ax_QVectorItem(v.get(), 2)), 0);
  EXPECT_EQ(v.Values()[0], 102);
  EXPECT_EQ(v.Values()[3], 102);
  // Merging a vector into itself doubles it once.
  IntVector w({1, 2});
  ASSERT_EQ(ax_QVectorMerge(w.get(), w.get()), 0);
  EXPECT_EQ(w.Values(), (Ints{1, 2, 1, 2}));
  ASSERT_EQ(ax_QVectorCopy(w.get(), w.get()), 0);
  EXPECT_EQ(w.Values(), (Ints{1, 2, 1, 2})) << "a copy onto itself keeps it";
}

TEST(ax_QVector, SearchesAndSetOperations) {
  struct Case {
    const char* what;
    Ints a;
    Ints b;
    std::function<int(QVector*, QVector*)> op;
    Ints expected;
  };
  const Case cases[] = {
      {"AND keeps members of the other, with repeats", {1, 2, 3, 2}, {2},
       [](QVector* a, QVector* b) { return ax_QVectorAND(a, b, nullptr); }, {2, 2}},
      {"Subtract removes the first equal element per element", {1, 2, 3, 2}, {2},
       [](QVector* a, QVector* b) { return ax_QVectorSubtract(a, b, nullptr); }, {1, 3, 2}},
      {"MergeNoOverlap drops repeats inside the source", {}, {1, 1, 2},
       [](QVector* a, QVector* b) { return ax_QVectorMergeNoOverlap(a, b, nullptr); }, {1, 2}},
      {"Merge appends all", {5}, {1, 1},
       [](QVector* a, QVector* b) { return ax_QVectorMerge(a, b); }, {5, 1, 1}},
      {"Copy replaces", {5, 6}, {7},
       [](QVector* a, QVector* b) { return ax_QVectorCopy(a, b); }, {7}},
      {"Erase removes only the first of equal elements", {1, 2, 3, 2}, {},
       [](QVector* a, QVector*) { return ax_IVectorErase(a, 2, nullptr); }, {1, 3, 2}},
      {"Erase of an absent element changes nothing", {1, 2}, {},
       [](QVector* a, QVector*) { return ax_IVectorErase(a, 9, nullptr); }, {1, 2}},
      {"PushBackArrayNoOverlap compares with earlier array elements", {1}, {},
       [](QVector* a, QVector*) {
         const int32_t al[] = {1, 2, 2, 3};
         return ax_IVectorPushBackArrayNoOverlap(a, 4, al, nullptr);
       },
       {1, 2, 3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    IntVector a(c.a);
    IntVector b(c.b);
    EXPECT_EQ(c.op(a.get(), b.get()), 0);
    EXPECT_EQ(a.Values(), c.expected);
  }

  IntVector v({4, 7, 7});
  int32_t* piFound = reinterpret_cast<int32_t*>(&v);
  EXPECT_EQ(ax_IVectorFind(v.get(), 9, nullptr, &piFound), 0);
  EXPECT_EQ(piFound, nullptr);
  int32_t lIndex = 5;
  const int32_t lSeven = 7;
  EXPECT_EQ(ax_IVectorFindIdx(v.get(), &lSeven, nullptr, &lIndex), 0);
  EXPECT_EQ(lIndex, 1);
  const int32_t lNine = 9;
  EXPECT_EQ(ax_IVectorFindIdx(v.get(), &lNine, nullptr, &lIndex), 0);
  EXPECT_EQ(lIndex, -1);

  IntVector a({1, 1, 2});
  IntVector b({1, 2, 2});
  IntVector c({1, 2});
  int32_t bEqual = -1;
  EXPECT_EQ(ax_QVectorEqual(a.get(), b.get(), nullptr, &bEqual), 0);
  EXPECT_EQ(bEqual, 1) << "multiplicities are not compared";
  EXPECT_EQ(ax_QVectorEqual(a.get(), c.get(), nullptr, &bEqual), 0);
  EXPECT_EQ(bEqual, 0);
}

TEST(ax_QVector, ReverseRanges) {
  struct Case {
    int32_t lStart;
    int32_t lNum;
    int status;
    Ints expected;
  };
  const Case cases[] = {
      {1, -1, 0, {1, 4, 3, 2}}, {0, 4, 0, {4, 3, 2, 1}}, {0, 3, 0, {3, 2, 1, 4}},
      {4, -1, 0, {1, 2, 3, 4}}, {0, 5, 30, {1, 2, 3, 4}}, {5, 0, 20, {1, 2, 3, 4}},
      {-1, 1, 20, {1, 2, 3, 4}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.lStart) + "," + std::to_string(c.lNum));
    IntVector v({1, 2, 3, 4});
    EXPECT_EQ(ax_QVectorReverse(v.get(), c.lStart, c.lNum), c.status);
    EXPECT_EQ(v.Values(), c.expected);
  }
}

TEST(ax_QVector, SortsBasicTypesOrWithAComparison) {
  IntVector v({3, -1, 2});
  EXPECT_EQ(ax_QVectorSort(v.get(), nullptr), 0);
  EXPECT_EQ(v.Values(), (Ints{-1, 2, 3}));
  EXPECT_EQ(ax_QVectorSort(v.get(), [](const void* a, const void* b) {
              return *static_cast<const int32_t*>(b) - *static_cast<const int32_t*>(a);
            }), 0);
  EXPECT_EQ(v.Values(), (Ints{3, 2, -1}));

  QVector* pd = nullptr;
  ASSERT_EQ(ax_DVectorNew(&pd), 0);
  for (double d : {2.5, -1.0, 0.25}) ASSERT_EQ(ax_DVectorPushBack(pd, d), 0);
  EXPECT_EQ(ax_QVectorSort(pd, nullptr), 0);
  EXPECT_EQ(*static_cast<double*>(ax_QVectorItem(pd, 0)), -1.0);
  EXPECT_EQ(*static_cast<double*>(ax_QVectorItem(pd, 2)), 2.5);
  ax_QVectorDelete(&pd);
}

// The default real order is total with every NaN last. It used to call both
// (1, NaN) and (NaN, 1) "greater", which is no order at all, so the sort could
// leave finite values out of order around a NaN.
TEST(ax_QVector, DefaultRealOrderPutsNotANumberLast) {
  QVector* pd = nullptr;
  ASSERT_EQ(ax_DVectorNew(&pd), 0);
  const double dNan = std::nan("");
  const double adIn[] = {3.0, dNan, -1.0, 2.5, dNan, 0.5, -7.0, dNan, 2.5, 1.0};
  for (double d : adIn) ASSERT_EQ(ax_DVectorPushBack(pd, d), 0);
  EXPECT_EQ(ax_QVectorSort(pd, nullptr), 0);
  const double adFinite[] = {-7.0, -1.0, 0.5, 1.0, 2.5, 2.5, 3.0};
  for (int i = 0; i < 7; ++i) EXPECT_EQ(*static_cast<double*>(ax_QVectorItem(pd, i)), adFinite[i]) << i;
  for (int i = 7; i < 10; ++i) EXPECT_TRUE(std::isnan(*static_cast<double*>(ax_QVectorItem(pd, i)))) << i;
  ax_QVectorDelete(&pd);
}

TEST(ax_QVector, SortRejectsElementsOfNoBasicType) {

  QVector* ps = nullptr;
  ASSERT_EQ(ax_QVectorNew(&ps, 2), 0);
  const int16_t s = 7;
  ASSERT_EQ(ax_QVectorPushBack(ps, &s), 0);
  EXPECT_EQ(ax_QVectorSort(ps, nullptr), 0) << "one element needs no order";
  ASSERT_EQ(ax_QVectorPushBack(ps, &s), 0);
  {
    ScopedReports reports;
    EXPECT_EQ(ax_QVectorSort(ps, nullptr), 20);
    EXPECT_TRUE(test::HasLine(reports.Take(), "ax_QVectorSort|20|Uusupported basic type"));
  }
  ax_QVectorDelete(&ps);
}

TEST(ax_QVector, DoForAllReportsFailuresAndStopsOnlyWhenAsked) {
  IntVector v({0, 1, 2, 3});
  auto fpFailOdd = [](int32_t, void* pElement, void* pUser) {
    static_cast<Ints*>(pUser)->push_back(*static_cast<int32_t*>(pElement));
    return *static_cast<int32_t*>(pElement) % 2 == 1 ? 7 : 0;
  };
  Ints seen;
  EXPECT_EQ(ax_QVectorDoForAll(v.get(), fpFailOdd, 0, &seen), 0);
  EXPECT_EQ(seen, (Ints{0, 1, 2, 3}));
  seen.clear();
  {
    ScopedReports reports;
    EXPECT_EQ(ax_QVectorDoForAll(v.get(), fpFailOdd, 1, &seen), 7);
    EXPECT_TRUE(test::HasLine(reports.Take(), "ax_QVectorDoForAll|7|fpCallBack"));
  }
  EXPECT_EQ(seen, (Ints{0, 1}));
  EXPECT_EQ(ax_QVectorDoForAll(v.get(), nullptr, 0, nullptr), 10);
  IntVector empty;
  EXPECT_EQ(ax_QVectorDoForAll(empty.get(), nullptr, 0, nullptr), 0);
}

TEST(ax_QVector, UnwrapAndBufferHandOverTheStorage) {
  IntVector v({5, 6});
  int32_t lCount = -1;
  int32_t* plArray = nullptr;
  ASSERT_EQ(ax_IVectorUnwrap(v.get(), &lCount, &plArray), 0);
  ASSERT_EQ(lCount, 2);
  ASSERT_NE(plArray, nullptr);
  EXPECT_EQ(plArray[1], 6);
  ax_free(&plArray);
  EXPECT_EQ(v.get()->pStorage, nullptr);
  EXPECT_EQ(ax_QVectorSizeOrZero(v.get()), 0) << "a record without storage holds nothing";
  int32_t* plAt = nullptr;
  EXPECT_EQ(ax_IVectorAt(v.get(), 0, &plAt), 20);

  IntVector empty;
  plArray = reinterpret_cast<int32_t*>(&lCount);
  ASSERT_EQ(ax_IVectorUnwrap(empty.get(), &lCount, &plArray), 0);
  EXPECT_EQ(lCount, 0);
  EXPECT_EQ(plArray, nullptr);
  EXPECT_EQ(ax_IVectorBuffer(empty.get(), &plArray), 10);

  IntVector w({8});
  ASSERT_EQ(ax_IVectorBuffer(w.get(), &plArray), 0);
  EXPECT_EQ(plArray[0], 8);
  ax_free(&plArray);

  // A wrapped block becomes the storage and grows like any other.
  int32_t* plBlock = nullptr;
  ASSERT_EQ(ax_calloc(2, sizeof(int32_t), &plBlock), 0);
  plBlock[0] = 1;
  plBlock[1] = 2;
  QVector* pRecord = nullptr;
  ASSERT_EQ(ax_calloc(1, sizeof(QVector), &pRecord), 0);
  ASSERT_EQ(ax_IVectorWrap(pRecord, 2, plBlock), 0);
  ASSERT_EQ(ax_IVectorPushBack(pRecord, 3), 0);
  EXPECT_EQ(pRecord->nCapacity, 4u);
  EXPECT_EQ(*static_cast<int32_t*>(ax_QVectorItem(pRecord, 2)), 3);
  EXPECT_EQ(ax_IVectorWrap(pRecord, -1, nullptr), 20) << "a negative count is refused";
  EXPECT_EQ(ax_QVectorDelete(&pRecord), 0);
}

TEST(ax_QVector, RefusedCallsReportTheirCodes) {
  struct Case {
    const char* what;
    std::function<int()> call;
    int status;
    const char* line;
  };
  IntVector v({1});
  QVector* pv = v.get();
  void* p = nullptr;
  int32_t n = 0;
  const int32_t e = 0;
  const Case cases[] = {
      {"New without address", [] { return ax_QVectorNew(nullptr, 4); }, 10, "ax_QVectorNew|10|NULL"},
      {"PushBack null vector", [&] { return ax_QVectorPushBack(nullptr, &e); }, 10, "ax_QVectorPushBack|10|NULL"},
      {"PushBack null element", [&] { return ax_QVectorPushBack(pv, nullptr); }, 20, "ax_QVectorPushBack|20|NULL"},
      {"typed PushBack null vector", [&] { return ax_IVectorPushBack(nullptr, 1); }, 20, "ax_QVectorPushBack|20|NULL"},
      {"PushBackArray null array", [&] { return ax_QVectorPushBackArray(pv, 2, nullptr); }, 10,
       "ax_QVectorPushBackArray|10|ax_QVectorPushBack"},
      {"At past the end", [&] { return ax_QVectorAt(pv, 1, &p); }, 20, "ax_QVectorAt|20|over bound"},
      {"Get past the end", [&] { return ax_QVectorGet(pv, -1, &n); }, 30, "ax_QVectorGet|30|out of bound"},
      {"Replace past the end", [&] { return ax_IVectorReplace(pv, 1, 5); }, 30,
       "ax_QVectorReplace|30|ax_QVectorReplace"},
      {"Back of an empty vector", [&] {
         ax_QVectorClear(pv);
         const int rc = ax_QVectorBack(pv, &p);
         ax_IVectorPushBack(pv, 1);
         return rc;
       }, 40, "ax_QVectorBack|40|vector empty"},
      {"Size without count address", [&] { return ax_QVectorSize(pv, nullptr); }, 20, "ax_QVectorSize|20|NULL"},
      {"Find without result address", [&] { return ax_QVectorFind(pv, &e, nullptr, nullptr); }, 5,
       "ax_QVectorFind|5|NULL"},
      {"FindIdx null element", [&] { return ax_QVectorFindIdx(pv, nullptr, nullptr, &n); }, 31,
       "ax_QVectorFindIdx|31|NULL"},
      {"Subtract of another element size", [&] {
         QVector* pd = nullptr;
         ax_DVectorNew(&pd);
         const int rc = ax_QVectorSubtract(pv, pd, nullptr);
         ax_QVectorDelete(&pd);
         return rc;
       }, 10, "ax_QVectorSubtract|10|ax_QVectorSubtract"},
      {"Copy into nothing", [&] { return ax_QVectorCopy(nullptr, pv); }, 10, "ax_QVectorCopy|10|ax_QVectorClear"},
      {"AND against nothing", [&] { return ax_QVectorAND(pv, nullptr, nullptr); }, 20, "ax_QVectorAND|20|ax_QVectorFind"},
      {"Unwrap without count address", [&] { return ax_QVectorUnwrap(pv, nullptr, &p); }, 1,
       "ax_QVectorUnwrap|1|NULL pointer"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScopedReports reports;
    EXPECT_EQ(c.call(), c.status);
    EXPECT_TRUE(test::HasLine(reports.Take(), c.line));
  }
  EXPECT_EQ(v.Values(), (Ints{1})) << "refusals leave the vector as it was";
  n = -1;
  EXPECT_EQ(ax_QVectorSize(nullptr, &n), 0);
  EXPECT_EQ(n, 0) << "a null vector counts as empty";
}

TEST(ax_QVector, TypedLookups) {
  QVector* pd = nullptr;
  ASSERT_EQ(ax_DVectorNew(&pd), 0);
  for (double d : {1.5, std::nan(""), -0.0}) ASSERT_EQ(ax_DVectorPushBack(pd, d), 0);
  EXPECT_EQ(ax_DVectorLookup(pd, 1.5), static_cast<double*>(ax_QVectorItem(pd, 0)));
  EXPECT_EQ(ax_DVectorLookup(pd, std::nan("")), nullptr) << "a NaN never matches";
  EXPECT_EQ(ax_DVectorLookup(pd, 0.0), static_cast<double*>(ax_QVectorItem(pd, 2)));
  const double dZero = 0.0;
  EXPECT_EQ(ax_QVectorLookup(pd, &dZero), nullptr) << "the generic form compares bytes";
  ax_QVectorDelete(&pd);

  int a = 0;
  int b = 0;
  QVector* pp = nullptr;
  ASSERT_EQ(ax_PVectorNew(&pp), 0);
  ASSERT_EQ(ax_PVectorPushBackNoOverlap(pp, &a, nullptr), 0);
  ASSERT_EQ(ax_PVectorPushBackNoOverlap(pp, &a, nullptr), 0);
  ASSERT_EQ(ax_PVectorPushBack(pp, &b), 0);
  EXPECT_EQ(ax_QVectorSizeOrZero(pp), 2);
  void** ppFound = nullptr;
  ASSERT_EQ(ax_PVectorFind(pp, &b, nullptr, &ppFound), 0);
  ASSERT_NE(ppFound, nullptr);
  EXPECT_EQ(*ppFound, &b);
  EXPECT_EQ(ax_PVectorLookup(pp, nullptr), nullptr);
  ax_QVectorDelete(&pp);
  EXPECT_EQ(ax_QVectorSizeOrZero(nullptr), 0);
}

}  // namespace ax_QVector_test
