// One progress step of a long loop: report the share done inside the caller's
// range and take the host's cancel request.
#pragma once

/// Reports iStart + (iEnd - iStart) * iDone / iTotal percent (cut towards zero;
/// a negative start counts as 0, a negative end as 100, a total of 0 or less
/// as all done), then polls the host. Returns 0 to go on; 99 when a stop was
/// requested, which it acknowledges (interrupt status 2).
int ax_ReportProgressAndCheckCancel(int iDone, int iTotal, int iStart, int iEnd);
