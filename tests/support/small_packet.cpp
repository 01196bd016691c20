/*
 * Opens and registers a connection with a lowered packet limit, checks at once that its session
 * really got that limit, and on destruction unregisters the handle before closing the connection
 * behind it.
 */
#include "small_packet.h"

#include <gtest/gtest.h>
#include <winshim.h>

#include <string>

namespace dytest {

SmallPacketConnection::SmallPacketConnection(const TestDatabase& db, long bytes) {
  mysql_ = connect_with_packet_limit("gbk", db.name(), bytes);
  handle_ = winshim_register_connection(mysql_);
  EXPECT_EQ(limit(), bytes);
}

SmallPacketConnection::~SmallPacketConnection() {
  winshim_unregister_connection(handle_);
  mysql_close(mysql_);
}

long SmallPacketConnection::limit() const {
  // A dropped session fails here and gives -1, which alive() reads as closed.
  if (mysql_query(mysql_, "select @@max_allowed_packet") != 0) return -1;
  MYSQL_RES* r = mysql_store_result(mysql_);
  if (r == nullptr) return -1;
  MYSQL_ROW row = mysql_fetch_row(r);
  const long value = row != nullptr && row[0] != nullptr ? std::stol(row[0]) : -1;
  mysql_free_result(r);
  return value;
}

bool SmallPacketConnection::alive() const { return limit() > 0; }

}  // namespace dytest
