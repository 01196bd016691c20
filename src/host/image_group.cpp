#include "host/image_group.h"

#include <cstdlib>
#include <fstream>
#include <iterator>

namespace host {
namespace {

// BITMAPFILEHEADER is 14 bytes ("BM" first); the BITMAPINFOHEADER that follows carries the width
// and the height (negative for a top-down bitmap) as little-endian 32-bit integers.
constexpr size_t kWidthAt = 18;
constexpr size_t kHeightAt = 22;
constexpr size_t kHeadersEnd = 54;

int32_t le32(const std::string& bytes, size_t at) {
  uint32_t value = 0;
  for (size_t i = 0; i < 4; ++i) {
    value |= static_cast<uint32_t>(static_cast<unsigned char>(bytes[at + i])) << (8 * i);
  }
  return static_cast<int32_t>(value);
}

}  // namespace

int32_t 图片数(const std::string& 字节) {
  if (字节.size() < kHeadersEnd || 字节[0] != 'B' || 字节[1] != 'M') return 0;
  const int64_t width = le32(字节, kWidthAt);
  const int64_t side = std::llabs(static_cast<int64_t>(le32(字节, kHeightAt)));
  if (width <= 0 || side == 0) return 0;
  return static_cast<int32_t>(width / side);
}

图片组 载入图片组(const std::string& 文件) {
  图片组 group;
  if (文件.empty()) return group;
  std::ifstream in(文件, std::ios::binary);
  if (!in) return group;
  group.字节.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  group.图片数 = 图片数(group.字节);
  return group;
}

}  // namespace host
