// An image group as the theme library stores it: a Windows bitmap file (BMP) holding a strip of
// square cells side by side, one image per cell; the cell side is the bitmap's height (16 for
// the groups of the reference theme library).
#pragma once

#include <cstdint>
#include <string>

namespace host {

struct 图片组 {
  std::string 字节;    // the file's bytes; empty when it cannot be read
  int32_t 图片数 = 0;  // cells in the strip; 0 for an unreadable file or one that is no bitmap
};

// Loads the group from the file the theme library names.
图片组 载入图片组(const std::string& 文件);

// The number of cells of a bitmap's bytes; 0 when they are no bitmap with a strip of cells.
int32_t 图片数(const std::string& 字节);

}  // namespace host
