// Window commands of the tool bar and the menus that are no module set-up:
// print, calculator, select all, the print form's auxiliary pages, help on
// help; and the forwarding every handler of this group uses.

#include "app/fenster/spezial_handler.h"

#include "app/fenster/dienste.h"
#include "app/fenster/spezial.h"
#include "app/modultabelle.h"
#include "core/gemeinsam.h"
#include "platform/meldung.h"
#include "printing/druck.h"
#include "printing/druck_richedi.h"

#include <QDir>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QProcess>

namespace cf {

namespace {
test::AufrufBeobachter g_beobachter;
}  // namespace

namespace test {
AufrufBeobachter SetzeAufrufBeobachter(AufrufBeobachter beobachter)
{
    AufrufBeobachter vorher = std::move(g_beobachter);
    g_beobachter = std::move(beobachter);
    return vorher;
}
}  // namespace test

void Weiterleiten(const char* routine, const std::function<void()>& aufruf)
{
    if (g_beobachter)
        g_beobachter(routine);
    aufruf();
}

const QStringList& TaschenrechnerProgramme()
{
    static const QStringList programme = {
        QStringLiteral("gnome-calculator"), QStringLiteral("kcalc"),        QStringLiteral("galculator"),
        QStringLiteral("mate-calc"),        QStringLiteral("qalculate-gtk"), QStringLiteral("xcalc"),
    };
    return programme;
}

QString TaschenrechnerFinden()
{
    const QStringList pfad =
        QString::fromLocal8Bit(qgetenv("PATH")).split(QDir::listSeparator(), Qt::SkipEmptyParts);
    for (const QString& programm : TaschenrechnerProgramme())
        for (const QString& ordner : pfad) {
            const QFileInfo datei(QDir(ordner).filePath(programm));
            if (datei.isFile() && datei.isExecutable())
                return datei.absoluteFilePath();
        }
    return {};
}

}  // namespace cf

void TForm1::SpeedDruckerClick(QObject*)
{
    if (cf::G.ModulNr == cf::ModulPositionsliste) {
        if (Form3)
            Form3->exec();
        return;
    }
    // Print mode: the form decides it from its hidden notebook. At the start
    // page and for modules without a print it names no object and its print
    // button does nothing.
    if (Form2)
        Form2->DruckDialogZeigen();
}

void TForm1::ExButt_TaschenrechnerClick(QObject*)
{
    const QString programm = cf::TaschenrechnerFinden();
    if (!programm.isEmpty() && QProcess::startDetached(programm, {}))
        return;
    // Nothing started: say so rather than leave the click without an answer.
    const QString liste = cf::TaschenrechnerProgramme().join(QStringLiteral(", "));
    cf::InfoBox(QString::fromUtf8(cf::DE_EN("Es wurde kein Taschenrechner-Programm gefunden.\n\rGesucht: ",
                                            "No calculator program was found.\n\rLooked for: ")) +
                    liste,
                QString::fromUtf8(cf::DE_EN("Taschenrechner", "Calculator")), cf::MB_ICONINFORMATION);
}

void TForm1::AllesMakieren1Click(QObject*)
{
    const cf::ModulZeile* zeile = cf::AktiveModulZeile();
    const char* memo = zeile ? zeile->memo : nullptr;
    if (!memo)
        return;
    auto* m = Komp<QPlainTextEdit>(QString::fromLatin1(memo));
    if (!m)
        return;
    // A memo on a page or tab not shown cannot take the focus; its text is
    // still selected for the copy command.
    if (m->isVisible() && m->isEnabled())
        m->setFocus(Qt::ShortcutFocusReason);
    m->selectAll();
}

void TForm1::Umkreis1Click(QObject*)
{
    cf::Weiterleiten("DruckHilfsseiteZeigen", [] {
        cf::DruckHilfsseiteZeigen(cf::G.ModulNr == cf::ModulKreisabschnitt ? QStringLiteral("kreisabschnit") : QStringLiteral("umkreis"),
                                  true);
    });
}

void TForm1::Dreieck_GMGClick(QObject*)
{
    cf::Weiterleiten("DruckHilfsseiteZeigen",
                     [] { cf::DruckHilfsseiteZeigen(QStringLiteral("Grad_Minute"), cf::G.ModulNr != cf::ModulRechtwDreieck); });
}

// Help on the old Windows help itself: there is no such help here, and the
// item stays hidden from start to exit.
void TForm1::Hilfebenutzen1Click(QObject*) {}
