#pragma once
// --bench-render: opens a window and plays a fixed, seeded session on the heaviest city the game
// draws (a 10 x 10 city of full-height buildings, 2000 walking figures in its streets, ten towers
// firing): still at the home view, orbiting, zooming, flying to a building and back, a panel
// opened and closed, the 2D view panned, and a label changing every frame. Empty frames (clear
// and swap) take turns with the session's, so that a change of the machine's load touches both
// alike. It prints a line per phase (median, 95th percentile and worst frame as ratios to the
// empty frame's median) and as its last line
//   render: empty_ms=1.10 still_p50=5.20 moving_p95=6.10 worst=8.00 ratio_still=4.73
//   ratio_moving=5.55 ratio_worst=1.45
// where moving is every phase but the still one and ratio_worst is the worst frame over the
// session's median. Times are in milliseconds; the game's simulation between frames is not
// counted; the first line also gives the median CPU time the session's frames take on the calling
// thread (on a software rasteriser the vertex work and the binning of triangles run there). Two
// lines before the last give the same summary in CPU time, of the calling thread
// ("clock=main_cpu") and of the whole process with the rasteriser's threads
// ("clock=process_cpu"), empty frames and session alike: a change of the machine's load moves
// those ratios far less than the wall clock's.
// `--quality N` picks the level (default 2). Saved progress is not touched: the run
// keeps its store in a temporary folder.

namespace mf {

struct Options;

// Returns the exit code: 0, 1 when no window can be opened, 3 when the session cannot be played.
int RunRenderBenchmark(Options options);

}  // namespace mf
