/*
 * Holds the program's one QPrinter and runs a print job as a scoped session that borrows it. A
 * session turns the page, reads the device measures, derives the scale, picks a free PDF name and
 * opens its painter, in that order, because the later steps rest on the earlier ones. While the
 * job runs, flags in G and a global canvas pointer describe it; a single clean-up routine, which
 * takes effect once, puts the saved state back. For PDF output the file system supplies what the
 * printer does not tell: why a file would not open, and whether the finished file has its end
 * mark.
 */
#include "platform/drucker.h"

#include "core/gemeinsam.h"
#include "platform/meldung.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStorageInfo>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

namespace cf {

namespace {

// Borrowed, not owned: a session points it at its own canvas and puts the earlier pointer back
// before that canvas is destroyed.
Canvas* g_druckCanvas = nullptr;
// While this is empty, Masse() asks the printer; once set, it answers in the printer's place, for
// a session's scale as well.
MassQuelle g_massQuelle;

QString Titel() { return QString::fromUtf8(DE_EN("Drucken", "Print")); }

bool Belegt(const QString& pfad)
{
    // A dangling link counts: writing through it would create its target.
    const QFileInfo info(pfad);
    // exists() follows a link and is false when the target is missing, so the link itself is asked
    // for too.
    return info.exists() || info.isSymLink();
}

// "name" in the folder, or the first of "stem-2.ext", "stem-3.ext", ... that
// nothing occupies.
QString FreierName(const QString& ordner, const QString& name)
{
    const QDir dir(ordner);
    const QString erster = dir.filePath(name);
    if (!Belegt(erster))
        return erster;
    const QFileInfo info(name);
    // Only the last suffix is split off: "a.b.pdf" gives "a.b" and ".pdf", so its first numbered
    // name is "a.b-2.pdf".
    const QString stamm = info.completeBaseName();
    const QString endung = info.suffix().isEmpty() ? QString() : QLatin1Char('.') + info.suffix();
    // With "Plan.pdf" and "Plan-2.pdf" taken, n = 2 is refused and n = 3 gives "Plan-3.pdf".
    for (int n = 2;; ++n) {
        const QString kandidat = dir.filePath(QStringLiteral("%1-%2%3").arg(stamm).arg(n).arg(endung));
        if (!Belegt(kandidat))
            return kandidat;
    }
}

// Whether a print could write into the folder: it is there, or the nearest
// folder above it that is there lets the missing ones be made. Asked without
// making anything, so showing a form leaves no folder behind.
bool OrdnerMachbar(const QString& ordner)
{
    QFileInfo info(ordner);
    // A folder that is there counts without a look at its permissions. mkpath() in
    // PdfDateiWaehlen() answers the same way, so the name shown and the name used come from the
    // same folder.
    if (info.isDir())
        return true;
    QString pfad = QDir::cleanPath(info.absoluteFilePath());
    while (!QFileInfo::exists(pfad)) {
        const QString oben = QFileInfo(pfad).absolutePath();
        // The root is its own parent; an unchanged path means there is nothing left to climb.
        if (oben == pfad)
            return false;
        pfad = oben;
    }
    // For /home/a/x/y with only /home/a there, the climb stops at /home/a, which must be a folder
    // and not a file for the missing ones to be made in it.
    const QFileInfo vorhanden(pfad);
    return vorhanden.isDir() && vorhanden.isWritable();
}

// The reason a PDF file cannot be written, asked of the system the way the
// printer opens it; empty when it can be opened now. A file made by asking
// is removed again.
QString PdfDateiGrund(const QString& pfad)
{
    const QByteArray name = QFile::encodeName(pfad);
    // Noted before open(), which may create the file: afterwards a new file and an old one look
    // alike, and the old one could be removed below.
    const bool warDa = Belegt(pfad);
    // Without O_TRUNC the content of a file already there stays as it is, and O_CREAT makes a
    // missing file test the folder's permissions.
    const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0666);
    if (fd < 0)
        return SchreibFehlerGrund(errno);
    ::close(fd);
    if (!warDa)
        ::unlink(name.constData());
    return QString();
}

// The reason a PDF file was cut off: a full disk is the one the system can
// still tell afterwards.
QString PdfAbbruchGrund(const QString& pfad)
{
    // The file's folder is asked, which also works when the file itself is gone. An empty result
    // makes MitGrund() leave the reason out.
    const QStorageInfo platz(QFileInfo(pfad).absolutePath());
    if (platz.isValid() && platz.bytesAvailable() <= 0)
        return SchreibFehlerGrund(ENOSPC);
    return QString();
}

// A failure message with the file and, when known, its reason.
QString MitGrund(const char* deutsch, const char* englisch, const QString& ziel, const QString& grund)
{
    // The template needs a %1 for the target. The reason is added after arg(), so a percent sign
    // in it is not taken for a placeholder.
    QString text = QString::fromUtf8(DE_EN(deutsch, englisch)).arg(ziel);
    if (!grund.isEmpty())
        text += QStringLiteral("\n\r") + grund;
    return text;
}

}  // namespace

QString SchreibFehlerGrund(int fehlerNr)
{
    struct Grund {
        int nr;
        const char* deutsch;
        const char* englisch;
    };
    static const Grund kGruende[] = {
        {EACCES, "Keine Berechtigung, in diesen Ordner oder diese Datei zu schreiben.",
         "No permission to write into this folder or file."},
        {EPERM, "Keine Berechtigung, in diesen Ordner oder diese Datei zu schreiben.",
         "No permission to write into this folder or file."},
        {ENOSPC, "Der Datenträger ist voll.", "The disk is full."},
        {EDQUOT, "Der zugeteilte Speicherplatz ist aufgebraucht.", "The disk quota is used up."},
        {EROFS, "Der Datenträger ist schreibgeschützt.", "The disk is read-only."},
        {ENOENT, "Der Ordner ist nicht vorhanden.", "The folder does not exist."},
        {ENOTDIR, "Ein Teil des Pfads ist kein Ordner.", "Part of the path is not a folder."},
        {EISDIR, "Unter diesem Namen steht ein Ordner.", "A folder has this name."},
        {ENAMETOOLONG, "Der Name ist zu lang.", "The name is too long."},
    };
    // A linear search through a handful of entries; the language is applied only to the one that
    // matches.
    for (const Grund& g : kGruende)
        if (g.nr == fehlerNr)
            return QString::fromUtf8(DE_EN(g.deutsch, g.englisch));
    // strerror() answers in the encoding of the locale, hence the local 8-bit conversion instead
    // of UTF-8.
    return QString::fromLocal8Bit(std::strerror(fehlerNr));
}

bool PdfVollstaendig(const QString& pfad)
{
    QFile datei(pfad);
    // The mark is five bytes long, so a shorter file cannot hold it.
    if (!datei.open(QIODevice::ReadOnly) || datei.size() < 5)
        return false;
    // The writer ends every file with its end-of-file mark and a line break.
    datei.seek(std::max<qint64>(0, datei.size() - 32));
    // Only the tail is read: for a file of 1000 bytes from position 968, for one below 32 bytes
    // from its start. A mark further up does not count as the end.
    return datei.readAll().contains("%%EOF");
}

std::optional<PixelProMm> PixelProMmAus(const GeraeteMasse& m)
{
    // A device without metrics (no printer, a driver that reports nothing)
    // cannot be scaled; dividing by its zero millimetres would be the old fault.
    if (m.breitePx <= 0 || m.hoehePx <= 0 || m.breiteMm <= 0 || m.hoeheMm <= 0 || m.pixelProZollX <= 0 ||
        m.pixelProZollY <= 0)
        return std::nullopt;
    // 600 dots per inch give 600 / 25.4 = 23.62 pixels per millimetre. Both directions are kept
    // apart because a device may resolve them differently.
    return PixelProMm{m.pixelProZollX / 25.4, m.pixelProZollY / 25.4};
}

// ---------------------------------------------------------------- service
Druckerdienst::Druckerdienst() : m_printer(std::make_unique<QPrinter>(QPrinter::HighResolution)) {}
Druckerdienst::~Druckerdienst() = default;

QPrinter& Druckerdienst::Printer() { return *m_printer; }

QStringList Druckerdienst::Druckerliste() const
{
    QStringList namen = QPrinterInfo::availablePrinterNames();
    const QString standard = QPrinterInfo::defaultPrinterName();
    // removeAll() doubles as the test that the default is in the list, so an empty or unlisted
    // default name is not put in front.
    if (namen.removeAll(standard) > 0)
        namen.prepend(standard);
    return namen;
}

QString Druckerdienst::DruckerName() const
{
    if (m_printer->outputFormat() == QPrinter::PdfFormat)
        return NaechstePdfDatei();
    return m_printer->printerName();
}

void Druckerdienst::WaehleDrucker(const QString& name)
{
    m_pdfDatei.clear();
    // The native format comes before the name, because QPrinter goes to PDF format by itself when
    // the name is empty. With m_pdfDatei cleared, PdfZiel() stays false even then.
    m_printer->setOutputFormat(QPrinter::NativeFormat);
    m_printer->setPrinterName(name);
}

void Druckerdienst::SetzePdfDatei(const QString& pfad)
{
    m_pdfDatei = pfad;
    if (pfad.isEmpty()) {
        m_printer->setOutputFileName(QString());
        m_printer->setOutputFormat(QPrinter::NativeFormat);
        return;
    }
    // The format is set explicitly, so a name without the .pdf suffix is written as PDF too.
    m_printer->setOutputFormat(QPrinter::PdfFormat);
    m_printer->setOutputFileName(pfad);
}

bool Druckerdienst::PdfZiel() const
{
    // Both conditions are needed: the printer can be in PDF format without a file name having been
    // chosen.
    return m_printer->outputFormat() == QPrinter::PdfFormat && !m_pdfDatei.isEmpty();
}

// The callers bring their own answer about the folder: NaechstePdfDatei() only asks whether it
// could be made, PdfDateiWaehlen() makes it.
QString Druckerdienst::FreieDatei(bool ordnerDa) const
{
    const QFileInfo datei(m_pdfDatei);
    return FreierName(ordnerDa ? datei.absolutePath() : QDir::homePath(), datei.fileName());
}

QString Druckerdienst::NaechstePdfDatei() const
{
    if (!PdfZiel())
        return QString();
    // Worked out afresh on each call and not reserved, so a file that appears in the meantime
    // moves the number on.
    return FreieDatei(OrdnerMachbar(QFileInfo(m_pdfDatei).absolutePath()));
}

void Druckerdienst::PdfDateiWaehlen()
{
    // Only the printer gets the numbered name. As m_pdfDatei stays as chosen, the print after
    // "Plan-2.pdf" becomes "Plan-3.pdf" and not "Plan-2-2.pdf".
    if (PdfZiel())
        m_printer->setOutputFileName(FreieDatei(QDir().mkpath(QFileInfo(m_pdfDatei).absolutePath())));
}

bool Druckerdienst::Einrichten(QWidget* eltern)
{
    // The dialog offers the name chosen, not the last file written.
    if (PdfZiel())
        m_printer->setOutputFileName(m_pdfDatei);
    QPrintDialog dialog(m_printer.get(), eltern);
    // Without a parent there is no window to be modal to, so the whole application is blocked
    // instead.
    dialog.setWindowModality(eltern ? Qt::WindowModal : Qt::ApplicationModal);
    const bool ok = dialog.exec() == QDialog::Accepted;
    // The dialog works on the printer itself and can change format and file, so the chosen name is
    // taken over from there. Choosing a real printer empties it, which ends PDF output.
    m_pdfDatei = m_printer->outputFormat() == QPrinter::PdfFormat ? m_printer->outputFileName() : QString();
    return ok;
}

GeraeteMasse Druckerdienst::Masse() const
{
    if (g_massQuelle)
        return g_massQuelle();
    QPrinter& p = *m_printer;
    GeraeteMasse m;
    m.breitePx = p.width();
    m.hoehePx = p.height();
    m.breiteMm = p.widthMM();
    m.hoeheMm = p.heightMM();
    m.pixelProZollX = p.logicalDpiX();
    m.pixelProZollY = p.logicalDpiY();
    const QRectF papier = p.paperRect(QPrinter::DevicePixel);
    const QRectF seite = p.pageRect(QPrinter::DevicePixel);
    m.papierBreitePx = static_cast<int>(papier.width());
    m.papierHoehePx = static_cast<int>(papier.height());
    // Both rectangles are in the same device pixels, so the distance between their corners is the
    // unprintable margin: a page starting at 118 on paper starting at 0 gives 118. The cast drops
    // fractions.
    m.versatzXPx = static_cast<int>(seite.left() - papier.left());
    m.versatzYPx = static_cast<int>(seite.top() - papier.top());
    return m;
}

Druckerdienst& Drucker()
{
    static Druckerdienst dienst;
    return dienst;
}

Canvas* DruckCanvas() { return g_druckCanvas; }

Canvas* SetzeDruckCanvas(Canvas* canvas)
{
    // Handing back the old pointer lets replacements nest: whoever sets a canvas later sets the
    // returned one again.
    Canvas* vorher = g_druckCanvas;
    g_druckCanvas = canvas;
    return vorher;
}

MassQuelle SetzeMassQuelle(MassQuelle quelle)
{
    // A moved-from function has no defined content; the assignment that follows gives it one at
    // once.
    MassQuelle vorher = std::move(g_massQuelle);
    g_massQuelle = std::move(quelle);
    return vorher;
}

// ---------------------------------------------------------------- session
PrintSession::PrintSession(const QString& titel, Ausrichtung ausrichtung) : m_printer(Drucker().Printer())
{
    // Everything Aufraeumen() restores is saved before anything is changed, because an early
    // failure below already runs it.
    m_druckAktiv = G.DruckAktiv;
    m_schriftKorrektur = G.SchriftKorrektur;
    m_orientierung = static_cast<int>(m_printer.pageLayout().orientation());
    G.SchriftKorrektur = 0;
    // Override cursors form a stack and need the application object. m_cursor remembers that one
    // was pushed, so that exactly one is popped.
    if (QGuiApplication::instance()) {
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        m_cursor = true;
    }

    // Turned before Masse() is read, since a landscape page swaps width and height.
    if (ausrichtung != Ausrichtung::WieEingestellt)
        m_printer.setPageOrientation(ausrichtung == Ausrichtung::Querformat ? QPageLayout::Landscape
                                                                            : QPageLayout::Portrait);
    const GeraeteMasse masse = Drucker().Masse();
    const std::optional<PixelProMm> skala = PixelProMmAus(masse);
    if (!skala) {
        // The previous scale stays: nothing is drawn with a made-up one.
        Scheitern(QString::fromUtf8(DE_EN("Der Drucker meldet keine Seitengröße.\n\rEs wird nicht gedruckt.",
                                          "The printer reports no page size.\n\rNothing is printed.")));
        return;
    }
    G.DruckerPixelMmX = skala->x;
    G.DruckerPixelMmY = skala->y;

    // Title and file name have to be in place before begin(), which starts the job and opens the
    // file.
    m_printer.setDocName(titel);
    Drucker().PdfDateiWaehlen();
    if (!m_maler.begin(&m_printer)) {
        // For a PDF the file just tried, not the next name, and why the
        // system would not let it be written.
        const bool pdf = m_printer.outputFormat() == QPrinter::PdfFormat;
        const QString ziel = pdf ? m_printer.outputFileName() : Drucker().DruckerName();
        Scheitern(MitGrund("Der Druck konnte nicht gestartet werden:\n\r%1",
                           "The print could not be started:\n\r%1",
                           ziel.isEmpty() ? QString::fromUtf8(DE_EN("kein Drucker", "no printer")) : ziel,
                           pdf ? PdfDateiGrund(ziel) : QString()));
        return;
    }
    // Built from the inside out: the target refers to the painter and the canvas works on the
    // target. Aufraeumen() takes them down in reverse.
    m_ziel = std::make_unique<DruckZiel>(m_maler, masse.pixelProZollY);
    m_canvas = std::make_unique<Canvas>(*m_ziel);
    m_vorigerDruckCanvas = SetzeDruckCanvas(m_canvas.get());
    m_seite = 1;
    m_ok = true;
    G.DruckAktiv = 1;
}

PrintSession::~PrintSession()
{
    // A session that simply goes out of scope completes its job, error box included; dropping the
    // job takes a call of Abbrechen().
    if (m_ok)
        Beenden();
    Aufraeumen();
}

GeraeteMasse PrintSession::Masse() const { return Drucker().Masse(); }

bool PrintSession::NeueSeite(Ausrichtung ausrichtung)
{
    if (!m_ok)
        return false;
    // Set before newPage(), so that the new page is the one turned. The measures may differ
    // afterwards; Masse() gives the current ones.
    if (ausrichtung != Ausrichtung::WieEingestellt)
        m_printer.setPageOrientation(ausrichtung == Ausrichtung::Querformat ? QPageLayout::Landscape
                                                                            : QPageLayout::Portrait);
    // A refused page leaves the count and m_ok alone, so the job can go on or be ended as usual.
    if (!m_printer.newPage())
        return false;
    ++m_seite;
    return true;
}

bool PrintSession::Beenden()
{
    if (!m_ok)
        return false;
    // Cleared first, so a second call or the destructor does not end the job again.
    m_ok = false;
    // The painter has to end before the file is checked, because the end mark is written last.
    bool fertig = m_maler.end();
    const bool pdf = m_printer.outputFormat() == QPrinter::PdfFormat;
    const QString datei = m_printer.outputFileName();
    Aufraeumen();
    // A PDF can lack its mark although end() reported success; that case names the file and looks
    // for a reason. When end() itself fails, the general message is used.
    if (fertig && pdf && !PdfVollstaendig(datei)) {
        fertig = false;
        m_fehler = MitGrund("Die Druckdatei konnte nicht vollständig geschrieben werden:\n\r%1",
                            "The print file could not be written completely:\n\r%1", datei,
                            PdfAbbruchGrund(datei));
    } else if (!fertig) {
        m_fehler = QString::fromUtf8(DE_EN("Der Druck ist fehlgeschlagen.", "The print failed."));
    }
    if (!fertig)
        InfoBox(m_fehler, Titel(), MB_ICONERROR);
    return fertig;
}

void PrintSession::Abbrechen()
{
    if (m_ok) {
        m_ok = false;
        // abort() comes before end(), which on a running job would complete it.
        m_printer.abort();
        if (m_maler.isActive())
            m_maler.end();
    }
    Aufraeumen();
}

void PrintSession::Scheitern(const QString& text)
{
    // The constructor's way out: the object stays usable, with Ok() false and the text in
    // Fehler().
    m_ok = false;
    m_fehler = text;
    // The state comes back before the box shows, so nothing behind the box
    // sees a print that is not running.
    Aufraeumen();
    InfoBox(text, Titel(), MB_ICONERROR);
}

void PrintSession::Aufraeumen()
{
    // A second run would write the values saved at the start over whatever has been set since, for
    // instance by a later session.
    if (m_aufgeraeumt)
        return;
    m_aufgeraeumt = true;
    if (m_maler.isActive())
        m_maler.end();
    // The canvas exists only if the constructor got as far as replacing the pointer. After an
    // earlier failure the saved pointer is still null and would wipe out a canvas someone else had
    // set.
    if (m_canvas)
        SetzeDruckCanvas(m_vorigerDruckCanvas);
    m_canvas.reset();
    m_ziel.reset();
    G.DruckAktiv = m_druckAktiv;
    G.SchriftKorrektur = m_schriftKorrektur;
    m_printer.setPageOrientation(static_cast<QPageLayout::Orientation>(m_orientierung));
    if (m_cursor) {
        QGuiApplication::restoreOverrideCursor();
        m_cursor = false;
    }
}

}  // namespace cf
