// The GDI resources of one live window: image lists of image groups, brushes of colours and the
// fonts of its controls. All of them go when the window's session ends, after the window.
#pragma once

#include <windows.h>
// commctrl.h builds on the types of windows.h.
#include <commctrl.h>

#include <map>
#include <string>

namespace ui::win32 {

// An image group is a bitmap file holding a strip of square cells side by side (the side is the
// bitmap's height), image k at x = side * k. Magenta (255, 0, 255) is transparent.
class ImageGroups {
 public:
  ImageGroups() = default;
  ImageGroups(const ImageGroups&) = delete;
  ImageGroups& operator=(const ImageGroups&) = delete;
  ~ImageGroups();

  // The group's image list, loaded once per window; nullptr for an unreadable file.
  HIMAGELIST get(const std::string& file);
  bool owns(HIMAGELIST list) const;

 private:
  std::map<std::string, HIMAGELIST> lists_;
};

class Brushes {
 public:
  Brushes() = default;
  Brushes(const Brushes&) = delete;
  Brushes& operator=(const Brushes&) = delete;
  ~Brushes();

  HBRUSH get(COLORREF colour);

 private:
  std::map<COLORREF, HBRUSH> brushes_;
};

class Fonts {
 public:
  Fonts() = default;
  Fonts(const Fonts&) = delete;
  Fonts& operator=(const Fonts&) = delete;
  ~Fonts();

  HFONT gui() const;  // the default GUI font
  HFONT song();       // "宋体" 9 points

 private:
  HFONT song_ = nullptr;
};

struct Resources {
  ImageGroups images;
  Brushes brushes;
  Fonts fonts;
};

}  // namespace ui::win32
