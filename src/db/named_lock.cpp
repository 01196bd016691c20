#include "db/named_lock.h"

#include "db/query.h"
#include "db/sql.h"

namespace db {
namespace {

// A digest keeps any key within the server's 64 characters for a lock name, in any character
// set; the database keeps the databases of two hosts on one server apart.
Sql& named(Sql& sql, std::string_view key) {
  return sql.lit("concat('dy043.',md5(concat(database(),'.','").q(key).lit("')))");
}

}  // namespace

NamedLock::NamedLock(int32_t connection, std::string_view key, int seconds)
    : connection_(connection), key_(key) {
  Sql get(connection);
  get.lit("select get_lock(");
  named(get, key_).lit(",").num(seconds).lit(")");
  const QueryResult got = query(connection, get.str());
  held_ = got.has_rows() && got.rows.text(0) == "1";
}

NamedLock::~NamedLock() {
  if (!held_) return;
  Sql release(connection_);
  release.lit("select release_lock(");
  named(release, key_).lit(")");
  query(connection_, release.str());
}

}  // namespace db
