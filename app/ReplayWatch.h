#pragma once
// What the main job prints about a replay the server opens while the client stays in
// "universe": a line when the replay screen opens and one when it has gone, with the
// steps of the replay's digest line (the recorded battle's, up to its end marker) and
// the panel returned to. Main thread only.
//
//   ReplayWatch watch;
//   every frame: watch.frame(stdout);
#include <cstdio>

class ReplayWatch {
 public:
  // Looks at the current panel once a frame; prints on the replay screen's opening
  // ("corvane: replay opened") and closing ("corvane: replay ended after N steps, back to P").
  void frame(std::FILE* out);

 private:
  bool open_ = false;
};
