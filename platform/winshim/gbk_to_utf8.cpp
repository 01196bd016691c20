#include "gbk_to_utf8.h"

#include <iconv.h>

#include <cerrno>

namespace winshim {
namespace {

class Converter {
 public:
  Converter() : cd_(iconv_open("UTF-8", "GBK")) {}
  ~Converter() {
    if (ok()) iconv_close(cd_);
  }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;

  bool ok() const { return cd_ != reinterpret_cast<iconv_t>(-1); }
  iconv_t get() const { return cd_; }

 private:
  iconv_t cd_;
};

}  // namespace

std::string gbk_to_utf8(std::string_view gbk) {
  Converter converter;
  if (!converter.ok()) return std::string(gbk);

  std::string out;
  char* in = const_cast<char*>(gbk.data());  // iconv's signature; the input is not written.
  size_t in_left = gbk.size();
  char chunk[256];
  while (in_left > 0) {
    char* dst = chunk;
    size_t dst_left = sizeof chunk;
    const size_t rc = iconv(converter.get(), &in, &in_left, &dst, &dst_left);
    out.append(chunk, dst - chunk);
    if (rc != static_cast<size_t>(-1) || errno == E2BIG) continue;
    // EILSEQ, or EINVAL for a character cut off at the end: mark it and go on after the byte.
    out.push_back('?');
    ++in;
    --in_left;
  }
  return out;
}

}  // namespace winshim
