// Ending a connection's session from outside, as a server administrator or a dying network
// would: KILL CONNECTION from a connection of its own, then waiting until the server has ended
// the session (its rollback still holds row locks until then).
#pragma once

#include <atomic>
#include <string>
#include <thread>

namespace dytest {

// Kills the session now and waits until it is gone.
void kill_session(const std::string& database, unsigned long victim);

// Kills the session of that thread id from another thread once it sleeps in a statement (a
// trigger's SLEEP), then waits until it is gone.
class Killer {
 public:
  Killer(const std::string& database, unsigned long victim)
      : thread_([this, database, victim] { run(database, victim); }) {}
  Killer(const Killer&) = delete;
  Killer& operator=(const Killer&) = delete;
  ~Killer() { stop(); }
  // Stops watching; true when the session was killed.
  bool stop() {
    done_ = true;
    if (thread_.joinable()) thread_.join();
    return killed_;
  }

 private:
  void run(const std::string& database, unsigned long victim);
  std::atomic<bool> done_{false}, killed_{false};
  std::thread thread_;
};

}  // namespace dytest
