// Serial numbers, messages, throw functions and the boundary handlers of the
// exception family.
#include "kfc_utility/KxuException.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <new>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "kfc_utility/KxuLogCapture.h"

namespace KxuException_test {

using kfc::KxuException;
using kxu_test::Comment;
using kxu_test::LogCapture;

constexpr const char* kTestSrc = "tests/kfc_utility/KxuException_test";

// Two rethrowing boundaries around a function that throws what `thrower` throws.
template <class Thrower>
void Inner(Thrower thrower) {
  try {
    thrower();
  }
  KXU_CATCH_RETHROW_AT("Inner", kTestSrc, 100)
}

template <class Thrower>
void Outer(Thrower thrower) {
  try {
    Inner(thrower);
  }
  KXU_CATCH_RETHROW_AT("Outer", kTestSrc, 200)
}

template <class Thrower>
int StatusBoundary(Thrower thrower) {
  try {
    thrower();
    return 0;
  }
  KXU_CATCH_STATUS_AT("StatusBoundary", kTestSrc, 300)
}

class NullMessage : public KxuException {
 protected:
  const char* OnGetMessage() const override { return nullptr; }
};

TEST(KxuException, EveryNewExceptionTakesTheNextSerialNumberAndCopiesKeepIt) {
  const int32_t before = KxuException::GetLastSerialNumber();
  const KxuException first;
  EXPECT_EQ(first.GetSerialNumber(), before + 1);
  EXPECT_EQ(KxuException::GetLastSerialNumber(), before + 1);

  const KxuException copy(first);
  EXPECT_EQ(copy.GetSerialNumber(), first.GetSerialNumber());
  EXPECT_EQ(KxuException::GetLastSerialNumber(), before + 1);

  // Each class's constructor takes exactly one new number.
  const kfc::KxuRuntimeError runtime("x", kTestSrc, 1);
  const kfc::KxuRuntimeErrorWithMsg withMsg("y", kTestSrc, 2);
  const kfc::KxuFileException file(1, "f");
  const kfc::KxuMemoryException memory;
  const kfc::KxuNotSupportedException notSupported;
  const kfc::KxuMathException math(7);
  EXPECT_EQ(runtime.GetSerialNumber(), before + 2);
  EXPECT_EQ(withMsg.GetSerialNumber(), before + 3);
  EXPECT_EQ(file.GetSerialNumber(), before + 4);
  EXPECT_EQ(memory.GetSerialNumber(), before + 5);
  EXPECT_EQ(notSupported.GetSerialNumber(), before + 6);
  EXPECT_EQ(math.GetSerialNumber(), before + 7);
  EXPECT_EQ(math.GetCode(), 7);

  // Thrown by value, caught by reference: still the same number.
  try {
    throw kfc::KxuMathException(3);
  } catch (const KxuException& e) {
    EXPECT_EQ(e.GetSerialNumber(), before + 8);
  }
  const kfc::KxuFileException fileCopy(file);
  EXPECT_EQ(fileCopy.GetSerialNumber(), file.GetSerialNumber());
  EXPECT_EQ(fileCopy.GetFileName(), "f");
  EXPECT_EQ(KxuException::GetLastSerialNumber(), before + 8);
}

TEST(KxuException, SerialNumbersFromManyThreadsAreAllDistinct) {
  constexpr int kThreads = 4;
  constexpr int kPerThread = 2000;
  std::vector<std::vector<int32_t>> numbers(kThreads);
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&numbers, t] {
      for (int i = 0; i < kPerThread; ++i) numbers[t].push_back(KxuException().GetSerialNumber());
    });
  }
  for (std::thread& th : threads) th.join();
  std::vector<int32_t> all;
  for (const auto& v : numbers) all.insert(all.end(), v.begin(), v.end());
  std::sort(all.begin(), all.end());
  EXPECT_EQ(std::adjacent_find(all.begin(), all.end()), all.end());
  EXPECT_EQ(all.back() - all.front() + 1, kThreads * kPerThread);
}

TEST(KxuException, GetMessageOfEachKind) {
  EXPECT_STREQ(KxuException::GetMessage(KxuException()), "KxuException");
  EXPECT_STREQ(KxuException::GetMessage(kfc::KxuRuntimeError("cond", kTestSrc, 1)),
               "KxuException");
  EXPECT_STREQ(KxuException::GetMessage(kfc::KxuFileException(2, "f")), "KxuException");
  EXPECT_STREQ(KxuException::GetMessage(NullMessage()), "KxuException");
  EXPECT_STREQ(KxuException::GetMessage(kfc::KxuRuntimeErrorWithMsg("callee", kTestSrc, 1)),
               "callee");
  EXPECT_STREQ(KxuException::GetMessage(kfc::KxuRuntimeErrorWithMsg(nullptr, kTestSrc, 1)), "");
}

TEST(KxuException, RuntimeErrorWithMsgKeepsAtMost255Characters) {
  const std::string text(300, 'a');
  const kfc::KxuRuntimeErrorWithMsg e(text.c_str(), kTestSrc, 1);
  EXPECT_EQ(std::string(KxuException::GetMessage(e)), text.substr(0, 255));
  const std::string exact(255, 'b');
  EXPECT_EQ(KxuException::GetMessage(kfc::KxuRuntimeErrorWithMsg(exact.c_str(), kTestSrc, 1)),
            exact);
}

TEST(KxuException, RuntimeErrorLogsItsConditionOnlyWhileLoggingIsOn) {
  {
    const LogCapture log;
    const kfc::KxuRuntimeError e("acFileName != NULL", kTestSrc, 42);
    const auto entries = LogCapture::Take();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].name, "KxuRuntimeError");
    EXPECT_EQ(entries[0].code, e.GetSerialNumber());
    EXPECT_EQ(entries[0].comment, Comment("acFileName != NULL", kTestSrc, 42));
  }
  const test::ScopedErrorRecord record;
  erSetLogMode(0);
  const int32_t before = KxuException::GetLastSerialNumber();
  const kfc::KxuRuntimeError quiet("iRcF == 0", kTestSrc, 1);
  int32_t count = -1;
  erGetNumEntry(&count);
  EXPECT_EQ(count, 0);
  EXPECT_EQ(quiet.GetSerialNumber(), before + 1);
}

TEST(KxuException, FailureThroughTwoRethrowingBoundariesLogsOneSerialNumber) {
  struct Case {
    const char* what;
    bool withMsg;
    const char* boundaryMessage;
  };
  const Case cases[] = {
      {"runtime error keeps no text", false, "KxuException"},
      {"callee name travels as the message", true, "ax_GetBodyYrf3CompRep"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    const LogCapture log;
    int32_t serial = -1;
    try {
      Outer([&k] {
        if (k.withMsg) throw kfc::KxuRuntimeErrorWithMsg("ax_GetBodyYrf3CompRep", kTestSrc, 10);
        throw kfc::KxuRuntimeError("iRcF == 0", kTestSrc, 10);
      });
      ADD_FAILURE() << "nothing thrown";
    } catch (const KxuException& e) {
      serial = e.GetSerialNumber();
    }
    const auto entries = LogCapture::Take();
    ASSERT_EQ(entries.size(), 3u);
    const std::string first = k.withMsg ? "ax_GetBodyYrf3CompRep" : "iRcF == 0";
    EXPECT_EQ(entries[0].name, "KxuRuntimeError");
    EXPECT_EQ(entries[0].comment, Comment(first, kTestSrc, 10));
    EXPECT_EQ(entries[1].name, "Inner");
    EXPECT_EQ(entries[1].comment, Comment(k.boundaryMessage, kTestSrc, 100));
    EXPECT_EQ(entries[2].name, "Outer");
    EXPECT_EQ(entries[2].comment, Comment(k.boundaryMessage, kTestSrc, 200));
    for (const auto& e : entries) EXPECT_EQ(e.code, serial);
  }
}

TEST(KxuException, ForeignExceptionsBecomeRuntimeErrorsAtARethrowingBoundary) {
  struct Case {
    const char* what;
    void (*thrower)();
    const char* text;
  };
  const Case cases[] = {
      {"standard exception", [] { throw std::length_error("vector too long"); },
       "vector too long"},
      {"unknown type", [] { throw 42; }, "Unknown exception"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    const LogCapture log;
    bool caughtAsKxu = false;
    int32_t serial = -1;
    try {
      Outer(k.thrower);
    } catch (const std::exception&) {
      ADD_FAILURE() << "a standard handler must not see it";
    } catch (const kfc::KxuRuntimeError& e) {
      caughtAsKxu = true;
      serial = e.GetSerialNumber();
    }
    EXPECT_TRUE(caughtAsKxu);
    const auto entries = LogCapture::Take();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].name, "KxuRuntimeError");
    EXPECT_EQ(entries[0].comment, Comment(k.text, kTestSrc, 100));
    EXPECT_EQ(entries[1].name, "Outer");
    EXPECT_EQ(entries[1].comment, Comment("KxuException", kTestSrc, 200));
    for (const auto& e : entries) EXPECT_EQ(e.code, serial);
  }
}

TEST(KxuException, StatusBoundaryLogsAndReturns99) {
  struct Case {
    const char* what;
    void (*thrower)();
    bool kxu;
    const char* message;
  };
  const Case cases[] = {
      {"library exception", [] { throw kfc::KxuMathException(5); }, true, "KxuException"},
      {"standard exception", [] { throw std::bad_alloc(); }, false, "std::bad_alloc"},
      {"unknown type", [] { throw 1.5; }, false, "Unknown exception"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    const LogCapture log;
    EXPECT_EQ(StatusBoundary(k.thrower), 99);
    const auto entries = LogCapture::Take();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].name, "StatusBoundary");
    EXPECT_EQ(entries[0].code, k.kxu ? KxuException::GetLastSerialNumber() : 0);
    EXPECT_EQ(entries[0].comment, Comment(k.message, kTestSrc, 300));
  }
  EXPECT_EQ(StatusBoundary([] {}), 0);
}

TEST(KxuException, ReturnFormHandsBackTheFunctionsOwnFailureValue) {
  const LogCapture log;
  const auto open = []() -> void* {
    try {
      throw std::runtime_error("no file");
    }
    KXU_CATCH_RETURN("kfx_fopen", kTestSrc, nullptr)
  };
  EXPECT_EQ(open(), nullptr);
  const auto entries = LogCapture::Take();
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0].name, "kfx_fopen");
  EXPECT_EQ(entries[0].code, 0);
}

TEST(KxuException, ThrowFileExceptionLogsCauseAndNameThenThrows) {
  struct Case {
    int32_t cause;
    const char* fileName;
    std::vector<std::string> messages;
    std::string storedName;
  };
  const Case cases[] = {
      {14, "model.dat", {"endOfFile", "model.dat"}, "model.dat"},
      {15, nullptr, {"unknown"}, ""},
      {-1, nullptr, {"unknown"}, ""},
      {0, "", {"none", ""}, ""},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.cause);
    const LogCapture log;
    try {
      kfc::KfxThrowFileException(k.cause, k.fileName);
    } catch (const kfc::KxuFileException& e) {
      EXPECT_EQ(e.GetCause(), k.cause);
      EXPECT_EQ(e.GetFileName(), k.storedName);
    }
    const auto entries = LogCapture::Take();
    ASSERT_EQ(entries.size(), k.messages.size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
      EXPECT_EQ(entries[i].name, "KfxThrowFileException");
      EXPECT_EQ(entries[i].code, k.cause);
      EXPECT_EQ(entries[i].comment.rfind(k.messages[i] + ",[src/kfc_utility/KxuException],[", 0),
                0u)
          << entries[i].comment;
    }
  }
}

TEST(KxuException, OtherThrowFunctionsThrowTheirClass) {
  EXPECT_THROW(kfc::KfxThrowMemoryException(), kfc::KxuMemoryException);
  EXPECT_THROW(kfc::KfxThrowNotSupportedException(), kfc::KxuNotSupportedException);
  try {
    kfc::KfxThrowMathException(12);
  } catch (const kfc::KxuMathException& e) {
    EXPECT_EQ(e.GetCode(), 12);
  }
}

}  // namespace KxuException_test
