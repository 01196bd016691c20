/*
 * Runs SQL over a connection of its own, calling the client library through function pointers
 * resolved at run time. The constructor loads the library, fills the pointer table and connects;
 * after that every statement goes through exec() or rows(), with column() and scalar() narrowing
 * what rows() returns. Failures surface as exceptions carrying the library's error text.
 */
#include "database.h"

#include <cstdlib>
#include <stdexcept>

namespace wt {

// One pointer per client function used here. The types come from the header's declarations, so
// signatures and calling conventions follow mysql.h without linking against the library.
struct Database::Client {
  decltype(&mysql_init) init;
  decltype(&mysql_options) options;
  decltype(&mysql_real_connect) real_connect;
  decltype(&mysql_real_query) real_query;
  decltype(&mysql_store_result) store_result;
  decltype(&mysql_num_fields) num_fields;
  decltype(&mysql_fetch_row) fetch_row;
  decltype(&mysql_fetch_lengths) fetch_lengths;
  decltype(&mysql_free_result) free_result;
  decltype(&mysql_error) error;
  decltype(&mysql_close) close;
};

namespace {

// Looks up one export and throws with its name when it is absent, so a client library that lacks a
// function is reported before any call is made through a null pointer.
template <class Fn>
void resolve(HMODULE library, const char* name, Fn& fn) {
  fn = reinterpret_cast<Fn>(reinterpret_cast<void*>(GetProcAddress(library, name)));
  if (fn == nullptr) throw std::runtime_error(std::string("client library lacks ") + name);
}

// An empty variable counts as unset, so a blank setting stops here under its own name instead of
// showing up as a connection error.
std::string setting(const char* name) {
  const char* value = std::getenv(name);
  if (value == nullptr || *value == '\0') throw std::runtime_error(std::string(name) + " unset");
  return value;
}

}  // namespace

Database::Database(const std::string& client_library) {
  library_ = LoadLibraryA(client_library.c_str());
  if (library_ == nullptr) throw std::runtime_error("cannot load " + client_library);
  // Static because client_ keeps pointing at it after the constructor returns; a further Database
  // would refill and share the same table.
  static Client c;
  resolve(library_, "mysql_init", c.init);
  resolve(library_, "mysql_options", c.options);
  resolve(library_, "mysql_real_connect", c.real_connect);
  resolve(library_, "mysql_real_query", c.real_query);
  resolve(library_, "mysql_store_result", c.store_result);
  resolve(library_, "mysql_num_fields", c.num_fields);
  resolve(library_, "mysql_fetch_row", c.fetch_row);
  resolve(library_, "mysql_fetch_lengths", c.fetch_lengths);
  resolve(library_, "mysql_free_result", c.free_result);
  resolve(library_, "mysql_error", c.error);
  resolve(library_, "mysql_close", c.close);
  client_ = &c;

  mysql_ = c.init(nullptr);
  // Must come before real_connect, since the character set option takes effect when the connection
  // is made.
  c.options(mysql_, MYSQL_SET_CHARSET_NAME, "gbk");
  const std::string host = setting("DUOYONG_DB_HOST"), user = setting("DUOYONG_DB_USER"),
                    password = setting("DUOYONG_DB_PASSWORD"), name = setting("DUOYONG_DB_NAME");
  const auto port = static_cast<unsigned>(std::stoul(setting("DUOYONG_DB_PORT")));
  if (c.real_connect(mysql_, host.c_str(), user.c_str(), password.c_str(), name.c_str(), port,
                     nullptr, 0) == nullptr) {
    // Copied before close(), which releases the connection that holds the error text.
    const std::string error = c.error(mysql_);
    c.close(mysql_);
    mysql_ = nullptr;
    throw std::runtime_error("cannot connect to " + host + ":" + std::to_string(port) + ": " +
                             error);
  }
}

Database::~Database() {
  if (mysql_ != nullptr) client_->close(mysql_);
  // The library stays loaded: the module keeps its own reference and the host libraries use it.
}

void Database::exec(const std::string& sql) const {
  if (client_->real_query(mysql_, sql.data(), static_cast<unsigned long>(sql.size())) != 0) {
    throw std::runtime_error("statement failed: " + sql + ": " + client_->error(mysql_));
  }
  // A result set has to be fetched and freed even when nobody wants it; otherwise the connection
  // would refuse the next statement as out of sync. Statements without a result give null here.
  if (MYSQL_RES* r = client_->store_result(mysql_)) client_->free_result(r);
}

std::vector<std::vector<std::string>> Database::rows(const std::string& sql) const {
  if (client_->real_query(mysql_, sql.data(), static_cast<unsigned long>(sql.size())) != 0) {
    throw std::runtime_error("query failed: " + sql + ": " + client_->error(mysql_));
  }
  std::vector<std::vector<std::string>> out;
  MYSQL_RES* r = client_->store_result(mysql_);
  // A statement that produces no result set yields an empty list.
  if (r == nullptr) return out;
  const unsigned n = client_->num_fields(r);
  while (MYSQL_ROW row = client_->fetch_row(r)) {
    // The lengths belong to the row just fetched, so they are asked for again each time. Building
    // the strings from them keeps values with embedded zero bytes whole.
    const unsigned long* lengths = client_->fetch_lengths(r);
    std::vector<std::string> columns;
    for (unsigned i = 0; i < n; ++i) {
      columns.push_back(row[i] != nullptr ? std::string(row[i], lengths[i]) : "NULL");
    }
    out.push_back(std::move(columns));
  }
  client_->free_result(r);
  return out;
}

std::vector<std::string> Database::column(const std::string& sql) const {
  std::vector<std::string> out;
  for (auto& row : rows(sql)) out.push_back(row.empty() ? "" : row[0]);
  return out;
}

std::string Database::scalar(const std::string& sql) const {
  const auto all = column(sql);
  // No rows gives an empty text, the same as a first value that is empty.
  return all.empty() ? "" : all[0];
}

// Doubles single quotes and backslashes, so a'b becomes a''b. GBK pairs are copied untouched: in
// the bytes 0x95 0x5C the second is half a character, and doubling it would corrupt the text.
std::string q(const std::string& value) {
  std::string out;
  for (std::size_t i = 0; i < value.size(); ++i) {
    const auto c = static_cast<unsigned char>(value[i]);
    if (c >= 0x81 && c <= 0xFE && i + 1 < value.size()) {
      // i++ steps over the first byte of the pair and the loop's own increment over the second.
      out += value.substr(i++, 2);  // a GBK pair: its second byte may be a backslash
      continue;
    }
    if (c == '\'' || c == '\\') out += value[i];
    out += value[i];
  }
  return out;
}

std::string qn(const std::string& name) {
  std::string out = "`";
  for (char c : name) {
    if (c == '`') out += c;
    out += c;
  }
  return out + "`";
}

}  // namespace wt
