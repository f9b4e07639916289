#pragma once
// Printing into a real PDF at 600 dpi with uneven margins, and reading it
// back with poppler's tools (pdfinfo, pdftotext -bbox, pdftoppm).

#include "core/gemeinsam.h"
#include "platform/drucker.h"

#include <QFile>
#include <QImage>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace cf::test {

inline bool PopplerDa()
{
    return !QStandardPaths::findExecutable("pdfinfo").isEmpty() &&
           !QStandardPaths::findExecutable("pdftotext").isEmpty() &&
           !QStandardPaths::findExecutable("pdftoppm").isEmpty();
}

inline QString Ausfuehren(const QString& programm, const QStringList& argumente)
{
    QProcess p;
    p.start(programm, argumente);
    p.waitForFinished(120000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Uneven on purpose, so a position taken from the wrong corner shows.
inline const QMarginsF kRaender{12, 17, 8, 23};  // left, top, right, bottom (mm)

// Points the printer service at a PDF in a fresh folder; restores the
// printer's settings afterwards.
class PdfDrucker {
public:
    PdfDrucker()
    {
        // Set CALCUFORM_PDF_BEHALTEN to keep the files for a look.
        m_ordner.setAutoRemove(qEnvironmentVariableIsEmpty("CALCUFORM_PDF_BEHALTEN"));
        QPrinter& p = Drucker().Printer();
        m_vorher = p.pageLayout();
        m_pfad = m_ordner.filePath("druck.pdf");
        Drucker().SetzePdfDatei(m_pfad);
        p.setResolution(600);
        p.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, kRaender,
                                    QPageLayout::Millimeter));
        p.setFullPage(false);
    }
    ~PdfDrucker()
    {
        Drucker().Printer().setPageLayout(m_vorher);
        Drucker().SetzePdfDatei(QString());
    }
    const QString& Pfad() const { return m_pfad; }
    QString Ordner() const { return m_ordner.path(); }

    QString Info() const { return Ausfuehren("pdfinfo", {m_pfad}); }
    int Seiten() const
    {
        const auto m = QRegularExpression("Pages:\\s+(\\d+)").match(Info());
        return m.hasMatch() ? m.captured(1).toInt() : 0;
    }
    QString Titel() const
    {
        const auto m = QRegularExpression("Title:\\s+(.*)\\n").match(Info());
        return m.hasMatch() ? m.captured(1).trimmed() : QString();
    }

    struct Wort {
        int seite = 0;
        QString text;
        double xMm = 0, yMm = 0;  // top-left from the paper's corner
        double xEndeMm = 0;       // right edge
    };
    std::vector<Wort> Woerter() const
    {
        const QString html = Ausfuehren("pdftotext", {"-bbox", m_pfad, "-"});
        std::vector<Wort> woerter;
        int seite = 0;
        const QRegularExpression re(
            "<page |<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"[\\d.]+\">([^<]*)</word>");
        auto it = re.globalMatch(html);
        while (it.hasNext()) {
            const auto m = it.next();
            if (m.captured(0).startsWith("<page")) {
                ++seite;
                continue;
            }
            woerter.push_back({seite, m.captured(4), m.captured(1).toDouble() * 25.4 / 72,
                               m.captured(2).toDouble() * 25.4 / 72, m.captured(3).toDouble() * 25.4 / 72});
        }
        return woerter;
    }

    // One page (or a part of it, in pixels of the raster) as a grey image at
    // the given resolution.
    QImage Raster(int seite, int dpi, const QRect& ausschnitt = {}) const
    {
        const QString basis = m_ordner.filePath(QStringLiteral("r%1_%2").arg(seite).arg(dpi));
        QStringList arg{"-r", QString::number(dpi), "-gray", "-f", QString::number(seite), "-l",
                        QString::number(seite), "-singlefile"};
        if (!ausschnitt.isNull())
            arg << "-x" << QString::number(ausschnitt.x()) << "-y" << QString::number(ausschnitt.y()) << "-W"
                << QString::number(ausschnitt.width()) << "-H" << QString::number(ausschnitt.height());
        Ausfuehren("pdftoppm", arg << m_pfad << basis);
        return QImage(basis + ".pgm");
    }

private:
    QTemporaryDir m_ordner;
    QString m_pfad;
    QPageLayout m_vorher;
};

// A PDF target no print can write: its folder lies below a plain file, so
// it cannot be made, and the home folder that takes its place is a plain
// file too. The printer and HOME are restored afterwards.
class UnbeschreibbaresPdfZiel {
public:
    UnbeschreibbaresPdfZiel() : m_heimVorher(qgetenv("HOME"))
    {
        for (const char* name : {"datei", "heim"}) {
            QFile f(m_ordner.filePath(QString::fromLatin1(name)));
            f.open(QIODevice::WriteOnly);
        }
        qputenv("HOME", m_ordner.filePath(QStringLiteral("heim")).toUtf8());
        Drucker().SetzePdfDatei(m_ordner.filePath(QStringLiteral("datei/druck.pdf")));
    }
    ~UnbeschreibbaresPdfZiel()
    {
        Drucker().SetzePdfDatei(QString());
        qputenv("HOME", m_heimVorher);
    }
    bool Ok() const { return m_ordner.isValid(); }

private:
    QTemporaryDir m_ordner;
    QByteArray m_heimVorher;
};

// The nearest word on page 1 with this text to (x, y) mm from the printable
// corner: the larger of the two offsets, 1e9 when the word is missing.
inline double Abstand(const std::vector<PdfDrucker::Wort>& woerter, const std::string& text, double x, double y)
{
    double naechster = 1e9;
    for (const auto& w : woerter)
        if (w.seite == 1 && w.text == QString::fromStdString(text))
            naechster = std::min(naechster, std::max(std::abs(w.xMm - kRaender.left() - x),
                                                     std::abs(w.yMm - kRaender.top() - y)));
    return naechster;
}

// A dark horizontal edge crosses (x, y) mm from the printable corner within
// half a millimetre, on a page rastered at 300 dpi.
inline bool Kante(const QImage& bild, double x, double y)
{
    const double px = 300 / 25.4;
    const int ix = int((kRaender.left() + x) * px);
    for (int dy = -6; dy <= 6; ++dy)
        if (qGray(bild.pixel(ix, int((kRaender.top() + y) * px) + dy)) < 128)
            return true;
    return false;
}

}  // namespace cf::test
