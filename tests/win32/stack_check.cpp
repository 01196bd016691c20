#include "stack_check.h"

// Pushes the arguments right to left, calls, and compares the stack pointer after the call with
// the one after the pushes. ebx and esi are callee-saved, so they survive the call.
asm(R"(
  .text
  .globl _dy_bytes_popped_by
_dy_bytes_popped_by:
  pushl %ebp
  movl %esp, %ebp
  pushl %ebx
  pushl %esi
  movl 12(%ebp), %esi
  movl 16(%ebp), %ecx
1:
  testl %ecx, %ecx
  jz 2f
  decl %ecx
  pushl (%esi,%ecx,4)
  jmp 1b
2:
  movl %esp, %ebx
  call *8(%ebp)
  movl %esp, %eax
  subl %ebx, %eax
  leal -8(%ebp), %esp
  popl %esi
  popl %ebx
  popl %ebp
  ret
)");
