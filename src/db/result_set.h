// A stored result set with a current row. Move-only: exactly one owner releases it.
#pragma once

#include <mysql.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace db {

class ResultSet {
 public:
  ResultSet() = default;
  explicit ResultSet(MYSQL_RES* result);
  ResultSet(ResultSet&& other) noexcept { *this = std::move(other); }
  ResultSet& operator=(ResultSet&& other) noexcept;
  ResultSet(const ResultSet&) = delete;
  ResultSet& operator=(const ResultSet&) = delete;
  ~ResultSet() { release(); }

  void release();

  uint64_t row_count() const { return rows_; }
  bool empty() const { return rows_ == 0; }
  // Moves the current row; past the end there is no current row and reads give empty values.
  void seek(uint64_t row);
  void first() { seek(0); }
  void last() { seek(rows_ == 0 ? 0 : rows_ - 1); }
  void next();
  bool at_row() const { return row_ != nullptr; }

  // Columns of the current row by name or position. NULL, a missing column or no current row
  // read as an empty text and 0.
  std::string text(std::string_view column) const { return text(index_of(column)); }
  std::string text(int position) const;
  // As text, without a copy: valid until the row moves or the result is released.
  std::string_view view(int position) const;
  int32_t integer(std::string_view column) const { return integer(index_of(column)); }
  int32_t integer(int position) const;

 private:
  int index_of(std::string_view column) const;

  MYSQL_RES* result_ = nullptr;
  MYSQL_ROW row_ = nullptr;
  unsigned long* lengths_ = nullptr;
  uint64_t rows_ = 0;
  std::vector<std::string_view> names_;
};

// A text read "as an integer": its leading decimal number, 0 when there is none, saturated to
// the 32-bit range.
int32_t to_int32(std::string_view text);

}  // namespace db
