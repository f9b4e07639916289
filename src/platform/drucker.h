#pragma once
// The printer service: one printer (or PDF file) for the whole program, its
// list and set-up dialog, its device measures, and the scoped print session
// through which every print runs.

#include "platform/canvas.h"
#include "platform/canvas_ziele.h"

#include <QPainter>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

class QPrinter;
class QWidget;

namespace cf {

enum class Ausrichtung { WieEingestellt, Hochformat, Querformat };

// What the device reports, in device pixels unless named otherwise.
struct GeraeteMasse {
    int breitePx = 0, hoehePx = 0;              // printable area
    int breiteMm = 0, hoeheMm = 0;              // printable area in whole millimetres
    int pixelProZollX = 0, pixelProZollY = 0;
    int papierBreitePx = 0, papierHoehePx = 0;  // physical page
    int versatzXPx = 0, versatzYPx = 0;         // printable area's offset on the page
};

struct PixelProMm {
    double x = 0, y = 0;
};

// Device pixels per millimetre from the resolution (dots per inch / 25.4).
// The whole millimetres a device reports would put the scale up to 0.25 %
// off. Nothing when the device reports no size or resolution.
std::optional<PixelProMm> PixelProMmAus(const GeraeteMasse& m);

// Why a file could not be written, in the user's language, from the
// system's error number (errno): no permission, disk full, read-only,
// missing folder, ...; a number without words of its own gives the system's
// text.
QString SchreibFehlerGrund(int fehlerNr);

// Whether a PDF file was written to its end. The toolkit's PDF writer does
// not report a write that failed (a full disk), and leaves a file cut off.
bool PdfVollstaendig(const QString& pfad);

class Druckerdienst {
public:
    Druckerdienst();
    ~Druckerdienst();

    QPrinter& Printer();
    // Installed printers, the default one first.
    QStringList Druckerliste() const;
    // The selected printer, or for PDF output the file the next print writes.
    QString DruckerName() const;
    void WaehleDrucker(const QString& name);
    // Prints into PDF files named after 'pfad' instead (an empty path returns
    // to the printer).
    void SetzePdfDatei(const QString& pfad);
    // The file the next print into PDF writes (empty for a printer): the
    // chosen name, or when a file is there already the first free one of
    // "Name-2.pdf", "Name-3.pdf", ... beside it, so no print replaces an
    // earlier one. When the chosen folder is missing and cannot be made, the
    // home folder takes its place.
    QString NaechstePdfDatei() const;
    // Before a print into a PDF file: a missing folder of the file is
    // created (a fresh account has no Documents folder), or the home folder
    // is taken when it cannot be; the printer then writes the next free
    // name there. Nothing to do for a printer.
    void PdfDateiWaehlen();
    // The set-up dialog, window-modal so help windows stay usable.
    bool Einrichten(QWidget* eltern);
    GeraeteMasse Masse() const;

private:
    // Prints go into PDF files named after m_pdfDatei.
    bool PdfZiel() const;
    // The first free name after m_pdfDatei in its folder, or in the home
    // folder when that folder is not there to write into.
    QString FreieDatei(bool ordnerDa) const;

    std::unique_ptr<QPrinter> m_printer;
    QString m_pdfDatei;  // the name chosen; the printer's own holds the last one written
};

// The program's printer service (created on first use, after QApplication).
Druckerdienst& Drucker();

// The canvas of the running print job, or nullptr.
Canvas* DruckCanvas();
// Puts a canvas in place of the print job's (tests, tools); returns the previous.
Canvas* SetzeDruckCanvas(Canvas* canvas);

// Where the device measures come from (tests put a device without size in
// place); nullptr restores the printer's own. Returns the previous source.
using MassQuelle = std::function<GeraeteMasse()>;
MassQuelle SetzeMassQuelle(MassQuelle quelle);

// One print job, scoped. The constructor saves DruckAktiv and
// SchriftKorrektur, zeroes SchriftKorrektur, shows the wait cursor, sets the
// printer scale (DruckerPixelMmX/Y), the job's orientation and title, and
// opens the job; only then DruckAktiv becomes 1. Every way out (the
// destructor, Beenden, Abbrechen, a failure to start) ends or aborts the job
// and restores all of it, the printer's own orientation included. A failure
// is reported to the user once, in an error box; Ok() tells the caller.
class PrintSession {
public:
    explicit PrintSession(const QString& titel = QStringLiteral("Calcuform Ultro10.5"),
                          Ausrichtung ausrichtung = Ausrichtung::WieEingestellt);
    ~PrintSession();
    PrintSession(const PrintSession&) = delete;
    PrintSession& operator=(const PrintSession&) = delete;

    bool Ok() const { return m_ok; }
    const QString& Fehler() const { return m_fehler; }

    // The page's canvas, in device pixels from the printable area's top-left
    // corner. Only while Ok().
    Canvas& canvas() { return *m_canvas; }

    // Starts the next page, optionally turned (PDF output can turn single
    // pages; a printer refuses, and the page keeps its orientation).
    bool NeueSeite(Ausrichtung ausrichtung = Ausrichtung::WieEingestellt);
    int Seite() const { return m_seite; }
    GeraeteMasse Masse() const;

    // Ends the job; false (and reported) when it could not be completed.
    bool Beenden();
    // Drops the job without a message (the caller decided to stop).
    void Abbrechen();

private:
    void Scheitern(const QString& text);
    void Aufraeumen();

    QPrinter& m_printer;
    QPainter m_maler;
    std::unique_ptr<DruckZiel> m_ziel;
    std::unique_ptr<Canvas> m_canvas;
    Canvas* m_vorigerDruckCanvas = nullptr;
    bool m_ok = false;
    bool m_aufgeraeumt = false;
    bool m_cursor = false;
    int m_seite = 0;
    QString m_fehler;
    uint8_t m_druckAktiv = 0;
    int32_t m_schriftKorrektur = 0;
    int m_orientierung = 0;
};

}  // namespace cf
