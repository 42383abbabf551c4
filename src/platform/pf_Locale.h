// Per-thread numeric locale: lets one thread format and parse numbers with the
// "C" conventions while the process locale, and every other thread, stay as set.
#pragma once

/// Name of the numeric locale in force on the calling thread ("C", "de_DE.UTF-8",
/// ...); never null. Valid until that thread's locale changes.
const char* pfGetThreadNumericLocaleName();

/// One switch of the calling thread's numeric locale to "C" over the locale the
/// thread had; its other categories (character classes, multibyte code page) stay.
/// Only the thread that started a switch may use it, and switches end in the
/// reverse order of their start.
class PfNumericLocaleSwitch {
 public:
  PfNumericLocaleSwitch() = default;
  PfNumericLocaleSwitch(const PfNumericLocaleSwitch&) = delete;
  PfNumericLocaleSwitch& operator=(const PfNumericLocaleSwitch&) = delete;
  /// Ends the switch when it is still open.
  ~PfNumericLocaleSwitch();

  /// Puts "C" numerics in force on the calling thread. False, with nothing
  /// changed, when the locale cannot be made or the switch is already open.
  bool Start();
  /// Brings back the locale the thread had before Start; the switch stays open.
  void UsePrevious() const;
  /// Puts the switch's "C" numerics in force again after UsePrevious.
  void UseC() const;
  /// The previous locale in force again and the "C" one released; does nothing
  /// when the switch is not open.
  void End();
  bool IsOpen() const { return m_pC != nullptr; }

 private:
  void* m_pPrevious = nullptr;  // the thread's locale before Start
  void* m_pC = nullptr;         // that locale with "C" numerics, owned
};
