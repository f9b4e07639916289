// The full-size development of 600 mm diameter, eight sheets, printed to a
// PDF file through the real print path.

#include "core/gemeinsam.h"
#include "core/zahlen.h"
#include "platform/drucker.h"
#include "platform/testdienste.h"
#include "printing/druck_abwicklung.h"
#include "printing/druck_seite.h"
#include "printing/vollformat.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPageLayout>
#include <QPrinter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

void Anwendung()
{
    static int argc = 1;
    static char name[] = "druck_bench";
    static char* argv[] = {name, nullptr};
    if (!QApplication::instance()) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        // Left to the end of the process: destroyed among the exit handlers
        // it would outlive objects of the toolkit it still owns.
        new QApplication(argc, argv);
    }
}

void BM_Abwicklung8BlaetterPdf(benchmark::State& state)
{
    Anwendung();
    cf::ResetGemeinsam();
    cf::G.Sprache = "DE";
    cf::G.Vollkreis360Aktiv = 1;
    cf::SetzeSystemDezimalTrenner('.');
    cf::test::FakeMeldungen boxen;
    QTemporaryDir ordner;
    QPrinter& p = cf::Drucker().Printer();
    const QPageLayout vorher = p.pageLayout();
    cf::Drucker().SetzePdfDatei(ordner.filePath(QStringLiteral("abwicklung.pdf")));
    p.setResolution(600);
    p.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(12, 17, 8, 23),
                                QPageLayout::Millimeter));
    p.setFullPage(false);
    const double D = 600, alpha = 10;
    if (cf::AbwicklungFormatWaehlen(D, alpha, cf::DruckerGeometrie(cf::Ausrichtung::Hochformat)).blaetter != 8)
        state.SkipWithError("the development does not take eight sheets");
    for (auto _ : state) {
        if (cf::AbwicklungOriginalDrucken(D, alpha, 0, 3).art != cf::DruckAusgang::Gedruckt)
            state.SkipWithError("not printed");
        // Each print takes the next free name: clear the folder so that every
        // iteration writes the same first file, as a user's first print does.
        state.PauseTiming();
        for (const QString& datei : QDir(ordner.path()).entryList(QDir::Files))
            QFile::remove(ordner.filePath(datei));
        state.ResumeTiming();
    }
    p.setPageLayout(vorher);
    cf::Drucker().SetzePdfDatei(QString());
    state.SetLabel("no goal set: a figure to compare");
}
BENCHMARK(BM_Abwicklung8BlaetterPdf)->Unit(benchmark::kMillisecond);

}  // namespace
