/* Smoke check of the Windows MariaDB client library: loads libmariadb.dll at run time,
 * connects over TCP and runs "select 1".
 *   smoke.exe <host> <port> <user> <password> [path of libmariadb.dll]
 * Prints the result and exits 0 on success, 1 on failure (with the client's error text). */
#include <windows.h>
#include <stdio.h>
#include <stdlib.h>

/* These types stand in for the client library's header, with its connection and result structures
   passed as plain void pointers. The calling convention must match the DLL: in 32-bit code a
   __stdcall callee removes its own arguments, and a mismatch would unbalance the stack. */
typedef void *(__stdcall *init_fn)(void *);
typedef void *(__stdcall *real_connect_fn)(void *, const char *, const char *, const char *,
                                           const char *, unsigned int, const char *,
                                           unsigned long);
typedef int(__stdcall *query_fn)(void *, const char *);
typedef const char *(__stdcall *error_fn)(void *);
typedef void(__stdcall *close_fn)(void *);
typedef void *(__stdcall *store_result_fn)(void *);
typedef char **(__stdcall *fetch_row_fn)(void *);
typedef void(__stdcall *free_result_fn)(void *);

typedef void (*any_fn)(void); /* casts through this type are not warned about */

/* Ends the process when the export is missing, so callers can use the result without a NULL check. */
static any_fn resolve(HMODULE dll, const char *name) {
  FARPROC f = GetProcAddress(dll, name);
  if (!f) {
    fprintf(stderr, "smoke: %s not found in the DLL (error %lu)\n", name, GetLastError());
    exit(1);
  }
  return (any_fn)f;
}

int main(int argc, char **argv) {
  if (argc < 5) {
    fprintf(stderr, "usage: smoke.exe host port user password [libmariadb.dll]\n");
    return 2;
  }
  const char *dll_path = argc > 5 ? argv[5] : "libmariadb.dll";
  HMODULE dll = LoadLibraryA(dll_path);
  if (!dll) {
    fprintf(stderr, "smoke: LoadLibraryA(%s) failed (error %lu)\n", dll_path, GetLastError());
    return 1;
  }
  /* Every export is resolved before connecting, so an unsuitable DLL is noticed before any network
     traffic. */
  init_fn my_init = (init_fn)resolve(dll, "mysql_init");
  real_connect_fn my_connect = (real_connect_fn)resolve(dll, "mysql_real_connect");
  query_fn my_query = (query_fn)resolve(dll, "mysql_query");
  error_fn my_error = (error_fn)resolve(dll, "mysql_error");
  close_fn my_close = (close_fn)resolve(dll, "mysql_close");
  store_result_fn my_store = (store_result_fn)resolve(dll, "mysql_store_result");
  fetch_row_fn my_fetch = (fetch_row_fn)resolve(dll, "mysql_fetch_row");
  free_result_fn my_free = (free_result_fn)resolve(dll, "mysql_free_result");

  /* Given NULL, mysql_init allocates the handle itself; each later exit from main releases it with
     my_close. */
  void *conn = my_init(NULL);
  if (!conn) {
    fprintf(stderr, "smoke: mysql_init failed\n");
    return 1;
  }
  /* The argument order differs from the command line: user and password come before the port,
     which is argv[2]. The NULL between them selects no default database. */
  if (!my_connect(conn, argv[1], argv[3], argv[4], NULL, (unsigned)atoi(argv[2]), NULL, 0)) {
    /* The error text belongs to the connection, so it is printed before my_close. */
    fprintf(stderr, "smoke: connect failed: %s\n", my_error(conn));
    my_close(conn);
    return 1;
  }
  if (my_query(conn, "select 1") != 0) {
    fprintf(stderr, "smoke: query failed: %s\n", my_error(conn));
    my_close(conn);
    return 1;
  }
  void *res = my_store(conn);
  char **row = res ? my_fetch(res) : NULL;
  /* A NULL row means there is no row to read, while a NULL first column would be an SQL NULL; both
     count as failure. */
  if (!row || !row[0]) {
    fprintf(stderr, "smoke: no result: %s\n", my_error(conn));
    if (res) my_free(res);
    my_close(conn);
    return 1;
  }
  /* The row points into the stored result, so it is printed before my_free. */
  printf("select 1 -> %s\n", row[0]);
  my_free(res);
  my_close(conn);
  return 0;
}
