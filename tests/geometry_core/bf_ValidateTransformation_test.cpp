// bfValidateTransformation: affine, rigid (proper or mirrored) or neither.
#include "geometry_core/bf_ValidateTransformation.h"

#include <gtest/gtest.h>

namespace bf_ValidateTransformation_test {

TEST(bfValidateTransformation, ClassifiesMatrices) {
  struct Case {
    const char* what;
    double m[16];
    int affine;
    int rigid;
  };
  const Case cases[] = {
      {"translation", {1, 0, 0, 5, 0, 1, 0, 6, 0, 0, 1, 7, 0, 0, 0, 1}, 1, 1},
      {"quarter turn", {0, -1, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}, 1, 1},
      {"mirror", {-1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}, 1, 2},
      {"scale", {2, 0, 0, 0, 0, 2, 0, 0, 0, 0, 2, 0, 0, 0, 0, 1}, 1, 0},
      {"shear", {1, 1, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}, 1, 0},
      {"projective", {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 1, 1}, 0, 0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    int affine = -1;
    int rigid = -1;
    EXPECT_EQ(bfValidateTransformation(0.0, k.m, &affine, &rigid), 0);
    EXPECT_EQ(affine, k.affine);
    EXPECT_EQ(rigid, k.rigid);
  }
  int affine = 0;
  EXPECT_EQ(bfValidateTransformation(1e-6, nullptr, &affine, &affine), 1);
}

}  // namespace bf_ValidateTransformation_test
