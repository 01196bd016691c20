// A second connection to a test database whose session takes statements of at most `bytes`
// (max_allowed_packet), registered with winshim as a host registers its connections
// (connect_with_packet_limit: no other test's connection gets the small limit).
#pragma once

#include <mysql.h>

#include <cstdint>

#include "test_database.h"

namespace dytest {

class SmallPacketConnection {
 public:
  SmallPacketConnection(const TestDatabase& db, long bytes = 16 * 1024);
  SmallPacketConnection(const SmallPacketConnection&) = delete;
  SmallPacketConnection& operator=(const SmallPacketConnection&) = delete;
  ~SmallPacketConnection();

  int32_t handle() const { return handle_; }
  MYSQL* mysql() const { return mysql_; }
  // The session's limit as the server reports it; and whether the session is still open (a
  // statement beyond the limit makes the server drop it).
  long limit() const;
  bool alive() const;

 private:
  MYSQL* mysql_ = nullptr;
  int32_t handle_ = 0;
};

}  // namespace dytest
