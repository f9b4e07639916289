// Test main for everything that needs a QApplication: the offscreen platform
// is forced here, because test discovery runs the binary without ctest's
// environment.

#include "core/zahlen.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QStandardPaths>
#include <QTimer>
#include <gtest/gtest.h>

#include <memory>

namespace {

// A modal window that nobody answers would block a test until ctest's
// timeout. Tests answer boxes through fakes or timers within a second or
// two; one still open after several seconds fails the running test and is
// closed, so the run goes on.
void ModaleFensterUeberwachen(QApplication& app)
{
    auto* timer = new QTimer(&app);
    struct Stand {
        QPointer<QWidget> fenster;
        int sekunden = 0;
    };
    auto stand = std::make_shared<Stand>();
    QObject::connect(timer, &QTimer::timeout, [stand] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || modal != stand->fenster.data()) {
            stand->fenster = modal;
            stand->sekunden = 0;
            return;
        }
        if (++stand->sekunden < 8)
            return;
        ADD_FAILURE() << "a modal window stayed open unanswered: "
                      << modal->metaObject()->className() << " \"" << modal->windowTitle().toStdString() << "\"";
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->reject();
        else
            modal->close();
        stand->fenster = nullptr;
        stand->sekunden = 0;
    });
    timer->start(1000);
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    cf::SetzeSystemDezimalTrenner('.');
    ::testing::InitGoogleTest(&argc, argv);
    ModaleFensterUeberwachen(app);
    return RUN_ALL_TESTS();
}
