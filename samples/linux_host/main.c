/* A small host of libduoyong.so: loads the module by its file, finds two exports by their GBK
 * names from duoyong.h, prints the version text (GBK bytes) and checks that winshim gives a tree
 * view, as a host does before it asks the module to fill one. Exit code 0 when all of it worked.
 *   linux_host [module file]      (default: DUOYONG_MODULE of the build) */
#include <dlfcn.h>
#include <stdio.h>
#include <string.h>

#include "duoyong.h"
#include "winshim.h"

#ifndef DUOYONG_MODULE
#define DUOYONG_MODULE "libduoyong.so.2"
#endif

int main(int argc, char **argv) {
  const char *path = argc > 1 ? argv[1] : DUOYONG_MODULE;
  void *module = dlopen(path, RTLD_NOW | RTLD_LOCAL);
  DUOYONG_VERSION_TEXT_FN version;
  DUOYONG_INTERFACE_TEXT_FN interface_text;
  int32_t tree;
  int ok;
  if (module == NULL) {
    fprintf(stderr, "linux_host: %s\n", dlerror());
    return 1;
  }
  /* dlsym gives a data pointer; copying it is the portable way to a function pointer. */
  {
    void *v = dlsym(module, DUOYONG_NAME_VERSION_TEXT);
    void *i = dlsym(module, DUOYONG_NAME_INTERFACE_TEXT);
    if (v == NULL || i == NULL) {
      fprintf(stderr, "linux_host: an export is missing\n");
      dlclose(module);
      return 1;
    }
    memcpy(&version, &v, sizeof version);
    memcpy(&interface_text, &i, sizeof interface_text);
  }

  /* Returned texts belong to the module until the next call of the same export. */
  fputs(version(), stdout);
  /* "模块编号：043" in GBK */
  ok = strstr(version(), "\xc4\xa3\xbf\xe9\xb1\xe0\xba\xc5\xa3\xba\x30\x34\x33") != NULL;
  printf("interface text: %u bytes\n", (unsigned)strlen(interface_text()));

  tree = winshim_create_window("SysTreeView32");
  printf("tree view window: %d\n", (int)tree);
  ok = ok && tree > 0;
  winshim_destroy_window(tree);

  dlclose(module);
  return ok ? 0 : 1;
}
