#include "pending_answer.h"

#include "support/await_task.h"

#include <gtest/gtest.h>

namespace {

using tessaro::PendingAnswer;
using tessaro::testing::awaitTask;

// Reading the answer leaves it in place: a second waiter, and value(), read the same choice.
TEST(PendingAnswerTest, EveryReaderGetsTheChoice)
{
    const PendingAnswer::Pointer answer = PendingAnswer::make();
    answer->finish(QStringLiteral("delete"));
    EXPECT_EQ(awaitTask(answer->result()), QStringLiteral("delete"));
    EXPECT_EQ(awaitTask(answer->result()), QStringLiteral("delete"));
    EXPECT_EQ(answer->value(), QStringLiteral("delete"));
}

} // namespace
