/* A minimal host of duoyong.dll in C: loads the DLL, finds exports by their GBK names from
 * duoyong.h, prints what they return (GBK bytes) and unloads it. Exit code 0 when every export
 * was found and returned a text.
 * Built with DUOYONG_IMPORT_LIBRARY (and linked with libduoyong.dll.a), it also calls the
 * interface text through the import library, so the DLL is loaded when the program starts. */
#include <stdio.h>
#include <string.h>
#include <windows.h>

#include "duoyong.h"

static FARPROC find(HMODULE dll, const char *gbk_name, const char *label) {
  FARPROC f = GetProcAddress(dll, gbk_name);
  if (f == NULL) fprintf(stderr, "c_host: %s not exported\n", label);
  return f;
}

int main(void) {
  HMODULE dll = LoadLibraryA("duoyong.dll");
  DUOYONG_VERSION_TEXT_FN version;
  DUOYONG_INVOICE_KINDS_FN invoice_kinds;
  DUOYONG_TRANSFER_FAILURE_TEXT_FN transfer_text;
  const char *text;
  int found;
  if (dll == NULL) {
    fprintf(stderr, "c_host: cannot load duoyong.dll (error %lu)\n", GetLastError());
    return 1;
  }
  /* FARPROC goes to the export's pointer type through void (*)(void), the function pointer type
   * that converts to any other without a warning (-Wcast-function-type, -Wpedantic). */
  version =
      (DUOYONG_VERSION_TEXT_FN)(void (*)(void))find(dll, DUOYONG_NAME_VERSION_TEXT, "version");
  invoice_kinds = (DUOYONG_INVOICE_KINDS_FN)(void (*)(void))find(dll, DUOYONG_NAME_INVOICE_KINDS,
                                                                 "invoice kinds");
  transfer_text = (DUOYONG_TRANSFER_FAILURE_TEXT_FN)(void (*)(void))find(
      dll, DUOYONG_NAME_TRANSFER_FAILURE_TEXT, "transfer failure text");
  if (version == NULL || invoice_kinds == NULL || transfer_text == NULL) {
    FreeLibrary(dll);
    return 1;
  }

  /* Returned texts belong to the module: print (or copy) them before the next call. */
  fputs(version(), stdout);
  printf("invoice kinds: %s\n", invoice_kinds());
  text = transfer_text(2, "-14");
  printf("download code -14: %s\n", text);
  found = text[0] != '\0';
#ifdef DUOYONG_IMPORT_LIBRARY
  text = duoyong_interface_text();
  printf("interface text through the import library: %u bytes\n", (unsigned)strlen(text));
  found = found && text[0] != '\0';
#endif

  FreeLibrary(dll); /* every text returned so far is gone with it */
  return found ? 0 : 1;
}
