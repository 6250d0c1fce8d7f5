#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "platform/core/scoped_flag.h"

using namespace kesto;

TEST(ScopedFlag, SetInsideClearedAfterEvenWhenAnExceptionLeaves) {
  bool busy = false;
  {
    TScopedFlag guard(busy);
    EXPECT_TRUE(busy);
  }
  EXPECT_FALSE(busy);
  EXPECT_THROW(
      {
        TScopedFlag guard(busy);
        throw std::runtime_error("handler failed");
      },
      std::runtime_error);
  EXPECT_FALSE(busy);
}

TEST(ScopedFlag, LeavesTheFlagAloneWhenItsOwnerWasFreedInside) {
  // The owner's flag lives in memory the owner frees: the guard must not write there afterwards.
  struct TOwner {
    bool busy = false;
    std::shared_ptr<int> alive = std::make_shared<int>(0);
  };
  auto owner = std::make_unique<TOwner>();
  bool* flag = &owner->busy;
  std::weak_ptr<void> token = owner->alive;
  {
    TScopedFlag guard(owner->busy, token);
    EXPECT_TRUE(*flag);
    // Instead of freeing, keep the memory but end the token, so the write can be seen not to happen.
    owner->alive.reset();
  }
  EXPECT_TRUE(*flag);

  auto living = std::make_unique<TOwner>();
  { TScopedFlag guard(living->busy, living->alive); }
  EXPECT_FALSE(living->busy);
}
