// Two hosts, one on node 1 and one on node 2 of the test cluster, each asking 外部接口_生成编号
// for the next number of the same prefix and then storing it, round after round; host B starts
// each round a given delay after host A. Prints how often both got the same number, with the
// hosts' connections reading with wsrep_sync_wait 0 (the default) and 1 (causal reads).
// Each host is a process of its own, as the module serves one host per process.
//   DUOYONG_TEST_CLUSTER_DIR=<folder of scripts/db-cluster.sh> cluster_numbers [rounds]
#include <mysql.h>
#include <sys/wait.h>
#include <unistd.h>
#include <winshim.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "module.h"
#include "test_database.h"

namespace {

using GenerateFn = const char* (*)(int32_t, const char*, const char*, const char*);

void run(MYSQL* mysql, const std::string& sql) {
  if (mysql_query(mysql, sql.c_str()) != 0) {
    throw std::runtime_error(sql + ": " + mysql_error(mysql));
  }
}

// One host: at each byte on `start`, waits `delay`, numbers, stores the number, answers on
// `done`. Ends the process.
[[noreturn]] void host(int node, const std::string& database, int sync_wait, useconds_t delay,
                       const std::string& prefix, int start, int done) {
  int rc = 0;
  try {
    MYSQL* mysql = dytest::connect_node(node, "gbk", database);
    run(mysql, "set session wsrep_sync_wait = " + std::to_string(sync_wait));
    const int32_t handle = winshim_register_connection(mysql);
    const dytest::Module module;
    const auto generate = module.fn<GenerateFn>("外部接口_生成编号");
    const std::string who = node == 1 ? "A" : "B";
    char byte = 0;
    while (read(start, &byte, 1) == 1) {
      if (delay > 0) usleep(delay);
      const std::string number = generate(handle, "dh", "单号", prefix.c_str());
      run(mysql, "insert into dh (`单号`,`主机`) values ('" + number + "','" + who + "')");
      if (write(done, &byte, 1) != 1) break;
    }
    winshim_unregister_connection(handle);
    mysql_close(mysql);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "host %d: %s\n", node, e.what());
    rc = 1;
  }
  _exit(rc);
}

struct Pipe {
  int fd[2];
  Pipe() {
    if (pipe(fd) != 0) throw std::runtime_error("pipe");
  }
};

// Rounds in which both hosts got the same number. Host B starts `delay` after host A, or, with
// `after_commit`, as soon as host A has stored its number.
int measure(const dytest::TestDatabase& db, int sync_wait, useconds_t delay, bool after_commit,
            int rounds) {
  const std::string prefix =
      "S" + std::to_string(sync_wait) + "D" + std::to_string(delay) + (after_commit ? "C" : "");
  Pipe start_a, start_b, done;
  // Each host keeps only its own ends, so that closing the start pipes ends it.
  const pid_t a = fork();
  if (a == 0) {
    for (int fd : {start_a.fd[1], start_b.fd[0], start_b.fd[1], done.fd[0]}) close(fd);
    host(1, db.name(), sync_wait, 0, prefix, start_a.fd[0], done.fd[1]);
  }
  const pid_t b = fork();
  if (b == 0) {
    for (int fd : {start_b.fd[1], start_a.fd[0], start_a.fd[1], done.fd[0]}) close(fd);
    host(2, db.name(), sync_wait, delay, prefix, start_b.fd[0], done.fd[1]);
  }
  close(start_a.fd[0]);
  close(start_b.fd[0]);
  close(done.fd[1]);
  char byte = 'r';
  for (int round = 0; round < rounds; ++round) {
    if (after_commit) {
      if (write(start_a.fd[1], &byte, 1) != 1 || read(done.fd[0], &byte, 1) != 1) break;
      if (write(start_b.fd[1], &byte, 1) != 1 || read(done.fd[0], &byte, 1) != 1) break;
    } else {
      if (write(start_a.fd[1], &byte, 1) != 1 || write(start_b.fd[1], &byte, 1) != 1) break;
      if (read(done.fd[0], &byte, 1) != 1 || read(done.fd[0], &byte, 1) != 1) break;
    }
  }
  close(start_a.fd[1]);
  close(start_b.fd[1]);
  close(done.fd[0]);
  int status_a = 0, status_b = 0;
  waitpid(a, &status_a, 0);
  waitpid(b, &status_b, 0);
  if (status_a != 0 || status_b != 0) throw std::runtime_error("a host failed");
  const std::string stored =
      db.scalar("select count(*) from dh where `单号` like '" + prefix + "\\_%'");
  if (std::stoi(stored) != 2 * rounds) throw std::runtime_error("numbers missing: " + stored);
  return std::stoi(db.scalar("select count(*) from (select `单号` from dh where `单号` like '" +
                             prefix + "\\_%' group by `单号` having count(*) > 1) twice"));
}

}  // namespace

int main(int argc, char** argv) {
  if (!dytest::on_cluster()) {
    std::fprintf(stderr, "cluster_numbers: DUOYONG_TEST_CLUSTER_DIR names no cluster\n");
    return 2;
  }
  const int rounds = argc > 1 ? std::atoi(argv[1]) : 200;
  try {
    const dytest::TestDatabase db("gbk", false);
    // The host's table of documents: no unique key on the number, as the module finds it.
    db.exec(
        "create table dh (`id` int not null auto_increment primary key, `单号` varchar(100) not "
        "null, `主机` char(1) not null, key (`单号`)) engine=InnoDB default charset=gbk");
    std::printf("rounds of two hosts (node 1, node 2) numbering the same prefix: %d each\n",
                rounds);
    std::printf("%-26s %18s %18s\n", "host B numbers", "wsrep_sync_wait=0", "wsrep_sync_wait=1");
    struct Start {
      const char* label;
      useconds_t delay;
      bool after_commit;
    };
    for (const Start& k :
         {Start{"at once", 0, false}, Start{"1 ms later", 1000, false},
          Start{"3 ms later", 3000, false}, Start{"once A has stored it", 0, true}}) {
      const int plain = measure(db, 0, k.delay, k.after_commit, rounds);
      const int causal = measure(db, 1, k.delay, k.after_commit, rounds);
      std::printf("%-26s %9d (%5.1f%%) %9d (%5.1f%%)\n", k.label, plain, 100.0 * plain / rounds,
                  causal, 100.0 * causal / rounds);
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "cluster_numbers: %s\n", e.what());
    return 1;
  }
  return 0;
}
