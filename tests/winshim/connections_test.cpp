/*
 * Checks the table that lets a pointer be passed around as a 32-bit handle: register, look up,
 * unregister. The registered variables serve only as distinct addresses. The last test does the
 * same from several threads at once.
 */
#include <gtest/gtest.h>

#include <set>
#include <thread>
#include <vector>

#include "winshim.h"

namespace {

TEST(Connections, SamePointerSameHandleUntilUnregistered) {
  int a = 0;
  int b = 0;
  const int32_t ha = winshim_register_connection(&a);
  const int32_t hb = winshim_register_connection(&b);
  ASSERT_GT(ha, 0);
  ASSERT_GT(hb, 0);
  EXPECT_NE(ha, hb);
  EXPECT_EQ(winshim_register_connection(&a), ha);
  EXPECT_EQ(winshim_connection(ha), &a);
  EXPECT_EQ(winshim_connection(hb), &b);

  winshim_unregister_connection(ha);
  EXPECT_EQ(winshim_connection(ha), nullptr);
  EXPECT_EQ(winshim_connection(hb), &b);  // The others stay.
  const int32_t again = winshim_register_connection(&a);
  // A new registration of the same pointer gets a new handle, so an old handle kept somewhere
  // finds nothing rather than the new entry.
  EXPECT_NE(again, ha);
  EXPECT_EQ(winshim_connection(again), &a);
  EXPECT_EQ(winshim_connection(ha), nullptr);

  winshim_unregister_connection(again);
  winshim_unregister_connection(hb);
  winshim_unregister_connection(hb);  // Twice is harmless.
}

TEST(Connections, NullAndUnknownHandles) {
  // A null pointer gets 0, which is no valid handle and looks up as null.
  EXPECT_EQ(winshim_register_connection(nullptr), 0);
  EXPECT_EQ(winshim_connection(0), nullptr);
  EXPECT_EQ(winshim_connection(-1), nullptr);
  EXPECT_EQ(winshim_connection(INT32_MAX), nullptr);
}

TEST(Connections, ThreadsRegisterWithoutLosingEntries) {
  constexpr int kThreads = 4;
  constexpr int kEach = 500;
  std::vector<char> targets(kThreads * kEach);
  // Sized before the threads start, and each thread appends only to its own inner list, so the
  // test needs no lock.
  std::vector<std::vector<int32_t>> handles(kThreads);
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&, t] {
      for (int i = 0; i < kEach; ++i) {
        // Each thread has its own range of addresses: thread 2, entry 3 registers target 2 * 500 +
        // 3 = 1003.
        handles[t].push_back(winshim_register_connection(&targets[t * kEach + i]));
      }
    });
  }
  for (std::thread& t : threads) t.join();

  std::set<int32_t> distinct;
  for (int t = 0; t < kThreads; ++t) {
    for (int i = 0; i < kEach; ++i) {
      const int32_t h = handles[t][i];
      EXPECT_EQ(winshim_connection(h), &targets[t * kEach + i]);
      distinct.insert(h);
      winshim_unregister_connection(h);
    }
  }
  // All 2000 were registered before the first was removed, so a handle given out twice would make
  // the set smaller.
  EXPECT_EQ(distinct.size(), targets.size());
}

}  // namespace
