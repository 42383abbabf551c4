// Intrusive reference counting: deletion with the last reference, the count
// seen during destruction, and destructors that throw.
#include "kfc_utility/KxuRefCountPtr.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "kfc_utility/KxuException.h"
#include "kfc_utility/KxuLogCapture.h"

namespace KxuRefCountPtr_test {

using kxu_test::LogCapture;

constexpr const char* kTestSrc = "tests/kfc_utility/KxuRefCountPtr_test";

enum class Throw { nothing, kxu, standard };

class Counted : public kfc::KxuRefCountPointeeBase {
 public:
  static int live;
  static int64_t countSeenInDestructor;

  explicit Counted(Throw onDestroy = Throw::nothing) : m_onDestroy(onDestroy) { ++live; }
  ~Counted() noexcept(false) override {
    --live;
    countSeenInDestructor = GetRefCount();
    // A temporary counted pointer to an object dying by release must not delete
    // it again (an object never taken has count 0 and is not released).
    if (countSeenInDestructor == 1) const kfc::KxuRefCountPtr<Counted> self(this);
    if (m_onDestroy == Throw::kxu) throw kfc::KxuRuntimeError("m_bClosed", kTestSrc, 7);
    if (m_onDestroy == Throw::standard) throw std::runtime_error("close failed");
  }

 private:
  Throw m_onDestroy;
};
int Counted::live = 0;
int64_t Counted::countSeenInDestructor = -1;

class Derived : public Counted {};

TEST(KxuRefCountPtr, DeletesWhenTheLastReferenceGoes) {
  Counted::live = 0;
  {
    kfc::KxuRefCountPtr<Counted> a(new Counted);
    EXPECT_EQ(a->GetRefCount(), 1);
    {
      kfc::KxuRefCountPtr<Counted> b = a;
      kfc::KxuRefCountPtr<Counted> c;
      c = b;
      c = c;
      EXPECT_EQ(a->GetRefCount(), 3);
    }
    EXPECT_EQ(a->GetRefCount(), 1);
    EXPECT_EQ(Counted::live, 1);
    a.Reset(a.Get());  // same object: kept
    EXPECT_EQ(Counted::live, 1);
  }
  EXPECT_EQ(Counted::live, 0);
  EXPECT_EQ(Counted::countSeenInDestructor, 1);
}

TEST(KxuRefCountPtr, ResetAndConversionMoveReferencesCorrectly) {
  Counted::live = 0;
  kfc::KxuRefCountPtr<Derived> d(new Derived);
  kfc::KxuRefCountPtr<Counted> base = d;
  EXPECT_EQ(d->GetRefCount(), 2);
  d.Reset();
  EXPECT_TRUE(d.IsNull());
  EXPECT_EQ(Counted::live, 1);
  base.Reset(new Counted);  // the old object goes, the new one stays
  EXPECT_EQ(Counted::live, 1);
  EXPECT_EQ(base->GetRefCount(), 1);
  base.Reset();
  EXPECT_EQ(Counted::live, 0);
}

TEST(KxuRefCountPtr, ObjectNeverTakenIsNotDeleted) {
  Counted::live = 0;
  Counted onStack;
  EXPECT_EQ(onStack.GetRefCount(), 0);
  kfc::KxuRefCountPtr<Counted> none;
  EXPECT_TRUE(none.IsNull());
  none.Reset();
  EXPECT_EQ(Counted::live, 1);
}

TEST(KxuRefCountPointeeBase, ThrowingDestructorIsLoggedFlushedAndSwallowed) {
  struct Case {
    const char* what;
    Throw kind;
    std::string message;
    bool codeIsSerial;
  };
  const Case cases[] = {
      {"library exception", Throw::kxu, "KxuException", true},
      {"standard exception", Throw::standard, "close failed", false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    Counted::live = 0;
    const LogCapture log;
    std::vector<std::string> printed;
    erSetOutputCallBack(&printed, test::CaptureLine);
    EXPECT_NO_THROW({ kfc::KxuRefCountPtr<Counted> p(new Counted(k.kind)); });
    erSetOutputCallBack(nullptr, nullptr);
    EXPECT_EQ(Counted::live, 0);

    // The flush printed the chain and left the stack empty.
    int32_t remaining = -1;
    erGetNumEntry(&remaining);
    EXPECT_EQ(remaining, 0);
    std::vector<std::string> entryLines;
    for (const std::string& line : printed)
      if (line.find("KxuRefCountPointeeBase::DeleteSelf") != std::string::npos)
        entryLines.push_back(line);
    ASSERT_EQ(entryLines.size(), 2u);
    EXPECT_NE(entryLines[0].find(k.message + ",[src/kfc_utility/KxuRefCountPointeeBase],["),
              std::string::npos);
    const std::string serial =
        k.codeIsSerial ? std::to_string(kfc::KxuException::GetLastSerialNumber()) : "0";
    EXPECT_NE(entryLines[0].find(" " + serial + "  "), std::string::npos) << entryLines[0];
    EXPECT_NE(entryLines[1].find(",[src/kfc_utility/KxuRefCountPointeeBase],["),
              std::string::npos);
  }
}

TEST(KxuRefCountPointeeBase, DeleteSelfOfNullDoesNothing) {
  kfc::KxuRefCountPointeeBase::DeleteSelf(nullptr);
  kfc::KxuRefCountPointeeBase::ReleaseReference(nullptr);
  kfc::KxuRefCountPointeeBase::AddReference(nullptr);
}

}  // namespace KxuRefCountPtr_test
