// The error-mode rule of the kernel's loops: whether a step's result lets the
// loop go on. The element loops and the command loops share it.
#pragma once

/// Error modes: 1 (and every value but 0 and 2) stops at the first non-zero
/// result; 2 logs positive results and goes on, stops at a negative one (a
/// search ends a walk that way); 0 goes on past every result.
constexpr int kAxDoForAllStopAtError = 1;
constexpr int kAxDoForAllStopAtNegative = 2;
constexpr int kAxDoForAllIgnoreError = 0;

/// Turns a step result into "go on" (0) or "stop" (the result) under the error
/// mode; a positive result is reported under acName with acStep first. Mode 0
/// prints and clears the thread's error stack when it holds entries.
int ax_HandleDoForAllResult(int iErrorMode, int iResult, const char* acName, const char* acStep);
