// Keeps the process-wide switch values of one test: all switches read 0 while
// it runs, and the values found before come back when it ends.
#pragma once

#include <array>
#include <cstdint>

#include "zuk_env/ax_SwitchValue.h"

namespace test {

class SwitchTableGuard {
 public:
  SwitchTableGuard() {
    for (int32_t i = 0; i < zuk::kAxSwitchCount; ++i) m_aiSaved[static_cast<size_t>(i)] = ax_GetSwitchValue(i, nullptr);
    st_ResetSwitchTables();
  }
  ~SwitchTableGuard() {
    for (int32_t i = 0; i < zuk::kAxSwitchCount; ++i)
      ax_SetSwitchValue(i, static_cast<uint8_t>(m_aiSaved[static_cast<size_t>(i)]));
  }
  SwitchTableGuard(const SwitchTableGuard&) = delete;
  SwitchTableGuard& operator=(const SwitchTableGuard&) = delete;

  /// Every switch value, in switch order.
  static std::array<int, zuk::kAxSwitchCount> Snapshot() {
    std::array<int, zuk::kAxSwitchCount> aiValues{};
    for (int32_t i = 0; i < zuk::kAxSwitchCount; ++i) aiValues[static_cast<size_t>(i)] = ax_GetSwitchValue(i, nullptr);
    return aiValues;
  }

 private:
  std::array<int, zuk::kAxSwitchCount> m_aiSaved{};
};

}  // namespace test
