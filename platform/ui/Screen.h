#pragma once
// The screen the UI is laid out for, in pixels, origin at the bottom left. Headless:
// the host (or a test) says how large it is.
namespace plat::ui {

class Screen {
 public:
  static int width() { return width_; }
  static int height() { return height_; }
  // A size below one pixel is raised to one.
  static void setSize(int width, int height) {
    width_ = width < 1 ? 1 : width;
    height_ = height < 1 ? 1 : height;
  }

 private:
  static inline int width_ = 960;
  static inline int height_ = 640;
};

}  // namespace plat::ui
