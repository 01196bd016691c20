/*
 * Opens the MySQL connection the host works on. A Dsn, parsed from text or describing a server
 * that a script has just started, goes to open_database; for a fresh database this first drops,
 * recreates and fills it over a setup connection of its own, then opens the one it returns. A
 * refused connection or statement throws with the server's message. The caller owns the returned
 * handle and must close it.
 */
#include "host_database.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace refhost {
namespace {

void run(MYSQL* mysql, const std::string& sql) {
  if (mysql_real_query(mysql, sql.data(), sql.size()) != 0) {
    throw std::runtime_error("statement failed: " + std::string(mysql_error(mysql)));
  }
  // One string may hold many statements. Each result has to be fetched and freed before the
  // connection takes another command; statements without rows give null here.
  do {
    if (MYSQL_RES* r = mysql_store_result(mysql)) mysql_free_result(r);
  } while (mysql_next_result(mysql) == 0);
}

std::string file_text(const std::string& path) {
  std::ifstream in(path);
  if (!in) throw std::runtime_error("cannot read " + path);
  std::stringstream all;
  all << in.rdbuf();
  return all.str();
}

MYSQL* connect(const Dsn& dsn, const char* charset, const char* database) {
  MYSQL* mysql = mysql_init(nullptr);
  // Options take effect only between mysql_init and mysql_real_connect.
  mysql_optionsv(mysql, MYSQL_SET_CHARSET_NAME, charset);
  if (mysql_real_connect(mysql, dsn.host.empty() ? nullptr : dsn.host.c_str(), dsn.user.c_str(),
                         dsn.password.empty() ? nullptr : dsn.password.c_str(), database, dsn.port,
                         dsn.socket.empty() ? nullptr : dsn.socket.c_str(),
                         CLIENT_MULTI_STATEMENTS) == nullptr) {
    // Copied first, because the message lives inside the handle that is closed next.
    std::string error = mysql_error(mysql);
    mysql_close(mysql);
    throw std::runtime_error("cannot connect: " + error);
  }
  return mysql;
}

std::string quoted_name(const std::string& name) {
  std::string out = "`";
  for (char c : name) {
    // A backtick inside the name is doubled: a`b becomes `a``b`.
    if (c == '`') out += '`';
    out += c;
  }
  return out + "`";
}

}  // namespace

Dsn parse_dsn(const std::string& text) {
  std::vector<std::string> parts;
  std::stringstream in(text);
  // A colon always separates, so no field can contain one. "::app" gives two empty parts and
  // "app": host and port keep their defaults and the user is app.
  for (std::string part; std::getline(in, part, ':');) parts.push_back(part);
  Dsn dsn;
  if (parts.size() > 0) dsn.host = parts[0];
  if (parts.size() > 1 && !parts[1].empty()) dsn.port = static_cast<unsigned>(std::stoul(parts[1]));
  if (parts.size() > 2 && !parts[2].empty()) dsn.user = parts[2];
  if (parts.size() > 3) dsn.password = parts[3];
  if (parts.size() > 4 && !parts[4].empty()) dsn.database = parts[4];
  return dsn;
}

Dsn private_server(const std::string& build_dir) {
  const std::string dir = build_dir + "/demo-server";
  const std::string command =
      std::string(DUOYONG_SOURCE_DIR) + "/scripts/db-server.sh start '" + dir + "' >/dev/null";
  if (std::system(command.c_str()) != 0) throw std::runtime_error("cannot start the demo server");
  // Only the socket is set; user, password and database stay at the defaults of Dsn.
  Dsn dsn;
  dsn.socket = dir + "/mysqld.sock";
  return dsn;
}

MYSQL* open_database(const Dsn& dsn, bool fresh) {
  if (fresh) {
    // The schema files are UTF-8; the server converts them into the GBK tables.
    MYSQL* setup = connect(dsn, "utf8mb4", nullptr);
    try {
      run(setup, "DROP DATABASE IF EXISTS " + quoted_name(dsn.database));
      run(setup, "CREATE DATABASE " + quoted_name(dsn.database) + " CHARACTER SET gbk");
      // The schema files run on this same connection, so their unqualified table names land in the
      // new database.
      run(setup, "USE " + quoted_name(dsn.database));
      const std::string schema = std::string(DUOYONG_SOURCE_DIR) + "/hostlibs/schema/";
      for (const char* file : {"host_schema.sql", "host_messages.sql", "demo_data.sql"}) {
        run(setup, file_text(schema + file));
      }
    } catch (...) {
      mysql_close(setup);
      throw;
    }
    mysql_close(setup);
  }
  return connect(dsn, "gbk", dsn.database.c_str());
}

}  // namespace refhost
