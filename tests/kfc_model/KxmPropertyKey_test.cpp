// Property keys: parents, array-element keys and their recognition.
#include "kfc_model/KxmPropertyKey.h"

#include <gtest/gtest.h>

#include "kfc_utility/KxuRaisedCondition.h"

namespace KxmPropertyKey_test {

using kfc::KxmPropertyKey;

TEST(KxmPropertyKey, ParentIsTheTextBeforeTheLastSeparator) {
  struct Case {
    const char* key;
    const char* parent;
  };
  const Case cases[] = {{"a/b/c", "a/b"}, {"abc", ""}, {"/abc", ""}, {"", ""}, {"a/b/", "a/b"}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.key);
    EXPECT_EQ(KxmPropertyKey(k.key).GetParent().GetString(), k.parent);
  }
}

TEST(KxmPropertyKey, JoinsPathsAndArrayElements) {
  EXPECT_EQ(kfc::KfxJoinPropertyPath("A/B", "C").GetString(), "A/B/C");
  EXPECT_EQ(kfc::KfxJoinPropertyPath("", "C").GetString(), "/C");
  EXPECT_EQ(kfc::KfxJoinPropertyPathIndex("A/B", 0).GetString(), "A/B/$0");
  EXPECT_EQ(kfc::KfxJoinPropertyPathIndex("pts", 12).GetString(), "pts/$12");
  EXPECT_EQ(kfc::KfxJoinPropertyPathIndex("A/B", 0).GetParent().GetString(), "A/B");
}

TEST(KxmPropertyKey, RecognisesArrayElementsOfAParent) {
  struct Case {
    const char* key;
    const char* parent;
    bool element;
    int64_t index;
  };
  const Case cases[] = {
      {"pts/$12", "pts", true, 12},   {"a/b/$3", "a/b", true, 3},    {"pts/$12", "pt", false, -1},
      {"a/c/$3", "a/b", false, -1},   {"a/b/$03", "a/b", false, -1}, {"a/b/$x", "a/b", false, -1},
      {"pts/$n", "pts", false, -1},   {"pts/$-1", "pts", true, -1},  {"pts/12", "pts", false, -1},
      {"pts", "", false, -1},         {"", "", false, -1},           {"/$0", "", true, 0},
      {"pts/$+2", "pts", false, -1},  {"pts/$ 2", "pts", false, -1},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.key);
    int64_t iIndex = -1;
    EXPECT_EQ(KxmPropertyKey(k.key).IsArrayIndexOf(k.parent, &iIndex), k.element);
    EXPECT_EQ(iIndex, k.index);
  }
  EXPECT_TRUE(KxmPropertyKey("pts/$7").IsArrayIndexOf("pts", nullptr));
}

TEST(KxmPropertyKey, AKeyEndingWithTheSeparatorFails) {
  EXPECT_THROW(KxmPropertyKey("pts/").IsArrayIndexOf("pts", nullptr), kfc::KxuException);
}

}  // namespace KxmPropertyKey_test
