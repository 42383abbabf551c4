#include "zuk_env/ax_ReadConfigInteger.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "support/ScratchDir.h"
#include "zuk_support/ax_ConfigFileText.h"

namespace ax_ReadConfigInteger_test {

// The configuration file is outside input: every form of a bad value has a
// status, and the output is only written for a value that was read.
TEST(ax_ReadConfigInteger, ValuesAndStatuses) {
  test::ScratchDir dir;
  const std::string path = dir / "zuk.ini";
  std::ofstream(path) << "Early=4\n[ZUK]\nNumber=42\nNegative=-3\nEmpty=\nWord=abc\nLong="
                      << std::string(1100, '7') << "\n";
  struct Case {
    const char* what;
    const char* key;
    int status;
    int value;  // expected output; 99 means untouched
  };
  const Case cases[] = {
      {"a number", "Number", 0, 42},
      {"a negative number", "Negative", 0, -3},
      {"an empty value", "Empty", -2, 99},
      {"not a number reads as 0", "Word", 0, 0},
      {"no such key", "Missing", -1, 99},
      {"a key before any section", "Early", -1, 99},
      {"a value longer than the buffer is cut", "Long", -4, 99},
  };
  ASSERT_EQ(ax_SetConfigFile(path.c_str()), 0);
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    int value = 99;
    EXPECT_EQ(ax_ReadConfigInteger("ZUK", k.key, &value), k.status);
    EXPECT_EQ(value, k.value);
  }
  EXPECT_EQ(ax_ReadConfigInteger("ZUK", "Number", nullptr), 22);
  ASSERT_EQ(ax_SetConfigFile((dir / "missing.ini").c_str()), 0);
  int value = 99;
  EXPECT_EQ(ax_ReadConfigInteger("ZUK", "Number", &value), 2) << "a file that cannot be opened";
  ASSERT_EQ(ax_SetConfigFile(nullptr), 0);
  EXPECT_EQ(ax_ReadConfigInteger("ZUK", "Number", &value), 1) << "no configuration file";
  EXPECT_EQ(value, 99);
}

TEST(ax_ReadConfigFileTextBuffer, CutsAtTheBufferAndEmptiesItFirst) {
  test::ScratchDir dir;
  const std::string path = dir / "zuk.ini";
  std::ofstream(path) << "[ZUK]\nKey=abcdef\n";
  ASSERT_EQ(ax_SetConfigFile(path.c_str()), 0);
  char buffer[8] = "xxxxxxx";
  EXPECT_EQ(ax_ReadConfigFileTextBuffer("ZUK", "Key", 7, buffer), 0);
  EXPECT_STREQ(buffer, "abcdef");
  EXPECT_EQ(ax_ReadConfigFileTextBuffer("ZUK", "Key", 6, buffer), -4);
  EXPECT_STREQ(buffer, "abcde");
  EXPECT_EQ(ax_ReadConfigFileTextBuffer("ZUK", "Nope", 8, buffer), -1);
  EXPECT_STREQ(buffer, "") << "emptied before the read";
  EXPECT_EQ(ax_ReadConfigFileTextBuffer("ZUK", "Key", 0, buffer), 99);
  EXPECT_EQ(ax_ReadConfigFileTextBuffer(nullptr, "Key", 8, buffer), 3);
  ASSERT_EQ(ax_SetConfigFile(nullptr), 0);
}

}  // namespace ax_ReadConfigInteger_test
