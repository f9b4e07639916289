// Page "Koerper", shared by the prism, cylinder, hollow cylinder, pyramid,
// cone, ball, truncated cone and truncated pyramid: which dimension a field
// marks, where Enter leads, and the forwarding to the body routines.

#include "app/fenster/spezial_handler.h"

#include "app/fenster/dienste.h"
#include "app/fenster/spezial.h"
#include "core/gemeinsam.h"
#include "platform/paintbox.h"
#include "widgets/fokus.h"
#include "widgets/numedit.h"

#include <QPushButton>

namespace cf {

namespace {

TNumEdit* Zeile(int n) { return Form1->Num(QStringLiteral("NumEdit_Koerper%1").arg(n)); }

// The bodies whose first rows are five separate dimensions; the others give
// rows 2 to 5 the dimensions 1 to 4.
bool GruppeP(int modulNr) { return modulNr == 12 || modulNr == 15 || modulNr == 16 || modulNr == 26; }

void FeldBetreten(int zeile, QObject* Sender)
{
    G.MarkierungNr = KoerperMarkierung(zeile, G.ModulNr);
    Weiterleiten("KoerperZeichnen", [Sender] { KoerperZeichnen(Sender); });
}

// Enter in a field whose own Enter does not move on.
bool OhneEntertaste(int zeile)
{
    TNumEdit* f = Zeile(zeile);
    return f && !f->Entertaste();
}

void FokusZeile(int zeile) { FokusAuf(QStringLiteral("NumEdit_Koerper%1").arg(zeile).toLatin1().constData()); }

}  // namespace

int KoerperMarkierung(int zeile, int modulNr)
{
    const bool p = GruppeP(modulNr);
    switch (zeile) {
    case 1: return 1;
    case 2: return modulNr == 25 ? 6 : (p ? 2 : 1);
    case 3: return p ? 3 : 2;
    case 4: return p ? 4 : 3;
    case 5: return p ? 5 : 4;
    case 6: return modulNr == 25 ? 7 : 6;
    case 7: return modulNr == 25 ? 5 : 7;
    case 8: return 8;
    default: return 0;
    }
}

void KoerperSeiteVerbinden(TForm1* f)
{
    if (auto* box = f->Komp<TPaintBox>(QStringLiteral("PaintBoxkoerper")))
        box->OnPaint = [f, box] { f->PaintBoxkoerperPaint(box); };

    using Handler = void (TForm1::*)(QObject*);
    static const Handler betreten[] = {
        &TForm1::NumEdit_Koerper1Enter, &TForm1::NumEdit_Koerper2Enter, &TForm1::NumEdit_Koerper3Enter,
        &TForm1::NumEdit_Koerper4Enter, &TForm1::NumEdit_Koerper5Enter, &TForm1::NumEdit_Koerper6Enter,
        &TForm1::NumEdit_Koerper7Enter, &TForm1::NumEdit_Koerper8Enter,
    };
    static const Handler enter[] = {
        nullptr,
        nullptr,
        nullptr,
        &TForm1::NumEdit_Koerper4KeyPress,
        &TForm1::NumEdit_Koerper5KeyPress,
        &TForm1::NumEdit_Koerper6KeyPress,
        &TForm1::NumEdit_Koerper7KeyPress,
        &TForm1::NumEdit_Koerper8KeyPress,
    };
    for (int i = 0; i < 8; ++i) {
        TNumEdit* feld = Zeile(i + 1);
        if (!feld)
            continue;
        feld->OnChange = [f, feld] { f->NumEdit_Koerper1Change(feld); };
        fokus::SetOnEnter(feld, [f, feld, h = betreten[i]] { (f->*h)(feld); });
        if (enter[i])
            feld->OnEnterTaste = [f, feld, h = enter[i]] { (f->*h)(feld); };
    }
    if (auto* neu = f->Komp<QPushButton>(QStringLiteral("ButtonKoerperNeu"))) {
        QObject::connect(neu, &QPushButton::clicked, f, [f, neu] { f->ButtonKoerperNeuClick(neu); });
        fokus::SetOnEnter(neu, [f, neu] { f->ButtonKoerperNeuEnter(neu); });
    }
}

}  // namespace cf

void TForm1::PaintBoxkoerperPaint(QObject* Sender)
{
    cf::Weiterleiten("KoerperZeichnen", [Sender] { cf::KoerperZeichnen(Sender); });
}

void TForm1::NumEdit_Koerper1Change(QObject*)
{
    cf::Weiterleiten("KoerperEingabeGeaendert", &cf::KoerperEingabeGeaendert);
}

void TForm1::ButtonKoerperNeuClick(QObject* Sender)
{
    cf::Weiterleiten("KoerperWerteLoeschen", [Sender] { cf::KoerperWerteLoeschen(Sender); });
}

void TForm1::ButtonKoerperNeuEnter(QObject* Sender)
{
    cf::G.MarkierungNr = 0;
    cf::Weiterleiten("KoerperZeichnen", [Sender] { cf::KoerperZeichnen(Sender); });
}

void TForm1::NumEdit_Koerper1Enter(QObject* Sender) { cf::FeldBetreten(1, Sender); }
void TForm1::NumEdit_Koerper2Enter(QObject* Sender) { cf::FeldBetreten(2, Sender); }
void TForm1::NumEdit_Koerper3Enter(QObject* Sender) { cf::FeldBetreten(3, Sender); }
void TForm1::NumEdit_Koerper4Enter(QObject* Sender) { cf::FeldBetreten(4, Sender); }
void TForm1::NumEdit_Koerper5Enter(QObject* Sender) { cf::FeldBetreten(5, Sender); }
void TForm1::NumEdit_Koerper6Enter(QObject* Sender) { cf::FeldBetreten(6, Sender); }
void TForm1::NumEdit_Koerper7Enter(QObject* Sender) { cf::FeldBetreten(7, Sender); }
void TForm1::NumEdit_Koerper8Enter(QObject* Sender) { cf::FeldBetreten(8, Sender); }

void TForm1::NumEdit_Koerper4KeyPress(QObject*)
{
    if (cf::OhneEntertaste(4))
        cf::FokusZeile(2);
}

void TForm1::NumEdit_Koerper5KeyPress(QObject*)
{
    if (cf::OhneEntertaste(5))
        cf::FokusZeile(cf::G.ModulNr == cf::ModulPrisma || cf::G.ModulNr == cf::ModulKegel ? 1 : 2);
}

void TForm1::NumEdit_Koerper6KeyPress(QObject*)
{
    if (cf::OhneEntertaste(6))
        cf::FokusZeile(1);
}

void TForm1::NumEdit_Koerper7KeyPress(QObject*)
{
    if (cf::G.ModulNr == cf::ModulKegelstumpf)
        cf::FokusZeile(1);
}

void TForm1::NumEdit_Koerper8KeyPress(QObject*) { cf::FokusZeile(1); }
