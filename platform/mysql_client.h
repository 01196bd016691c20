// The client-library functions the database layer uses. Linux links MariaDB Connector/C; Windows
// takes them from the host's own libmysql.dll at first use.
#pragma once

#include <mysql.h>

namespace platform {

struct MysqlClient {
  int(STDCALL* real_query)(MYSQL*, const char*, unsigned long);
  MYSQL_RES*(STDCALL* store_result)(MYSQL*);
  unsigned int(STDCALL* field_count)(MYSQL*);
  my_ulonglong(STDCALL* num_rows)(MYSQL_RES*);
  unsigned int(STDCALL* num_fields)(MYSQL_RES*);
  MYSQL_FIELD*(STDCALL* fetch_field_direct)(MYSQL_RES*, unsigned int);
  void(STDCALL* data_seek)(MYSQL_RES*, my_ulonglong);
  MYSQL_ROW(STDCALL* fetch_row)(MYSQL_RES*);
  unsigned long*(STDCALL* fetch_lengths)(MYSQL_RES*);
  void(STDCALL* free_result)(MYSQL_RES*);
  const char*(STDCALL* error)(MYSQL*);
  unsigned int(STDCALL* error_number)(MYSQL*);
  const char*(STDCALL* character_set_name)(MYSQL*);
  int(STDCALL* next_result)(MYSQL*);
  // The server status flags of the last reply (SERVER_STATUS_*) through mariadb_get_info;
  // nullptr where the client library lacks it (Oracle's libmysql).
  unsigned int (*server_status)(MYSQL*);
  // The client's own escaping, the other way to learn the backslash mode; each nullptr where
  // the library lacks it. The quote variant (MySQL 5.7 and later) never fails.
  unsigned long(STDCALL* real_escape_string)(MYSQL*, char*, const char*, unsigned long);
  unsigned long(STDCALL* real_escape_string_quote)(MYSQL*, char*, const char*, unsigned long, char);
  // The server's id of the connection's session; a reconnect by the client library changes it.
  unsigned long(STDCALL* thread_id)(MYSQL*);
  // The version text the server sent at connect, and the warnings of the last statement; each
  // nullptr where the library lacks it.
  const char*(STDCALL* server_info)(MYSQL*);
  unsigned int(STDCALL* warning_count)(MYSQL*);
};

// nullptr when no client library is available (reported once by the platform).
const MysqlClient* mysql_client();

// Test switch: from now on the client library looks like one without mariadb_get_info, so the
// backslash mode is learnt the other way.
void hide_server_status_for_tests(bool hide);

// Test switch: from now on the client library looks like one that cannot tell the server's
// version, so nothing that needs a newer server is sent.
void hide_server_version_for_tests(bool hide);

}  // namespace platform
