// A lock by name on the server (GET_LOCK), held for a scope: it orders what no row lock can, such
// as two hosts adding the first row of a classification under READ COMMITTED, where a locking
// read of rows that do not exist yet locks nothing. It only adds order: where the server refuses
// it, times out or does not share it (the nodes of a cluster keep their own), the scope runs as
// it would without it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace db {

class NamedLock {
 public:
  // Waits at most `seconds` for the lock named by `key` within the connection's database.
  NamedLock(int32_t connection, std::string_view key, int seconds);
  NamedLock(const NamedLock&) = delete;
  NamedLock& operator=(const NamedLock&) = delete;
  ~NamedLock();

  bool held() const { return held_; }

 private:
  int32_t connection_;
  std::string key_;
  bool held_ = false;
};

}  // namespace db
