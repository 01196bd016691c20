/*
 * Ends a session from a second connection and polls the server's process list every 5 ms to see it
 * go. kill_session kills at once, whereas Killer::run first waits until the victim sleeps. Both
 * open and close their own watcher connection.
 */
#include "killer.h"

#include <mysql.h>
#include <unistd.h>

#include "test_database.h"

namespace dytest {
namespace {

// The first column of the first row as a number; 0 when there is none.
long count_of(MYSQL* mysql, const std::string& sql) {
  if (mysql_real_query(mysql, sql.data(), sql.size()) != 0) return 0;
  MYSQL_RES* result = mysql_store_result(mysql);
  MYSQL_ROW row = result != nullptr ? mysql_fetch_row(result) : nullptr;
  const long n = row != nullptr && row[0] != nullptr ? std::stol(row[0]) : 0;
  mysql_free_result(result);
  return n;
}

std::string in_processlist(unsigned long victim) {
  return "select count(*) from information_schema.processlist where `id` = " +
         std::to_string(victim);
}

// True means the server accepted the KILL. The wait has a ceiling of 2000 polls of 5 ms, about 10
// seconds plus query time.
bool kill_and_wait(MYSQL* watcher, unsigned long victim) {
  const std::string kill = "kill connection " + std::to_string(victim);
  if (mysql_query(watcher, kill.c_str()) != 0) return false;
  for (int i = 0; i < 2000 && count_of(watcher, in_processlist(victim)) != 0; ++i) usleep(5000);
  return true;
}

}  // namespace

void kill_session(const std::string& database, unsigned long victim) {
  MYSQL* watcher = connect("gbk", database);
  kill_and_wait(watcher, victim);
  mysql_close(watcher);
}

void Killer::run(const std::string& database, unsigned long victim) {
  MYSQL* watcher = connect("gbk", database);
  const std::string sleeping = in_processlist(victim) + " and `state` = 'User sleep'";
  // A refused KILL leaves killed_ false, so the loop tries again until stop sets done_.
  while (!done_ && !killed_) {
    if (count_of(watcher, sleeping) != 0) {
      killed_ = kill_and_wait(watcher, victim);
    } else {
      usleep(5000);
    }
  }
  mysql_close(watcher);
}

}  // namespace dytest
