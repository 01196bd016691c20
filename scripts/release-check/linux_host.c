/* The release check's Linux host, written from the release's README and host guide alone, not
 * from the samples: built with nothing but `pkg-config --cflags --libs duoyong`, it opens its own
 * connection with the client library, hands it to winshim, loads the module by its SONAME,
 * loads the classification 部门 into a tree view with a root item and prints the tree as the
 * guide's example does ("index value text", texts in GBK), then expands the item the guide
 * expands and prints the tree again.
 *   linux_host HOST PORT USER PASSWORD DATABASE [EXPORT]
 * With EXPORT it probes what that export loads instead: in a process without the host libraries
 * it calls the export (by its number) with ordinary arguments on the sample data, or (100 + its
 * number) with arguments it refuses, and the module reports each host library the call needed
 * as not loaded, on stderr, once; the release compares that with the guide's table of libraries
 * by export. Exit code 0 when every step worked. */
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

/* The export of that GBK name into *fn (a function pointer of the export's type). */
#define find(module, name, fn) find_symbol(module, name, fn, sizeof *(fn))

static int find_symbol(void *module, const char *name, void *fn, size_t size) {
  /* dlsym gives a data pointer; copying its bytes is the portable way to a function pointer. */
  void *symbol = dlsym(module, name);
  if (symbol == NULL || size != sizeof symbol) {
    fprintf(stderr, "linux_host: an export is missing\n");
    return 0;
  }
  memcpy(fn, &symbol, size);
  return 1;
}

static int probe(void *module, int32_t c, int32_t tree, int number) {
  switch (number) {
    case 1: {
      DUOYONG_READ_CATEGORY_TREE_FN f;
      if (!find(module, DUOYONG_NAME_READ_CATEGORY_TREE, &f)) return 1;
      f(c, tree, "\xb2\xbf\xc3\xc5", -1, "\xc8\xab\xb2\xbf", 0);
      f(c, tree, "\xb2\xbf\xc3\xc5", 2, "\xc8\xab\xb2\xbf", 0);
      break;
    }
    case 2: {
      DUOYONG_READ_TIME_TREE_FN f;
      if (!find(module, DUOYONG_NAME_READ_TIME_TREE, &f)) return 1;
      f(c, tree, "jxc_zb", "\xc8\xd5\xc6\xda", 1, 0, 1, 2);
      break;
    }
    case 3: {
      DUOYONG_INVOICE_KINDS_FN f;
      if (!find(module, DUOYONG_NAME_INVOICE_KINDS, &f)) return 1;
      f();
      break;
    }
    case 4: {
      DUOYONG_DELETE_BUTTON_HANDLE_FN f;
      if (!find(module, DUOYONG_NAME_DELETE_BUTTON_HANDLE, &f)) return 1;
      f();
      break;
    }
    case 7: {
      DUOYONG_PRICE_NAMES_FN f;
      if (!find(module, DUOYONG_NAME_PRICE_NAMES, &f)) return 1;
      f();
      break;
    }
    case 8: {
      DUOYONG_BRANCH_NUMBERS_FN f;
      if (!find(module, DUOYONG_NAME_BRANCH_NUMBERS, &f)) return 1;
      f(c, "personmanage_sort", "bm_1", "\xb2\xbf\xc3\xc5");
      break;
    }
    case 9: {
      DUOYONG_CONFIG_VALUE_FN f;
      if (!find(module, DUOYONG_NAME_CONFIG_VALUE, &f)) return 1;
      f(c, "\xb4\xf2\xd3\xa1\xb7\xdd\xca\xfd", "043");
      break;
    }
    case 10: {
      DUOYONG_DELETE_ORDER_FN f;
      if (!find(module, DUOYONG_NAME_DELETE_ORDER, &f)) return 1;
      f(c, "012", "jxc_zb", "\xb6\xa9\xb5\xa5\xba\xc5", "jxc_dd_js", "\xb5\xa5\xba\xc5",
        "XS_20070129_001");
      break;
    }
    case 11: {
      DUOYONG_TRANSFER_FAILURE_TEXT_FN f;
      if (!find(module, DUOYONG_NAME_TRANSFER_FAILURE_TEXT, &f)) return 1;
      f(2, "-14");
      break;
    }
    case 12: {
      DUOYONG_NEXT_DOCUMENT_NUMBER_FN f;
      if (!find(module, DUOYONG_NAME_NEXT_DOCUMENT_NUMBER, &f)) return 1;
      f(c, "jxc_zb", "\xb6\xa9\xb5\xa5\xba\xc5", "XS");
      break;
    }
    case 13: {
      DUOYONG_HAS_CLASSIFICATION_FN f;
      if (!find(module, DUOYONG_NAME_HAS_CLASSIFICATION, &f)) return 1;
      f(c, "\xb2\xbf\xc3\xc5");
      break;
    }
    case 14: {
      DUOYONG_ADD_TOP_CATEGORY_FN f;
      if (!find(module, DUOYONG_NAME_ADD_TOP_CATEGORY, &f)) return 1;
      f(c, "xfl_1", "\xd0\xc2\xb7\xd6\xc0\xe0", "", "\xd0\xc2\xb7\xd6\xc0\xe0\xcf\xee", 1);
      break;
    }
    case 16: {
      DUOYONG_ADD_ORDER_MASTER_FN f;
      if (!find(module, DUOYONG_NAME_ADD_ORDER_MASTER, &f)) return 1;
      f(c, "\xca\xd5\xbe\xdd", "XS_20270101_001", "012");
      break;
    }
    case 18: {
      DUOYONG_VERSION_TEXT_FN f;
      if (!find(module, DUOYONG_NAME_VERSION_TEXT, &f)) return 1;
      f();
      break;
    }
    case 19: {
      DUOYONG_INTERFACE_TEXT_FN f;
      if (!find(module, DUOYONG_NAME_INTERFACE_TEXT, &f)) return 1;
      f();
      break;
    }
    /* 100 + n: export n with an argument it refuses (an empty text, connection 0). */
    case 109: {
      DUOYONG_CONFIG_VALUE_FN f;
      if (!find(module, DUOYONG_NAME_CONFIG_VALUE, &f)) return 1;
      f(c, "", "043");
      break;
    }
    case 114: {
      DUOYONG_ADD_TOP_CATEGORY_FN f;
      if (!find(module, DUOYONG_NAME_ADD_TOP_CATEGORY, &f)) return 1;
      f(c, "", "", "", "", 1);
      break;
    }
    case 116: {
      DUOYONG_ADD_ORDER_MASTER_FN f;
      if (!find(module, DUOYONG_NAME_ADD_ORDER_MASTER, &f)) return 1;
      f(0, "", "", "");
      break;
    }
    default:
      fprintf(stderr, "linux_host: no probe of export %d\n", number);
      return 2;
  }
  return 0;
}

int main(int argc, char **argv) {
  MYSQL *mysql;
  void *module;
  DUOYONG_READ_CATEGORY_TREE_FN read_tree;
  DUOYONG_VERSION_TEXT_FN version_text;
  int32_t connection, tree;
  int rc = 0;
  if (argc != 6 && argc != 7) {
    fprintf(stderr, "usage: linux_host HOST PORT USER PASSWORD DATABASE [EXPORT]\n");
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
  if (!find(module, DUOYONG_NAME_READ_CATEGORY_TREE, &read_tree) ||
      !find(module, DUOYONG_NAME_VERSION_TEXT, &version_text)) {
    return 1;
  }
  if (strstr(version_text(), DUOYONG_VERSION_TEXT) == NULL) {
    fprintf(stderr, "linux_host: the module is not of version " DUOYONG_VERSION_TEXT "\n");
    return 1;
  }

  connection = winshim_register_connection(mysql);
  tree = winshim_create_window("SysTreeView32");
  if (argc == 7) {
    rc = probe(module, connection, tree, atoi(argv[6]));
  } else {
    read_tree(connection, tree, CLASSIFICATION, -1, ROOT_TEXT, 0);
    print_tree(tree, "loaded");
    /* The host's answer to the expansion of an item: the module reads its children. */
    read_tree(connection, tree, CLASSIFICATION, EXPANDED_INDEX, ROOT_TEXT, 0);
    print_tree(tree, "expanded");
  }

  winshim_destroy_window(tree);
  winshim_unregister_connection(connection);
  dlclose(module);
  mysql_close(mysql);
  return rc;
}
