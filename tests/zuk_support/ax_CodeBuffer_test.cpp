// String hash values and the keyed coding: its own inverse, position-bound, and
// the same whichever pieces a stream is coded in.
#include "zuk_support/ax_CodeBuffer.h"

#include <gtest/gtest.h>

#include <numeric>
#include <vector>

namespace ax_CodeBuffer_test {

TEST(ax_GenerateStringHash32, KnownValues) {
  struct Case {
    const char* text;
    uint32_t hash;
  };
  const Case cases[] = {
      {"", 0},
      {"a", 97},
      {"abc", 102563},
      {"\xE9", 0xFFFFFFFFu - 22},  // byte 233 counts as -23
      // Long enough for the rotation to carry the top bits round.
      {"abcdefghijklmnop", 3508581119u},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    uint32_t uHash = 12345;
    EXPECT_EQ(ax_GenerateStringHash32(c.text, &uHash), 0);
    EXPECT_EQ(uHash, c.hash);
  }
  uint32_t uHash = 0;
  EXPECT_EQ(ax_GenerateStringHash32(nullptr, &uHash), 1);
  EXPECT_EQ(ax_GenerateStringHash32("a", nullptr), 1);
}

TEST(ax_CodeBufferWithKeyAndLocation, IsItsOwnInverseAndSplitsAnywhere) {
  std::vector<unsigned char> plain(37);
  std::iota(plain.begin(), plain.end(), 0);
  constexpr uint32_t kKey = 0xC0FFEE11u;

  for (uint64_t uStart : {0u, 1u, 3u, 4u, 4096u + 2u}) {
    SCOPED_TRACE(uStart);
    std::vector<unsigned char> whole = plain;
    ASSERT_EQ(ax_CodeBufferWithKeyAndLocation(kKey, uStart, whole.size(), whole.data()), 0);
    EXPECT_NE(whole, plain);
    // Every split into two pieces, each given its own starting position.
    for (size_t nCut = 0; nCut <= plain.size(); ++nCut) {
      std::vector<unsigned char> pieces = plain;
      ax_CodeBufferWithKeyAndLocation(kKey, uStart, nCut, pieces.data());
      ax_CodeBufferWithKeyAndLocation(kKey, uStart + nCut, pieces.size() - nCut, pieces.data() + nCut);
      ASSERT_EQ(pieces, whole) << "cut at " << nCut;
    }
    ax_CodeBufferWithKeyAndLocation(kKey, uStart, whole.size(), whole.data());
    EXPECT_EQ(whole, plain) << "coding twice restores the bytes";
  }

  // The keystream depends on key and position alike.
  std::vector<unsigned char> a(8, 0);
  std::vector<unsigned char> b(8, 0);
  std::vector<unsigned char> c(8, 0);
  ax_CodeBufferWithKeyAndLocation(kKey, 0, 8, a.data());
  ax_CodeBufferWithKeyAndLocation(kKey + 1, 0, 8, b.data());
  ax_CodeBufferWithKeyAndLocation(kKey, 8, 8, c.data());
  EXPECT_NE(a, b);
  EXPECT_NE(a, c);

  EXPECT_EQ(ax_CodeBufferWithKeyAndLocation(kKey, 0, 4, nullptr), 1);
  EXPECT_EQ(ax_CodeBufferWithKeyAndLocation(kKey, 0, 0, a.data()), 0);
}

}  // namespace ax_CodeBuffer_test
