// Renders figure routines into PNG files, one file per table row, so every
// figure can be looked at in each language and with each marking without
// clicking through the program.
//
//   gallery [--out DIR] [NAME-PART ...]
//
// Each row sets the shared state a figure reads (language, marking, inputs)
// and draws on a paint box of the figure's size. A new figure is one row.

#include "core/gemeinsam.h"
#include "core/zahlen.h"
#include "drawing/startseite.h"
#include "platform/paintbox.h"

#include <QApplication>
#include <QDir>
#include <QStringList>

#include <cstdio>
#include <functional>
#include <vector>

namespace {

struct GalerieBild {
    const char* datei;  // file name without ".png"
    int breite, hoehe;  // the paint box at 96 pixels per inch
    std::function<void()> vorbereiten;
    std::function<void(TPaintBox&)> zeichnen;
};

void Deutsch() { cf::G.Sprache = "DE"; }
void Englisch() { cf::G.Sprache = "EN"; }

void Startseite(TPaintBox& box)
{
    cf::StartseiteEingaben e;
    e.fensterBreite = 1020;
    e.fensterHoehe = 716;
    cf::ZeichneStartseite(box.Canvas(), e);
}

const std::vector<GalerieBild>& Bilder()
{
    static const std::vector<GalerieBild> bilder = {
        {"startseite_de", 640, 400, [] { Deutsch(); cf::G.ModulNr = cf::ModulStartseite; }, Startseite},
        {"startseite_en", 640, 400, [] { Englisch(); cf::G.ModulNr = cf::ModulStartseite; }, Startseite},
        {"startseite_diagnose", 640, 400,
         [] {
             Deutsch();
             cf::G.ModulNr = cf::ModulStartseite;
             cf::G.DiagnoseAnzeige = 1;
         },
         Startseite},
    };
    return bilder;
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    cf::SetzeSystemDezimalTrenner('.');

    QString ausgabe = QStringLiteral("gallery");
    QStringList filter;
    const QStringList args = app.arguments().mid(1);
    for (int i = 0; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--out") && i + 1 < args.size())
            ausgabe = args[++i];
        else
            filter << args[i];
    }
    if (!QDir().mkpath(ausgabe)) {
        std::fprintf(stderr, "cannot create %s\n", qPrintable(ausgabe));
        return 1;
    }

    int geschrieben = 0, fehler = 0;
    for (const GalerieBild& b : Bilder()) {
        const QString name = QString::fromLatin1(b.datei);
        bool gewaehlt = filter.isEmpty();
        for (const QString& f : filter)
            gewaehlt = gewaehlt || name.contains(f);
        if (!gewaehlt)
            continue;
        // Every picture starts from the state of program start at 96 dpi.
        cf::ResetGemeinsam();
        cf::G.DpiFaktor = 1.0;
        cf::G.SchriftKorrektur = 0;
        b.vorbereiten();
        TPaintBox box;
        box.SetPixelProZoll(96);
        box.resize(b.breite, b.hoehe);
        box.OnPaint = [&box, &b] { b.zeichnen(box); };
        box.Neuzeichnen();
        const QString pfad = QDir(ausgabe).filePath(name + QStringLiteral(".png"));
        if (box.Bild().save(pfad)) {
            std::printf("%s\n", qPrintable(pfad));
            ++geschrieben;
        } else {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(pfad));
            ++fehler;
        }
    }
    if (geschrieben == 0 && fehler == 0)
        std::fprintf(stderr, "no picture matches\n");
    return fehler == 0 && geschrieben > 0 ? 0 : 1;
}
