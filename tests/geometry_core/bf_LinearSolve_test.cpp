#include "geometry_core/bf_LinearSolve.h"

#include <gtest/gtest.h>

#include <Eigen/Core>
#include <cmath>
#include <thread>
#include <vector>

namespace bf_LinearSolve_test_cpp {

/// A 3 × 3 system that needs pivoting (zero in the corner), two right-hand sides.
struct System {
  std::vector<double> a = {0, 2, 1, 1, 1, 1, 2, 1, -1};
  std::vector<double> x = {1, -1, 2, 0, 3, 4};  // 3 × 2
  std::vector<double> b;
  System() : b(6) {
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 2; ++j)
        for (int l = 0; l < 3; ++l) b[i * 2 + j] += a[i * 3 + l] * x[l * 2 + j];
  }
};

/// n × n, strongly diagonal and otherwise irregular, so neither solver is lucky.
std::vector<double> Irregular(int n) {
  std::vector<double> a(static_cast<std::size_t>(n) * n);
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j) a[i * n + j] = i == j ? n + 1.0 : std::sin(1.0 + i * 7 + j * 3);
  return a;
}

TEST(bfLEqGauss, SolvesAndLeavesInputs) {
  const System s;
  const std::vector<double> a = s.a, b = s.b;
  std::vector<double> x(6, 99);
  ASSERT_EQ(bfLEqGauss(3, 2, a.data(), b.data(), x.data()), 0);
  for (int i = 0; i < 6; ++i) EXPECT_NEAR(x[i], s.x[i], 1e-13) << i;
  EXPECT_EQ(a, s.a);
  EXPECT_EQ(b, s.b);
}

TEST(bfLEqGauss, FailuresLeaveXAsItWas) {
  const std::vector<double> singular = {1, 2, 3, 2, 4, 6, 1, 0, 1};
  const std::vector<double> b = {1, 2, 3};
  std::vector<double> x(3, 99);
  EXPECT_EQ(bfLEqGauss(3, 1, singular.data(), b.data(), x.data()), 31);
  EXPECT_EQ(x, std::vector<double>(3, 99));
  EXPECT_EQ(bfLEqGauss(0, 1, singular.data(), b.data(), x.data()), 1);
  EXPECT_EQ(bfLEqGauss(3, 0, singular.data(), b.data(), x.data()), 1);
  EXPECT_EQ(bfLEqGauss(3, 1, nullptr, b.data(), x.data()), 1);
}

TEST(bfLEqGauss, ResidualWithinRoundingOnALargerSystem) {
  const int n = 12;
  const std::vector<double> a = Irregular(n);
  std::vector<double> b(n), x(n);
  for (int i = 0; i < n; ++i) b[i] = std::cos(i * 1.7);
  ASSERT_EQ(bfLEqGauss(n, 1, a.data(), b.data(), x.data()), 0);
  for (int i = 0; i < n; ++i) {
    double r = b[i];
    for (int l = 0; l < n; ++l) r -= a[i * n + l] * x[l];
    EXPECT_LT(std::fabs(r), 1e-13) << i;
  }
}

TEST(bfSolveLEqGauss, OverwritesBWithX) {
  const System s;
  std::vector<double> b = s.b;
  ASSERT_EQ(bfSolveLEqGauss(3, 2, s.a.data(), b.data()), 0);
  for (int i = 0; i < 6; ++i) EXPECT_NEAR(b[i], s.x[i], 1e-13) << i;

  // Both solvers agree on a system without a lucky structure.
  const int n = 12;
  const std::vector<double> a = Irregular(n);
  std::vector<double> rhs(n * 2), x(n * 2);
  for (int i = 0; i < n * 2; ++i) rhs[i] = i % 3 - 1.0;
  ASSERT_EQ(bfLEqGauss(n, 2, a.data(), rhs.data(), x.data()), 0);
  ASSERT_EQ(bfSolveLEqGauss(n, 2, a.data(), rhs.data()), 0);
  for (int i = 0; i < n * 2; ++i) EXPECT_NEAR(rhs[i], x[i], 1e-12) << i;
}

TEST(bfSolveLEqGauss, SingularMatrixFailsAndKeepsB) {
  // An exactly singular A makes Eigen divide by a zero pivot; that must not pass
  // for a solution.
  const std::vector<double> singular = {1, 2, 2, 4};
  std::vector<double> b = {1, 1};
  EXPECT_EQ(bfSolveLEqGauss(2, 1, singular.data(), b.data()), 99);
  EXPECT_EQ(b, (std::vector<double>{1, 1}));
  EXPECT_EQ(bfSolveLEqGauss(2, -1, singular.data(), b.data()), 1);
  EXPECT_EQ(bfSolveLEqGauss(2, 1, singular.data(), nullptr), 1);
}

TEST(bfSolveLEqGauss, RestoresEigenThreadCountAlsoWhenCalledConcurrently) {
  const int before = Eigen::nbThreads();
  Eigen::setNbThreads(3);
  std::vector<std::thread> threads;
  std::vector<int> status(4, -1);
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([&status, t] {
      const std::vector<double> a = Irregular(30);
      for (int k = 0; k < 20; ++k) {
        std::vector<double> b(30, 1.0 + t);
        status[t] = bfSolveLEqGauss(30, 1, a.data(), b.data());
        if (status[t] != 0) return;
      }
    });
  }
  for (std::thread& th : threads) th.join();
  EXPECT_EQ(status, std::vector<int>(4, 0));
  EXPECT_EQ(Eigen::nbThreads(), 3);
  Eigen::setNbThreads(before);
}

}  // namespace bf_LinearSolve_test_cpp
