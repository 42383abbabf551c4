// The per-curve step of the open-loop recovery of faces: where two consecutive
// parameter curves of a loop meet at two distinct but coincident vertices.
#pragma once

/// pUvc is a parameter curve. When the vertex at which the previous curve of
/// its loop ends and the vertex at which pUvc starts (both taken along the
/// loop) are distinct and closer than model tolerance 0, the previous curve's
/// vertex is merged into this curve's (ax_mrgvtx); at the tolerance or farther,
/// or with a direction flag other than 1 or -1, nothing is done.
/// Status: 0; 11 previous curve; 12 direction flag; 13 edge; 14, 15 the edge's
/// start or end vertex (flag 1, -1); 21 previous direction flag; 22 previous
/// edge; 23, 24 its end or start vertex (flag 1, -1); 31 tolerance; 32, 33 the
/// coordinates of the two vertices; 34 the merge. Each failure is reported.
int st_CheckEachUvc(void* pUvc);
