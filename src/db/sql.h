// A statement under construction. Fixed text goes in only as string literals; everything that
// comes from outside goes in through its quoting rule: q for values, qn for names, digits for
// integers. Nothing else can reach the text.
//
// A value sits between two quotes of the fixed text ("`a`='", q(x), "'"). When it holds a
// backslash of its own, its literal is a concat() expression (db/quoting.h): q takes the
// opening quote back and the next fixed text gives up its closing one. A name that cannot be sent
// (or a value not between quotes) voids the statement: str() is then empty, and the db layer sends
// no empty statement.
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
    std::string_view text(fixed, N - 1);
    if (closing_quote_owed_) {
      if (text.empty() || text.front() != '\'') return refuse();
      text.remove_prefix(1);
      closing_quote_owed_ = false;
    }
    if (!refused_) text_.append(text);
    return *this;
  }
  // q(value), without the surrounding quotes (the fixed text carries them).
  Sql& q(std::string_view value) {
    if (refused_) return *this;
    if (!needs_expression(value, quoting_)) {
      text_ += 子程序_SQL转义(value, quoting_);
      return *this;
    }
    if (closing_quote_owed_ || text_.empty() || text_.back() != '\'') return refuse();
    text_.pop_back();
    text_ += value_literal(value, quoting_);
    closing_quote_owed_ = true;
    return *this;
  }
  // qn(name), back-ticks included.
  Sql& qn(std::string_view name) {
    if (refused_ || closing_quote_owed_) return refuse();
    const std::string quoted = 子程序_名称转义(name, quoting_);
    if (quoted.empty()) return refuse();
    text_ += quoted;
    return *this;
  }
  Sql& num(int64_t value) {
    if (refused_ || closing_quote_owed_) return refuse();
    text_ += std::to_string(value);
    return *this;
  }

  // True when the statement must not be sent.
  bool refused() const { return refused_ || closing_quote_owed_; }
  const std::string& str() const { return refused() ? kNothing : text_; }
  const Quoting& quoting() const { return quoting_; }

 private:
  Sql& refuse() {
    refused_ = true;
    text_.clear();
    return *this;
  }

  static inline const std::string kNothing;
  Quoting quoting_;
  std::string text_;
  bool refused_ = false;
  bool closing_quote_owed_ = false;
};

}  // namespace db
