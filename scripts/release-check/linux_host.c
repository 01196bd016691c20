/* The release check's Linux host, written from the release's README and host guide alone, not
 * from the samples: built with nothing but `pkg-config --cflags --libs duoyong` (or the CMake
 * package), it opens its own connection with the client library, hands it to winshim, loads the
 * module by its SONAME, loads the classification 部门 into a tree view with a root item and
 * prints the tree as the guide's example does ("index value text", texts in GBK), then expands
 * the item the guide expands and prints the tree again.
 *   linux_host HOST PORT USER PASSWORD DATABASE
 * Exit code 0 when every step worked. */
#include <dlfcn.h>
#include <mysql.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "duoyong.h"
#include "winshim.h"

#define CLASSIFICATION "\xb2\xbf\xc3\xc5" /* 部门 */
#define ROOT_TEXT "\xc8\xab\xb2\xbf"      /* 全部 */
#define EXPANDED_INDEX 2
#define TEXT_OF(x) #x
#define NUMBER_TEXT(x) TEXT_OF(x)

static HTREEITEM next_item(int32_t tree, uintptr_t relation, HTREEITEM item) {
  return (HTREEITEM)winshim_send_message(tree, TVM_GETNEXTITEM, relation, (intptr_t)item);
}

/* Every item in pre-order, the order the item index counts in. */
static void print_tree(int32_t tree, const char *heading) {
  HTREEITEM item = next_item(tree, TVGN_ROOT, NULL);
  int index = 0;
  printf("%s\n", heading);
  while (item != NULL) {
    char text[256];
    TVITEMA read;
    HTREEITEM up;
    memset(&read, 0, sizeof read);
    read.mask = TVIF_HANDLE | TVIF_TEXT | TVIF_PARAM;
    read.hItem = item;
    read.pszText = text;
    read.cchTextMax = (int)sizeof text;
    text[0] = '\0';
    winshim_send_message(tree, TVM_GETITEMA, 0, (intptr_t)&read);
    printf("%d %ld %s\n", index++, (long)read.lParam, text);
    if (next_item(tree, TVGN_CHILD, item) != NULL) {
      item = next_item(tree, TVGN_CHILD, item);
      continue;
    }
    for (up = item, item = NULL; up != NULL && item == NULL;
         up = next_item(tree, TVGN_PARENT, up)) {
      item = next_item(tree, TVGN_NEXT, up);
    }
  }
}

int main(int argc, char **argv) {
  MYSQL *mysql;
  void *module;
  void *symbol;
  DUOYONG_READ_CATEGORY_TREE_FN read_tree;
  DUOYONG_VERSION_TEXT_FN version_text;
  int32_t connection, tree;
  if (argc != 6) {
    fprintf(stderr, "usage: linux_host HOST PORT USER PASSWORD DATABASE\n");
    return 2;
  }
  mysql = mysql_init(NULL);
  if (mysql == NULL ||
      mysql_real_connect(mysql, argv[1], argv[3], argv[4], argv[5], (unsigned)atoi(argv[2]), NULL,
                         0) == NULL ||
      mysql_set_character_set(mysql, "gbk") != 0) {
    fprintf(stderr, "linux_host: no connection: %s\n", mysql != NULL ? mysql_error(mysql) : "");
    return 1;
  }
  module = dlopen("libduoyong.so." NUMBER_TEXT(DUOYONG_VERSION_MAJOR), RTLD_NOW | RTLD_LOCAL);
  if (module == NULL) {
    fprintf(stderr, "linux_host: %s\n", dlerror());
    return 1;
  }
  /* dlsym gives a data pointer; copying its bytes is the portable way to a function pointer. */
  symbol = dlsym(module, DUOYONG_NAME_READ_CATEGORY_TREE);
  memcpy(&read_tree, &symbol, sizeof read_tree);
  symbol = dlsym(module, DUOYONG_NAME_VERSION_TEXT);
  memcpy(&version_text, &symbol, sizeof version_text);
  if (read_tree == NULL || version_text == NULL) {
    fprintf(stderr, "linux_host: an export is missing\n");
    return 1;
  }
  if (strstr(version_text(), DUOYONG_VERSION_TEXT) == NULL) {
    fprintf(stderr, "linux_host: the module is not of version " DUOYONG_VERSION_TEXT "\n");
    return 1;
  }

  connection = winshim_register_connection(mysql);
  tree = winshim_create_window("SysTreeView32");
  read_tree(connection, tree, CLASSIFICATION, -1, ROOT_TEXT, 0);
  print_tree(tree, "loaded");
  /* The host's answer to the expansion of an item: the module reads its children. */
  read_tree(connection, tree, CLASSIFICATION, EXPANDED_INDEX, ROOT_TEXT, 0);
  print_tree(tree, "expanded");

  winshim_destroy_window(tree);
  winshim_unregister_connection(connection);
  dlclose(module);
  mysql_close(mysql);
  return 0;
}
