// A statement under construction. Fixed text goes in only as string literals; everything that
// comes from outside goes in through its quoting rule: q for values, qn for names, digits for
// integers. Nothing else can reach the text.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "db/quoting.h"

namespace db {

class Sql {
 public:
  explicit Sql(int32_t connection) : quoting_(quoting_of(connection)) {}
  explicit Sql(const Quoting& quoting) : quoting_(quoting) {}

  template <std::size_t N>
  Sql& lit(const char (&fixed)[N]) {
    text_.append(fixed, N - 1);
    return *this;
  }
  // q(value), without the surrounding quotes (the fixed text carries them).
  Sql& q(std::string_view value) {
    text_ += 子程序_SQL转义(value, quoting_);
    return *this;
  }
  // qn(name), back-ticks included.
  Sql& qn(std::string_view name) {
    text_ += 子程序_名称转义(name, quoting_);
    return *this;
  }
  Sql& num(int64_t value) {
    text_ += std::to_string(value);
    return *this;
  }

  const std::string& str() const { return text_; }

 private:
  Quoting quoting_;
  std::string text_;
};

}  // namespace db
