// The progress report of the kernel's long loops into the host's progress bar:
// the per-process progress record and the call that reports one percentage.
#pragma once

/// The host's progress callbacks: the scaled value and the raw percentage.
using AxProgressFunc = void (*)(int iValue);

/// What the host set up for progress reports. The scaled callback gets
/// floor(((1 - p) * dRangeStart + p * dRangeEnd) * dScale) + iOffset for
/// p = percent / 100, and only while both its enable flags are set; the raw
/// callback gets the percentage itself while bRawEnabled is set.
struct AxProgressRecord {
  AxProgressFunc pfScaled = nullptr;
  AxProgressFunc pfRaw = nullptr;
  double dScale = 1.0;
  int iOffset = 0;
  double dRangeStart = 0.0;
  double dRangeEnd = 100.0;
  int bRawEnabled = 1;
  int bScaledEnabled = 1;
  int bScaledEnabled2 = 0;
};

/// The record of index 0 or 1 (any other index gives record 0), made on first
/// use with the defaults above. One host thread sets it up; loops only read it.
AxProgressRecord* ax_GetProgressRecord(int iIndex);

/// Reports iPercent through the callbacks of record 0, each called with the
/// host's own numeric locale.
void ax_ReportProgress(int iPercent);
