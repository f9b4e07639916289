// Test main for everything that needs a QApplication: the offscreen platform
// is forced here, because test discovery runs the binary without ctest's
// environment.

#include "core/zahlen.h"

#include <QApplication>
#include <QStandardPaths>
#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    cf::SetzeSystemDezimalTrenner('.');
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
