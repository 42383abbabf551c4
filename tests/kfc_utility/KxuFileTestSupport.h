// Test helpers for the file family: byte patterns, an inner file that records
// what is asked of it, and a check that a call fails with a given condition text.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "kfc_utility/KxuException.h"
#include "kfc_utility/KxuLogCapture.h"
#include "kfc_utility/KxuMemFile.h"
#include "kfc_utility/KxuScopedEncoding.h"
#include "kfc_utility/KxuString.h"

namespace kxu_test {

/// n bytes that differ from their neighbours and do not repeat within 251.
inline std::vector<uint8_t> Pattern(std::size_t n, uint8_t seed = 0) {
  std::vector<uint8_t> bytes(n);
  for (std::size_t i = 0; i < n; ++i) bytes[i] = static_cast<uint8_t>((i * 7 + seed) % 251);
  return bytes;
}

/// A memory file that records the counts asked of it and given by it.
class SpyFile : public kfc::KxuMemFile {
 public:
  SpyFile() : kfc::KxuMemFile(1024) {}
  explicit SpyFile(const std::vector<uint8_t>& bytes) : kfc::KxuMemFile(1024) {
    kfc::KxuMemFile::OnWrite(bytes.data(), bytes.size());
    kfc::KxuMemFile::OnSeek(0, 0);
  }

  uint64_t OnRead(void* lpBuf, uint64_t nCount) override {
    readAsked.push_back(nCount);
    const uint64_t n = kfc::KxuMemFile::OnRead(lpBuf, nCount);
    readGiven.push_back(n);
    return n;
  }
  void OnWrite(const void* lpBuf, uint64_t nCount) override {
    writes.push_back(nCount);
    kfc::KxuMemFile::OnWrite(lpBuf, nCount);
  }
  uint8_t* OnGetDirectBuffer(bool, uint64_t position, uint64_t size) override {
    directAsked.push_back({position, size});
    return nullptr;
  }

  /// The whole content, leaving the position where it was.
  std::vector<uint8_t> Content() {
    const int64_t iPos = OnGetPosition();
    std::vector<uint8_t> bytes(static_cast<std::size_t>(OnGetLength()));
    kfc::KxuMemFile::OnSeek(0, 0);
    kfc::KxuMemFile::OnRead(bytes.data(), bytes.size());
    kfc::KxuMemFile::OnSeek(iPos, 0);
    return bytes;
  }

  std::vector<uint64_t> readAsked;
  std::vector<uint64_t> readGiven;
  std::vector<uint64_t> writes;
  std::vector<std::pair<uint64_t, uint64_t>> directAsked;
};

/// Runs call, which must throw a KxuRuntimeError whose logged condition is text.
inline void ExpectRuntimeError(const std::string& text, const std::function<void()>& call) {
  LogCapture capture;
  bool bThrown = false;
  try {
    call();
  } catch (const kfc::KxuRuntimeError&) {
    bThrown = true;
  }
  EXPECT_TRUE(bThrown) << "no KxuRuntimeError for " << text;
  bool bLogged = false;
  for (const LogEntry& e : LogCapture::Take()) {
    if (e.name == "KxuRuntimeError" && e.comment.rfind(text + ",[", 0) == 0) bLogged = true;
  }
  EXPECT_TRUE(bLogged) << "condition not logged: " << text;
}

}  // namespace kxu_test
