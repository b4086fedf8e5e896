#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>

#include "temp_dir.h"

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    // The windows keep the user's choices in the XDG configuration folder: the tests keep
    // theirs in a folder of their own, never in the user's.
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
    // The windows keep their recovery copies in a state folder of the tests' own, never in the
    // user's, where a copy left by a test would be offered at the user's next start.
    const tg::test::TempDir state;
    qputenv("XDG_STATE_HOME", QByteArray::fromStdString(state.path()));
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
