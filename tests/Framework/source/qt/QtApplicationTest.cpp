#include "PlatformApp.h"

#include <QString>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>

// An X event reader that logs while the process's statics go would have its message formatted
// from storage already freed: once main has returned, a message is dropped without a look at
// what it names.
TEST(PlatformEndTest, DropsALaterMessageWithoutReadingWhatItNames)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            qSetMessagePattern(QStringLiteral("%{file}:%{function}: %{message}"));
            PlatformEnd();
            const auto* gone = reinterpret_cast<const char*>(static_cast<uintptr_t>(0xffffffff00000000));
            const QMessageLogContext context(gone, 1, gone, "qt.qpa.eventreader");
            qt_message_output(QtWarningMsg, context, QStringLiteral("[heap] nodes on heap: 101"));
            std::exit(0);
        },
        testing::ExitedWithCode(0), "");
}
