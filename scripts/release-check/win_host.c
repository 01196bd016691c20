/* The release check's mingw host, written from the release's README and host guide alone: linked
 * with the import library the guide's recipe makes from lib/duoyong.def, it calls two exports
 * through the import library and one through GetProcAddress, and checks the version macros of
 * duoyong.h against the module's own version text. Built with -Wall -Wextra -Wpedantic -Werror.
 * Exit code 0 when every step worked. */
#include <stdio.h>
#include <string.h>
#include <windows.h>

#define DUOYONG_IMPORT_LIBRARY
#include "duoyong.h"

int main(void) {
  HMODULE dll = GetModuleHandleA("duoyong.dll"); /* loaded with the program, by its import */
  DUOYONG_INVOICE_KINDS_FN invoice_kinds;
  const char *version = duoyong_version_text();
  if (dll == NULL) {
    fprintf(stderr, "win_host: duoyong.dll is not loaded\n");
    return 1;
  }
  /* The guide's cast: through the generic function pointer type, which any other converts to. */
  invoice_kinds =
      (DUOYONG_INVOICE_KINDS_FN)(void (*)(void))GetProcAddress(dll, DUOYONG_NAME_INVOICE_KINDS);
  if (invoice_kinds == NULL || invoice_kinds()[0] == '\0') {
    fprintf(stderr, "win_host: no invoice kinds through GetProcAddress\n");
    return 1;
  }
  if (strstr(version, DUOYONG_VERSION_TEXT) == NULL) {
    fprintf(stderr, "win_host: duoyong.h is of version %s, the module says:\n%s\n",
            DUOYONG_VERSION_TEXT, version);
    return 1;
  }
  printf("win_host: version %s (%d.%d.%d), interface text of %u bytes\n", DUOYONG_VERSION_TEXT,
         DUOYONG_VERSION_MAJOR, DUOYONG_VERSION_MINOR, DUOYONG_VERSION_PATCH,
         (unsigned)strlen(duoyong_interface_text()));
  return 0;
}
