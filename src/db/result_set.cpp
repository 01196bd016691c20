#include "db/result_set.h"

#include <cctype>
#include <limits>

#include "platform/mysql_client.h"

namespace db {
namespace {

bool same_name(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(a[i])) !=
        std::tolower(static_cast<unsigned char>(b[i]))) {
      return false;
    }
  }
  return true;
}

}  // namespace

ResultSet::ResultSet(MYSQL_RES* result) : result_(result) {
  if (result_ == nullptr) return;
  const auto* client = platform::mysql_client();
  rows_ = client->num_rows(result_);
  const unsigned n = client->num_fields(result_);
  names_.reserve(n);
  for (unsigned i = 0; i < n; ++i) {
    const MYSQL_FIELD* field = client->fetch_field_direct(result_, i);
    names_.emplace_back(field->name, field->name_length);
  }
  seek(0);
}

ResultSet& ResultSet::operator=(ResultSet&& other) noexcept {
  if (this != &other) {
    // Frees the result held so far; overwriting the pointer first would leak it.
    release();
    result_ = std::exchange(other.result_, nullptr);
    row_ = std::exchange(other.row_, nullptr);
    lengths_ = std::exchange(other.lengths_, nullptr);
    rows_ = std::exchange(other.rows_, 0);
    names_ = std::move(other.names_);
    // A moved-from vector has no guaranteed content, and the source no longer owns the memory its
    // views pointed to.
    other.names_.clear();
  }
  return *this;
}

void ResultSet::release() {
  if (result_ != nullptr) platform::mysql_client()->free_result(result_);
  result_ = nullptr;
  row_ = nullptr;
  lengths_ = nullptr;
  rows_ = 0;
  names_.clear();
}

void ResultSet::seek(uint64_t row) {
  row_ = nullptr;
  lengths_ = nullptr;
  if (result_ == nullptr || row >= rows_) return;
  const auto* client = platform::mysql_client();
  client->data_seek(result_, row);
  next();
}

void ResultSet::next() {
  if (result_ == nullptr) return;
  const auto* client = platform::mysql_client();
  row_ = client->fetch_row(result_);
  // The lengths belong to the row just fetched, so they must be asked for after it.
  lengths_ = row_ != nullptr ? client->fetch_lengths(result_) : nullptr;
}

int ResultSet::index_of(std::string_view column) const {
  for (std::size_t i = 0; i < names_.size(); ++i) {
    // An exact match wins over an earlier column that differs only in case: with "ID" and "id",
    // asking for "id" gives position 1.
    if (names_[i] == column) return static_cast<int>(i);
  }
  for (std::size_t i = 0; i < names_.size(); ++i) {
    if (same_name(names_[i], column)) return static_cast<int>(i);
  }
  return -1;
}

std::string ResultSet::text(int position) const {
  if (row_ == nullptr || position < 0 || static_cast<std::size_t>(position) >= names_.size() ||
      row_[position] == nullptr) {
    return {};
  }
  // The explicit length keeps zero bytes inside a value.
  return std::string(row_[position], lengths_[position]);
}

std::string_view ResultSet::view(int position) const {
  if (row_ == nullptr || position < 0 || static_cast<std::size_t>(position) >= names_.size() ||
      row_[position] == nullptr) {
    return {};
  }
  return std::string_view(row_[position], lengths_[position]);
}

int32_t ResultSet::integer(int position) const {
  if (row_ == nullptr || position < 0 || static_cast<std::size_t>(position) >= names_.size() ||
      row_[position] == nullptr) {
    return 0;
  }
  return to_int32(std::string_view(row_[position], lengths_[position]));
}

int32_t to_int32(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
  int64_t value = 0;
  // One above the maximum, 2147483648, so that the lowest negative number fits; clamping after
  // each digit keeps the next multiplication within 64 bits.
  constexpr int64_t kLimit = int64_t{std::numeric_limits<int32_t>::max()} + 1;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    value = value * 10 + (text[i] - '0');
    if (value > kLimit) value = kLimit;
  }
  if (negative) return static_cast<int32_t>(-value);
  return static_cast<int32_t>(value > kLimit - 1 ? kLimit - 1 : value);
}

}  // namespace db
