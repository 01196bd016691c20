// The reference host's database: a private server of its own by default, or a server named by
// a DSN; the host schema with demo data is created on it.
#pragma once

#include <mysql.h>

#include <string>

namespace refhost {

struct Dsn {
  std::string host, user = "root", password, database = "duoyong_demo", socket;
  unsigned port = 0;
};

// "host:port:user:password:database" (empty fields keep their defaults).
Dsn parse_dsn(const std::string& text);

// Starts the private server under build_dir/demo-server and returns its DSN.
Dsn private_server(const std::string& build_dir);

// Connects with the gbk character set; creates the database with schema and demo data when
// `fresh` (dropping an earlier one). Throws on failure.
MYSQL* open_database(const Dsn& dsn, bool fresh);

}  // namespace refhost
