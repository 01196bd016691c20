/*
 * Works out the manager window's control positions on a copy of their rectangles and moves nothing
 * itself. It goes from top to bottom and left to right, and the order matters because later steps
 * read edges that earlier ones have just set.
 */
#include "config/manager_layout.h"

namespace config {

配置项管理布局 子程序_配置项管理布局(int CW, int CH, 配置项管理布局 p) {
  ui::Rect& bar = p.工具条_管理;
  bar.left = 8;
  bar.top = 0;
  bar.width = CW;

  ui::Rect& board = p.画板1;
  board.left = -3;
  board.top = bar.top + bar.height;
  board.width = CW + 6;

  ui::Rect& label1 = p.标签1;
  label1.left = 8;
  label1.top = board.top + board.height + 5;
  label1.height = 20;

  ui::Rect& tree = p.树型框_配置项;
  // The height is measured from where the tree stood before this move, as the host's windows do.
  const int old_tree_top = tree.top;
  tree.left = 8;
  tree.top = label1.top + label1.height;
  // With CH 540 and an old top of 88 the height is 540 - 88 - 8 = 444.
  tree.height = CH - old_tree_top - 8;

  ui::Rect& splitter = p.分隔条1;
  splitter.left = tree.left + tree.width;
  splitter.top = tree.top;
  splitter.width = 5;
  splitter.height = tree.height;

  ui::Rect& label2 = p.标签2;
  label2.left = splitter.left + splitter.width + 5;
  label2.top = label1.top;
  label2.height = 20;

  ui::Rect& list = p.超级列表框_显示;
  list.left = splitter.left + splitter.width;
  list.top = tree.top;
  // Leaves 8 at the right: with CW 720 and a tree 180 wide, the splitter starts at 188 and the
  // list runs from 193 for 519, ending at 712.
  list.width = CW - splitter.left - splitter.width - 8;
  list.height = tree.height - p.外形框_外形.height;

  ui::Rect& shape = p.外形框_外形;
  shape.left = CW - shape.width - 8;
  shape.top = list.top + list.height;
  return p;
}

}  // namespace config
