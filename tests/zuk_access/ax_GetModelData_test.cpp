#include "zuk_access/ax_GetModelData.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "support/ModelRecordFixture.h"
#include "zuk_access/st_SetModelTolerance.h"

namespace ax_GetModelData_test {

using ModelDataTest = test::ModelRecordFixture;

TEST_F(ModelDataTest, OnlyTolerancesFiveAndSixAreRaised) {
  ax_SetModelTolerance(model, 0, 0.01);
  ax_SetModelTolerance(model, 4, 0.001);
  ax_SetModelTolerance(model, 5, 0.001);
  double tol = 0.0;
  EXPECT_EQ(ax_GetModelTolerance(model, 5, &tol), 0);
  EXPECT_EQ(tol, 0.01);
  EXPECT_EQ(ax_GetModelToleranceRaw(model, 5, &tol), 0);
  EXPECT_EQ(tol, 0.001);
  EXPECT_EQ(ax_GetModelTolerance(model, 4, &tol), 0);
  EXPECT_EQ(tol, 0.001);
  EXPECT_EQ(ax_GetModelTolerance(model, 16, &tol), 3);
  EXPECT_EQ(ax_GetModelTolerance(model, -1, &tol), 3);
  EXPECT_EQ(ax_GetModelTolerance(model, 0, nullptr), 2);
  EXPECT_EQ(ax_GetModelTolerance(nullptr, 0, &tol), 1);
  EXPECT_EQ(ax_GetModelUVTolerance(model, 4, &tol), 3);
  EXPECT_EQ(ax_SetModelTolerance(model, 16, 1.0), 2);
}

TEST_F(ModelDataTest, CalculationTolerances) {
  struct Case {
    double tol0, tol1, tol2, calc0, calc1, calc2;
  };
  const Case cases[] = {
      {0.001, 1e-12, 0.005, 1e-5, 1e-12, 0.005},
      {1e-6, 1.0, 0.0, 1e-7, 1e-7 * 1e-7, 1e-7},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.tol0);
    ax_SetModelToleranceRaw(model, 0, k.tol0);
    ax_SetModelToleranceRaw(model, 1, k.tol1);
    ax_SetModelToleranceRaw(model, 2, k.tol2);
    double calc[3] = {};
    EXPECT_EQ(ax_GetModelCalcTolerances(model, calc), 0);
    EXPECT_DOUBLE_EQ(calc[0], k.calc0);
    EXPECT_DOUBLE_EQ(calc[1], k.calc1);
    EXPECT_DOUBLE_EQ(calc[2], k.calc2);
  }
}

TEST_F(ModelDataTest, PairAndVersionGettersTestTheirOutputs) {
  ax_SetModelExecutionTime(model, 5, 6);
  int32_t first = -1;
  EXPECT_EQ(ax_GetModelExecutionTime(model, &first, nullptr), 3);
  EXPECT_EQ(first, -1);
  EXPECT_EQ(ax_GetModelInputNutFileVer(model, nullptr, nullptr, nullptr, nullptr), 0);
  EXPECT_EQ(ax_GetModelInputNutFileVer(nullptr, nullptr, nullptr, nullptr, nullptr), 1);
  EXPECT_EQ(ax_GetSourceSystem(&first), 0);
  ASSERT_EQ(ax_SetModelDstCadId(model, 117), 0);
  EXPECT_EQ(ax_GetCurrentModelDstCadId(&first), 0);
  EXPECT_EQ(first, 117) << "the current model's target";
  EXPECT_NE(ax_GetCurrentModelDstCadId(nullptr), 0);
}

TEST_F(ModelDataTest, FileNamesGetTheModelExtension) {
  struct Case {
    const char* what;
    bool write;
    std::string name;
    int status;
    std::string stored;
  };
  const std::string long257(257, 'a');
  const Case cases[] = {
      {"read, no extension", false, "model", 0, "model.wyro"},
      {"read, extension", false, "model.wyro", 0, "model.wyro"},
      {"read, extension inside", false, "part.wyro.bak", 0, "part.wyro.bak"},
      {"write, neutral mark", true, "out.yrf", 0, "out.yrf"},
      {"write, neutral mark inside", true, "out.yrf2", 0, "out.yrf2"},
      {"write, plain", true, "out", 0, "out.wyro"},
      {"no room for the extension", false, long257, 0, long257},
      {"too long", false, std::string(260, 'b'), 99, "keep.wyro"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    ASSERT_EQ(ax_SetModelFileNameToRead(model, "keep.wyro"), 0);
    ASSERT_EQ(ax_SetModelFileNameToWrite(model, "keep.yrf"), 0);
    EXPECT_EQ(k.write ? ax_SetModelFileNameToWrite(model, k.name.c_str())
                      : ax_SetModelFileNameToRead(model, k.name.c_str()),
              k.status);
    char stored[260] = {};
    EXPECT_EQ(k.write ? ax_GetModelFileNameToWrite(model, stored) : ax_GetModelFileNameToRead(model, stored), 0);
    EXPECT_EQ(std::string(stored), k.status == 0 || !k.write ? k.stored : "keep.yrf");
  }
  PopAll();
  ax_SetModelFileNameToRead(model, long257.c_str());
  EXPECT_TRUE(HasEntry(PopAll(), "ax_SetModelFileNameToRead|3|Bytes_owerwrite"));
  EXPECT_EQ(ax_SetModelFileNameToRead(nullptr, "x"), 99);
  EXPECT_EQ(ax_SetModelFileNameToRead(model, nullptr), 99);
}

TEST_F(ModelDataTest, TextRecordsAreBoundedAndIndexed) {
  EXPECT_EQ(ax_SetModelCadRecord(model, 10, "x"), 99);
  EXPECT_EQ(ax_SetModelCadRecord(model, -1, "x"), 99);
  EXPECT_EQ(ax_SetModelCadRecord(model, 9, "nine"), 0);
  char buffer[88] = {};
  EXPECT_EQ(ax_GetModelCadRecord(model, 9, buffer), 0);
  EXPECT_STREQ(buffer, "nine");
  EXPECT_EQ(ax_GetModelKernelRecord(model, 9, buffer), 0);
  EXPECT_STREQ(buffer, "");

  const std::string fits(87, 'f');
  ASSERT_EQ(ax_SetModelKernelRecord(model, 0, fits.c_str()), 0);
  EXPECT_EQ(ax_GetModelKernelRecord(model, 0, buffer), 0);
  EXPECT_EQ(std::string(buffer), fits);
  ASSERT_EQ(ax_SetModelKernelRecord(model, 0, std::string(90, 'g').c_str()), 0);
  std::memset(buffer, 'z', sizeof(buffer));
  PopAll();
  EXPECT_EQ(ax_GetModelKernelRecord(model, 0, buffer), 99);
  EXPECT_EQ(buffer[0], 'z');
  EXPECT_TRUE(HasEntry(PopAll(), "|3Bytes_owerwrite"));
}

TEST_F(ModelDataTest, TopFunctionNameKeepsTwoHundredFiftyFiveBytes) {
  const std::string name(300, 'n');
  ASSERT_EQ(ax_SetModelTopFuncName(model, name.c_str()), 0);
  char buffer[256];
  std::memset(buffer, 'z', sizeof(buffer));
  EXPECT_EQ(ax_GetModelTopFuncName(model, buffer), 0);
  EXPECT_EQ(std::string(buffer), name.substr(0, 255));
}

TEST_F(ModelDataTest, ReplacingTheReadFileClosesTheOldOne) {
  FILE* file = std::tmpfile();
  ASSERT_NE(file, nullptr);
  EXPECT_EQ(ax_ReplaceModelFilePtrToRead(model, file), 0);
  FILE* held = nullptr;
  EXPECT_EQ(ax_GetModelFilePtrToRead(model, &held), 0);
  EXPECT_EQ(held, file);
  EXPECT_EQ(st_CloseModelFiles(), 0);
  EXPECT_EQ(model->pFileToRead, nullptr);
  EXPECT_EQ(st_CloseModelFileToRead(), 0);
  EXPECT_EQ(ax_ReplaceModelFilePtrToRead(nullptr, nullptr), 1);
}

}  // namespace ax_GetModelData_test
