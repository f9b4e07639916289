// Test main for everything that needs a QApplication: the offscreen platform
// is forced here, because test discovery runs the binary without ctest's
// environment.

#include "core/zahlen.h"

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QPointer>
#include <QStandardPaths>
#include <QTemporaryDir>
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
    // A desktop-sized screen: the offscreen default of 800 x 600 is smaller
    // than the main window as designed, and a window is kept on its screen.
    QTemporaryDir bildschirmOrdner;
    const QString bildschirm = bildschirmOrdner.filePath(QStringLiteral("bildschirm.json"));
    {
        QFile f(bildschirm);
        if (bildschirmOrdner.isValid() && f.open(QIODevice::WriteOnly))
            f.write("{\"screens\":[{\"name\":\"test\",\"x\":0,\"y\":0,\"width\":1920,\"height\":1200,"
                    "\"logicalDpi\":96,\"logicalBaseDpi\":96,\"dpr\":1}]}");
    }
    qputenv("QT_QPA_PLATFORM", QFile::exists(bildschirm) ? ("offscreen:configfile=" + bildschirm).toUtf8()
                                                          : QByteArray("offscreen"));
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    cf::SetzeSystemDezimalTrenner('.');
    ::testing::InitGoogleTest(&argc, argv);
    ModaleFensterUeberwachen(app);
    return RUN_ALL_TESTS();
}
