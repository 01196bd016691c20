// Theming results: colours, button pictures, image groups and pictures, kept to be read back.
#include <cstdint>

#include "boundary.h"
#include "button.h"
#include "picture_box.h"
#include "registry.h"
#include "text.h"
#include "winshim.h"

using winshim::guarded;
using winshim::Window;
using winshim::with_window;
using winshim::with_window_as;

void winshim_set_background(int32_t hwnd, uint32_t colour) {
  with_window(hwnd, 0, [&](Window& w) {
    w.set_background(colour);
    return 0;
  });
}

uint32_t winshim_get_background(int32_t hwnd) {
  // An unknown handle reads as WINSHIM_NO_COLOUR.
  return with_window(hwnd, WINSHIM_NO_COLOUR, [](Window& w) { return w.background(); });
}

void winshim_set_button_pictures(int32_t button, const char* group, const int32_t indices[3]) {
  // Without indices the whole call is dropped and earlier pictures stay. A NULL group, by
  // contrast, is stored as the empty text.
  if (!indices) return;
  guarded(0, [&] {
    return with_window_as<winshim::Button>(button, 0, [&](winshim::Button& b) {
      b.set_pictures({winshim::copy_in(group), {indices[0], indices[1], indices[2]}});
      return 0;
    });
  });
}

int32_t winshim_get_button_pictures(int32_t button, char* group, int32_t size, int32_t indices[3]) {
  return with_window_as<winshim::Button>(button, int32_t{0}, [&](winshim::Button& b) {
    // Returns before anything is written, so the caller's buffers keep their contents when the
    // result is 0.
    if (!b.has_pictures()) return int32_t{0};
    // A group that does not fit is cut, and the result is still 1, so the caller is not told.
    winshim::copy_out(b.pictures().group, group, size);
    if (indices) {
      for (int i = 0; i < 3; ++i) indices[i] = b.pictures().indices[static_cast<size_t>(i)];
    }
    return int32_t{1};
  });
}

void winshim_set_image_group(int32_t hwnd, const char* group) {
  guarded(0, [&] {
    return with_window(hwnd, 0, [&](Window& w) {
      w.set_image_group(winshim::copy_in(group));
      return 0;
    });
  });
}

int32_t winshim_get_image_group(int32_t hwnd, char* buf, int32_t size) {
  return with_window(hwnd, int32_t{0}, [&](Window& w) {
    // Returns the bytes copied: a group of 12 bytes with size 8 gives 7.
    return static_cast<int32_t>(winshim::copy_out(w.image_group(), buf, size));
  });
}

void winshim_set_picture(int32_t picture_box, const char* group, int32_t index) {
  guarded(0, [&] {
    // A handle of any other class counts as unknown, and the call does nothing.
    return with_window_as<winshim::PictureBox>(picture_box, 0, [&](winshim::PictureBox& p) {
      p.set_picture(winshim::copy_in(group), index);
      return 0;
    });
  });
}

int32_t winshim_get_picture(int32_t picture_box, char* group, int32_t size, int32_t* index) {
  return with_window_as<winshim::PictureBox>(picture_box, int32_t{0}, [&](winshim::PictureBox& p) {
    // Tells a box that was never given a picture from one set to an empty group and index 0.
    if (!p.has_picture()) return int32_t{0};
    winshim::copy_out(p.group(), group, size);
    // Both outputs are optional: copy_out skips a NULL group buffer, and this check a NULL index.
    if (index) *index = p.index();
    return int32_t{1};
  });
}
