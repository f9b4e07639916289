// Page "Beliebiges_Eck": the arbitrary polygon's handlers, its set-up and its
// paint routines.

#include "app/seiten/beliebiges_eck/seite_beliebiges_eck.h"

#include "app/fenster/dienste.h"
#include "app/seiten/seite_werkzeug.h"
#include "core/winkel.h"
#include "core/zahlen.h"
#include "drawing/bvieleck_figur.h"
#include "modules/bvieleck.h"
#include "platform/meldung.h"
#include "widgets/fokus.h"
#include "widgets/kleinwidgets.h"
#include "widgets/meldungstexte.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

#include <algorithm>

namespace cf {

using namespace seite;

namespace {

// Runs the arbitrary polygon page between its fields, the polygon state in the global G and the
// figure routines. A corner, whether typed or reached by a length and an angle on the PLUS tab,
// passes through BVieleckPunktUebernehmen, which lets the polygon module decide and then shows its
// answer as memo lines, results or a message. Corners are counted from 1 in G.BVieleckEcken, with
// G.BVieleckAnzahl as the last index in use. The paint routines read G and the fields at the
// moment of painting, so a handler changes the state first and then asks for a redraw.
constexpr const char* kX = "NumEdit_eingabeX";
constexpr const char* kY = "NumEdit_eingabeY";

// Null while no form stands or the page control is not found, so callers test the result before
// using it.
TPageControl* Tabs() { return Form1 ? Form1->Komp<TPageControl>(N("PageControlNotebook_BL")) : nullptr; }

// Compares with the sheet's component name, not its caption, so a change of language does not
// matter. Without a page control no tab counts as active.
bool TabIst(const char* blatt)
{
    const TPageControl* t = Tabs();
    return t && t->ActivePage() == QLatin1String(blatt);
}

QSpinBox* LinienWahl() { return Form1 ? Form1->Komp<QSpinBox>(N("SpinEdit_Lang")) : nullptr; }

// 0 means that no line is chosen, and a missing spin box counts the same.
int GewaehlteLinie()
{
    const QSpinBox* s = LinienWahl();
    return s ? s->value() : 0;
}

// Tries a label first, then a button; a name that belongs to neither is passed over silently. The
// text is set once and does not follow a change of language, which suits a bare number.
void Beschriften(const char* name, const std::string& text)
{
    if (auto* l = Form1->Komp<QLabel>(N(name)))
        l->setText(QString::fromStdString(text));
    else if (auto* b = Form1->Komp<QPushButton>(N(name)))
        b->setText(QString::fromStdString(text));
}

// A text in words: it follows a change of language.
void Beschriften(const char* name, SprachTextBau text) { SprachTextSetzen(name, std::move(text)); }

ListenFormat Format() { return ListenFormatAktuell(ListenKommastellen(), true); }

// The fields that show a coordinate of the table: the rounding mask with the
// system's separator.
void ZahlZeigen(const char* name, double v)
{
    if (TNumEdit* e = Feld(name))
        e->setText(QString::fromStdString(FormatiereZahl(v, ListenKommastellen(), SystemDezimalTrenner())));
}

// Hands the number itself to the field, where ZahlZeigen writes a text that is already rounded.
void ErgebnisZeigen(const char* name, double v)
{
    if (TNumEdit* e = Feld(name))
        e->SetWert(v);
}

void AnzahlZeigen(int32_t n) { Beschriften("Label_Anzahl_punkte", std::to_string(n)); }

// Reads the memo back, adds the new lines and writes the whole list again, so what the memo shows
// is the base for the next corner.
void MemoAnhaengen(const std::vector<std::string>& neu)
{
    std::vector<std::string> zeilen = MemoZeilen(*Form1, "Memo_Be");
    zeilen.insert(zeilen.end(), neu.begin(), neu.end());
    MemoSchreiben("Memo_Be", zeilen);
}

// The input drawing lies on top of the backdrop, so both are redrawn together.
void EingabeNeuzeichnen()
{
    Neuzeichnen("PaintBox_Hintergrund");
    Neuzeichnen("PaintBox_BL_Eingabe");
}

// Takes back the numbered caption that BVieleckEingabePruefen sets once both coordinates are
// typed.
void UebernehmenBeschriften()
{
    Beschriften("Button_Eingabe_xy", [](bool englisch) { return BVieleckUebernehmenText(0, false, englisch); });
}

// The carry button and the body length only while a closed, calculated
// polygon stands.
void Uebertragbar(bool an)
{
    Frei("BitBtn_inPOSListe1", an);
    Frei("Label_Bneck", an);
    if (TNumEdit* b = Feld("NumEdi_Bneck"))
        b->setReadOnly(!an);
}

// The crossing details are read for UmrissKreuzt alone, so callers with another message may leave
// them out. Cases without a focus call leave the focus to the caller.
void BoxZeigen(BVieleckBox box, const BVieleckKreuzung& kreuzung = {})
{
    switch (box) {
    case BVieleckBox::MindestensDreiWerte:
        MeldungMindestensDreiWerte();
        FokusWennSichtbar(kX);
        break;
    case BVieleckBox::DoppelteWerte:
        MeldungDoppelteWerte();
        FokusWennSichtbar(kX);
        break;
    case BVieleckBox::WertZuGross:
        MeldungWertZuGross();
        break;
    // After a crossing or a zero area the corners are typed again (or the
    // last one deleted): the focus goes where they are typed.
    case BVieleckBox::LinienKreuzen:
        MeldungLinienKreuzen();
        FokusWennSichtbar(kX);
        break;
    case BVieleckBox::UmrissKreuzt:
        MeldungUmrissKreuzt(QString::fromStdString(BVieleckKreuzungText(kreuzung, Englisch())));
        FokusWennSichtbar(kX);
        break;
    case BVieleckBox::StartpunktFehlt:
        MeldungStartpunktFehlt();
        break;
    case BVieleckBox::VieleckGeschlossen:
        MeldungVieleckGeschlossen();
        break;
    case BVieleckBox::Keine:
        break;
    }
}

// What closing shows: the closing line, the corner count, the results, the
// carry; the crossing message once the results stand.
void GeschlossenZeigen(const BVieleckSchritt& s)
{
    EingabeNeuzeichnen();
    Leere(kX);
    Leere(kY);
    MemoAnhaengen(s.memoZeilen);
    // A closed polygon holds one table entry more than it has corners: a quadrilateral has 5
    // entries and the label shows 4.
    AnzahlZeigen(G.BVieleckAnzahl - 1);
    ErgebnisZeigen("NumEdit_Flaeche", G.BVieleckFlaeche);
    ErgebnisZeigen("NumEdit_Gesmtumfang", G.BVieleckUmfang);
    ErgebnisZeigen("NumEdit_BL_Laenge", G.BVieleckBreite);
    ErgebnisZeigen("NumEdit_BL_Hoehe", G.BVieleckHoehe);
    ErgebnisZeigen("NumEdit_BL_Flaeche", G.BVieleckRechteckFlaeche);
    Uebertragbar(true);
    EingabenSperren();
    Neuzeichnen("PaintBox_Gross_BL_Eck");
    Neuzeichnen("PaintBox_vorschau");
    BoxZeigen(s.box);
}

// Turns the tabs by code: the user's tab-change reaction does not run.
void TabZurueck()
{
    // Put off because it is called while the user's own tab change is still being handled. The
    // page control is looked up again when the step runs, and the first tab is never left
    // downwards.
    fokus::Nachher([] {
        if (TPageControl* t = Tabs(); t && t->ActivePageIndex() > 0)
            t->SetActivePageIndex(t->ActivePageIndex() - 1);
    });
}

double PlusWinkel()
{
    // An emptied field counts as 0 while the user types a new angle.
    return Leer("NumEdit_Spinbl") ? 0.0 : Wert("NumEdit_Spinbl");
}

// An angle beyond the range the hint names is refused, not moved onto the
// limit: 450 degrees is not the direction of 360. The field keeps what was
// typed for the user to correct, and no end point follows from it.
bool PlusWinkelErlaubt() { return BVieleckWinkelErlaubt(PlusWinkel(), Vollkreis360()); }

// Runs when the field loses the focus. An empty field becomes 0; an angle out of range gives a
// beep but does not hold the user in the field.
void PlusWinkelPruefen()
{
    TNumEdit* w = Feld("NumEdit_Spinbl");
    if (!w)
        return;
    if (w->text().isEmpty())
        VorgabeSchreiben(w, 0);
    if (!PlusWinkelErlaubt())
        MessageBeep();
}

void PlusSpin(bool hoch)
{
    TNumEdit* w = Feld("NumEdit_Spinbl");
    if (!w)
        return;
    // Spinning stops at the limit; a typed angle beyond it waits for the
    // user's correction rather than jumping onto the limit.
    if (!PlusWinkelErlaubt()) {
        MessageBeep();
        return;
    }
    // The same limit applies in both directions and follows the current angle unit, so a change of
    // unit needs no second range here.
    const double g = BVieleckWinkelGrenze(Vollkreis360());
    w->SetWert(SpinSchritt(PlusWinkel(), hoch, Grenzen{-g, g}));
}

// The start point of the next line. Num_Eck_X/Y show the last corner in the
// rounding mask; a line started from those texts would carry their rounding
// into every later corner, so the line starts from the corner as the table
// holds it. A value the user typed into the field counts as typed.
double StartWert(const char* name, double ecke)
{
    const TNumEdit* e = Feld(name);
    // Before the first corner the table has nothing to start from, so the field is the source,
    // typed or not.
    if (G.BVieleckAnzahl <= 0 || (e && e->Getippt()))
        return Wert(name);
    return ecke;
}

// Shared by the angle and length fields. A closed polygon takes no further line, so neither the
// end point nor the preview is touched.
void PlusGeaendert()
{
    if (G.BVieleckGeschlossen)
        return;
    BVieleckPlusBerechnen();
    Neuzeichnen("PaintBox_vorschau");
}

// The chosen line's direction, for the angle view (0 for no line).
double GewaehlterWinkel()
{
    const int k = GewaehlteLinie();
    return k >= 1 && k < G.BVieleckAnzahl ? G.BVieleckEcken[k].Angle : 0.0;
}

// ---- Paint routines ----------------------------------------------------------------

Zeichenflaeche Ziel(TPaintBox& box) { return ZeichenZiel(box, "Arial", FigurSchrift(12)); }

// The callback is stored in the box it draws on, so the captured pointer lives as long as the
// callback. A name that is not found leaves nothing bound.
void Malen(const char* name, void (*zeichnen)(const Zeichenflaeche&))
{
    if (auto* b = Form1->Komp<TPaintBox>(N(name))) {
        TPaintBox* box = b;
        b->OnPaint = [box, zeichnen] { zeichnen(Ziel(*box)); };
    }
}

}  // namespace

// ---- Corners ------------------------------------------------------------------------

void BVieleckPunktUebernehmen()
{
    const bool plus = G.BVieleckPlusAktiv != 0;
    // Empty fields stop a typed corner here. A closed polygon skips this check, so the module is
    // still asked and its answer picks the message.
    if (!G.BVieleckGeschlossen && !plus) {
        if (Leer(kX)) {
            FokusWennSichtbar(kX);
            return;
        }
        if (Leer(kY)) {
            FokusWennSichtbar(kY);
            return;
        }
    }
    // The PLUS end point comes from G and not from Num_Actuell_X and Num_Actuell_Y, whose texts
    // are rounded for display.
    const double x = plus ? G.BVieleckEndX : Wert(kX);
    const double y = plus ? G.BVieleckEndY : Wert(kY);
    const BVieleckSchritt s = BVieleckEckeNehmen(G, x, y, plus, GonInGrad(PlusWinkel()), Format());
    // A refused corner leaves the typed values in their fields, so the user can correct them
    // instead of typing both again.
    if (!s.genommen) {
        BoxZeigen(s.box, s.kreuzung);
        return;
    }
    Leere(kX);
    Leere(kY);
    // Taking a corner can close the polygon by itself; the results then appear just as after the
    // closing button.
    if (s.geschlossen) {
        GeschlossenZeigen(s);
    } else {
        MemoAnhaengen(s.memoZeilen);
        AnzahlZeigen(G.BVieleckAnzahl);
    }
    UebernehmenBeschriften();
    if (!G.BVieleckGeschlossen) {
        EingabeNeuzeichnen();
        // Clearing the end point keeps the same line from being taken twice, because
        // BVieleckPlusUebernehmen does nothing while these fields are empty.
        for (const char* n : {"Num_Actuell_X", "Num_Actuell_Y", "Num_Radius_BL"})
            Leere(n);
        FokusWennSichtbar(kX);
    }
}

void BVieleckSchliessenRechnen()
{
    // Tells the module whether the input is empty; a single coordinate left in either field makes
    // this false.
    const BVieleckSchritt s = BVieleckSchliessen(G, Leer(kX) && Leer(kY), Format());
    if (!s.geschlossen) {
        BoxZeigen(s.box, s.kreuzung);
        return;
    }
    GeschlossenZeigen(s);
}

void BVieleckLetztenLoeschen()
{
    if (G.BVieleckAnzahl > 0) {
        // The call with G goes to the polygon module, not back into this handler. It returns the
        // complete list of lines, so the memo is replaced below and not added to.
        const std::vector<std::string> zeilen = cf::BVieleckLetztenLoeschen(G, Format());
        // Removing the last entry can open a closed polygon again, whose inputs were locked on
        // closing.
        EingabenFreigeben();
        // An open polygon has nothing to carry.
        Frei("BitBtn_inPOSListe1", false);
        AnzahlZeigen(G.BVieleckAnzahl);
        for (const char* n : {kX, kY, "NumEdit_Flaeche", "NumEdit_Gesmtumfang"})
            Leere(n);
        MemoSchreiben("Memo_Be", zeilen);
        UebernehmenBeschriften();
        EingabeNeuzeichnen();
        Neuzeichnen("PaintBox_Gross_BL_Eck");
    }
    FokusWennSichtbar(kX);
}

void BVieleckNeu(QObject*)
{
    MemoSchreiben("Memo_Be", {});
    cf::BVieleckNeu(G);
    for (const char* n : {"NumEdit_Flaeche", kX, kY, "NumEdit_Gesmtumfang", "NumEdit_Lang", "Num_Eck_X", "Num_Eck_Y"})
        Leere(n);
    // Setting the spin box to 0 runs BVieleckLinienLaenge when the value changes, and that reads
    // the corner count, so G must be reset first. A box already at 0 sends no signal, which is why
    // NumEdit_Lang is also cleared above.
    if (QSpinBox* s = LinienWahl())
        s->setValue(0);
    EingabenFreigeben();
    Leere("NumEdi_Bneck");
    Uebertragbar(false);
    AnzahlZeigen(0);
    EingabeNeuzeichnen();
    Neuzeichnen("PaintBox_Gross_BL_Eck");
    ModulTexteSetzen();
    if (TabIst("TSEingabe"))
        FokusWennSichtbar(kX);
}

void BVieleckEingabePruefen()
{
    // Runs while the user types: a value beyond the permitted size is reported and its field
    // emptied, so the caption below keeps its old wording.
    for (const char* n : {kX, kY})
        if (!Leer(n) && !BVieleckWertErlaubt(Wert(n))) {
            BoxZeigen(BVieleckBox::WertZuGross);
            Leere(n);
        }
    // The number of the coming corner is fixed when the text is set: with 3 corners in the table
    // the button names number 4, also after a change of language.
    if (!Leer(kX) && !Leer(kY))
        Beschriften("Button_Eingabe_xy", [n = G.BVieleckAnzahl + 1](bool englisch) {
            return BVieleckUebernehmenText(n, true, englisch);
        });
}

// ---- Tabs, lines, angle ---------------------------------------------------------------

void BVieleckSeiteWechseln()
{
    G.BVieleckWinkelAnsicht = 0;
    Form1->AllesMakieren1->setVisible(false);
    if (TabIst("TSEingabe")) {
        FokusWennSichtbar(kX);
        Form1->AllesMakieren1->setVisible(true);
    } else if (TabIst("TSGrafik")) {
        InnereSeite("Noteb_auf_Grafik", "Grafik_Grafik");
        BVieleckLinienLaenge();
        BVieleckLinienBerechnen(G);
        // The surrounding rectangle is worked out again from the bounds on each visit to this tab,
        // so an open polygon shows one too.
        G.BVieleckBreite = Abstand(G.BVieleckGrenzeMaxX, G.BVieleckGrenzeMinX);
        G.BVieleckHoehe = Abstand(G.BVieleckGrenzeMaxY, G.BVieleckGrenzeMinY);
        G.BVieleckRechteckFlaeche = G.BVieleckBreite * G.BVieleckHoehe;
        ErgebnisZeigen("NumEdit_BL_Laenge", G.BVieleckBreite);
        ErgebnisZeigen("NumEdit_BL_Hoehe", G.BVieleckHoehe);
        ErgebnisZeigen("NumEdit_BL_Flaeche", G.BVieleckRechteckFlaeche);
    } else if (TabIst("TSPLUSEingabe")) {
        if (G.BVieleckAnzahl <= 0) {
            Leere("Num_Eck_X");
            Leere("Num_Eck_Y");
            BoxZeigen(BVieleckBox::StartpunktFehlt);
            TabZurueck();
            // Queued behind the tab turn, because the X field cannot take the focus while its
            // sheet is hidden.
            fokus::Nachher([] { FokusWennSichtbar(kX); });
            return;
        }
        if (G.BVieleckGeschlossen) {
            Leere("Num_Eck_X");
            Leere("Num_Eck_Y");
            BoxZeigen(BVieleckBox::VieleckGeschlossen);
            TabZurueck();
            return;
        }
        // 45 is written into an empty field alone, so an angle from an earlier visit stays.
        if (Leer("NumEdit_Spinbl"))
            Feld("NumEdit_Spinbl")->setText(QStringLiteral("45"));
        Neuzeichnen("PaintBox_PlusEingabe");
        // The returns above guarantee at least one corner, so the index is 1 or more.
        const BVieleckEcke& letzte = G.BVieleckEcken[G.BVieleckAnzahl];
        ZahlZeigen("Num_Eck_X", letzte.X);
        ZahlZeigen("Num_Eck_Y", letzte.Y);
        FokusWennSichtbar("Num_Radius_BL");
        BVieleckPlusBerechnen();
        Neuzeichnen("PaintBox_vorschau");
    }
}

// Runs on a change of the spin box and when the graphic tab opens, and leaves the angle view in
// both cases.
void BVieleckLinienLaenge()
{
    QSpinBox* s = LinienWahl();
    if (!s)
        return;
    const int k = s->value();
    G.BVieleckWinkelAnsicht = 0;
    InnereSeite("Noteb_auf_Grafik", "Grafik_Grafik");
    const int32_t zeilen = G.BVieleckAnzahl;
    if (k == 0) {
        Leere("NumEdit_Lang");
        if (zeilen > 2)
            Neuzeichnen("PaintBox_Gross_BL_Eck");
    } else if (zeilen >= 2) {
        if (k <= zeilen - 1) {
            Beschriften("Label_Lang", [k](bool englisch) { return BVieleckLinienText(k, englisch); });
            ErgebnisZeigen("NumEdit_Lang", G.BVieleckEcken[k].Len);
            Neuzeichnen("PaintBox_Gross_BL_Eck");
        } else {
            s->setValue(zeilen - 1);
        }
    } else {
        // With fewer than two entries there is no line; the return to 0 runs this handler again,
        // which empties the length field.
        s->setValue(0);
    }
}

void BVieleckWinkelZeigen()
{
    G.BVieleckWinkelAnsicht = 1;
    InnereSeite("Noteb_auf_Grafik", "Grafik_Winkel");
    Neuzeichnen("PaintBox_Grafik_Winkel");
    const int k = GewaehlteLinie();
    // Without a valid line the field is emptied, while the drawing beside it falls back to angle
    // 0. The stored angle is in degrees and is converted to the unit in use for display.
    if (k >= 1 && k < G.BVieleckAnzahl)
        ZahlZeigen("Num_Grafik_Winkel", GradInGon(G.BVieleckEcken[k].Angle));
    else
        Leere("Num_Grafik_Winkel");
}

void BVieleckWinkelHinweis()
{
    Beschriften("Label_BV", [](bool englisch) { return BVieleckWinkelHinweisText(Vollkreis360(), englisch); });
}

// ---- PLUS input ---------------------------------------------------------------------------

void BVieleckPlusBerechnen()
{
    // The fields' change handlers can also run while another tab shows, for instance when a corner
    // is taken; nothing is computed then.
    if (!TabIst("TSPLUSEingabe"))
        return;
    Neuzeichnen("PaintBox_PlusEingabe");
    const double laenge = Wert("Num_Radius_BL");
    // The empty end point fields serve as the sign that there is no end point: the preview and
    // BVieleckPlusUebernehmen both test them.
    if (!PlusWinkelErlaubt()) {
        Leere("Num_Actuell_X");
        Leere("Num_Actuell_Y");
        return;
    }
    if (laenge > 0) {
        // The 1 keeps the index within the table's counting when no corner exists; StartWert then
        // ignores that entry and reads the fields.
        const BVieleckEcke& letzte = G.BVieleckEcken[std::max(G.BVieleckAnzahl, 1)];
        BVieleckEndpunkt(G, GonInGrad(PlusWinkel()), laenge, StartWert("Num_Eck_X", letzte.X),
                         StartWert("Num_Eck_Y", letzte.Y));
        ZahlZeigen("Num_Actuell_X", G.BVieleckEndX);
        ZahlZeigen("Num_Actuell_Y", G.BVieleckEndY);
    }
}

void BVieleckPlusUebernehmen()
{
    if (G.BVieleckGeschlossen)
        return;
    if (!PlusWinkelErlaubt()) {
        MessageBeep();
        FokusWennSichtbar("NumEdit_Spinbl");
        return;
    }
    // Asks the fields and not G, because G.BVieleckEndX and G.BVieleckEndY keep their last values
    // after the fields are cleared.
    if (Leer("Num_Actuell_X") || Leer("Num_Actuell_Y"))
        return;
    // The flag makes BVieleckPunktUebernehmen use the computed end point and must be taken back
    // afterwards, or the next typed corner would be ignored in favour of it. The tab turns first,
    // so that the X field is visible when it is to receive the focus.
    G.BVieleckPlusAktiv = 1;
    if (TPageControl* t = Tabs(); t && t->ActivePageIndex() > 0)
        t->SetActivePageIndex(t->ActivePageIndex() - 1);
    BVieleckPunktUebernehmen();
    G.BVieleckPlusAktiv = 0;
}

// ---- Set-up -------------------------------------------------------------------------------

void BVieleckAnzeigen(QObject* Sender)
{
    const bool eingerichtet = ModulEinrichtenGemeinsam(ModulBVieleck, Sender, {[] {
                                                           Frei("BitBtn_inPOSListe1", false);
                                                           Leere("NumEdi_Bneck");
                                                           if (TNumEdit* b = Feld("NumEdi_Bneck"))
                                                               b->setReadOnly(false);
                                                           Frei("Label_Bneck", true);
                                                           G.BVieleckWinkelAnsicht = 0;
                                                           G.BVieleckPlusAktiv = 0;
                                                       }});
    // Once the page has been set up, the reaction to a tab change brings the open tab in line with
    // the polygon held in G.
    if (eingerichtet)
        BVieleckSeiteWechseln();
}

// ---- Binding ------------------------------------------------------------------------------

void BVieleckSeiteVerbinden(TForm1* f)
{
    // A button that is not found is skipped. With the form as context, Qt drops the connection
    // when the form is destroyed.
    auto klick = [f](const char* name, void (*handler)()) {
        if (auto* b = f->Komp<QPushButton>(N(name)))
            QObject::connect(b, &QPushButton::clicked, f, [handler] { handler(); });
    };
    klick("Button_Eingabe_xy", &BVieleckPunktUebernehmen);
    // A corner or a line typed, Return goes on to the button that takes it.
    for (const char* n : {"Button_Eingabe_xy", "But_Plus_WertOK"})
        fokus::SetReturnHalt(f->Widget(N(n)));
    klick("Button_B_eck_rechnen", &BVieleckSchliessenRechnen);
    klick("Button_1Loeschen", &BVieleckLetztenLoeschen);
    klick("Button_Grafik_winkel", &BVieleckWinkelZeigen);
    klick("But_Plus_WertOK", &BVieleckPlusUebernehmen);
    klick("Button_Zurueck", [] {
        G.BVieleckWinkelAnsicht = 0;
        InnereSeite("Noteb_auf_Grafik", "Grafik_Grafik");
    });
    // Bound by itself because BVieleckNeu takes the sender, which the handler type of klick has no
    // room for.
    if (auto* b = f->Komp<QPushButton>(N("Button_Neu_B_eck")))
        QObject::connect(b, &QPushButton::clicked, f, [b] { BVieleckNeu(b); });

    for (const char* n : {kX, kY})
        if (TNumEdit* e = Feld(n))
            e->OnChange = [] { BVieleckEingabePruefen(); };
    if (TNumEdit* w = Feld("NumEdit_Spinbl")) {
        w->OnChange = [] { PlusGeaendert(); };
        fokus::SetOnExit(w, [] { PlusWinkelPruefen(); });
    }
    if (TNumEdit* l = Feld("Num_Radius_BL")) {
        l->OnChange = [] { PlusGeaendert(); };
        fokus::SetOnEnter(l, [] { PlusGeaendert(); });
    }
    if (auto* s = f->Komp<TSpinButton>(N("SpinButton_bn"))) {
        s->OnUpClick = [] { PlusSpin(true); };
        s->OnDownClick = [] { PlusSpin(false); };
    }
    // LinienWahl, Tabs and Malen go through Form1 and not through f, so Form1 must already be set
    // when the page is bound. The range is set before connecting, so that this does not run the
    // handler; it allows for the largest table, and BVieleckLinienLaenge brings the value down to
    // the lines that exist.
    if (QSpinBox* s = LinienWahl()) {
        s->setRange(0, BVieleckMaxEcken);
        QObject::connect(s, qOverload<int>(&QSpinBox::valueChanged), f, [] { BVieleckLinienLaenge(); });
    }
    if (TPageControl* t = Tabs())
        t->OnBenutzerWechsel = [] { BVieleckSeiteWechseln(); };

    // Malen takes plain function pointers, so these lambdas must stay without captures and fetch
    // what they draw when they run.
    Malen("PaintBox_BL_Eingabe", [](const Zeichenflaeche& z) { BVieleckEingabeZeichnen(z, G); });
    Malen("PaintBox_Hintergrund", [](const Zeichenflaeche& z) { BVieleckBeschriften(z); });
    Malen("PaintBox_Gross_BL_Eck", [](const Zeichenflaeche& z) { BVieleckGrossZeichnen(z, G, GewaehlteLinie()); });
    Malen("PaintBox_Grafik_Winkel", [](const Zeichenflaeche& z) { BVieleckPlusZeichnen(z, GewaehlterWinkel()); });
    Malen("PaintBox_PlusEingabe", [](const Zeichenflaeche& z) { BVieleckPlusZeichnen(z, GonInGrad(PlusWinkel())); });
    Malen("PaintBox_vorschau", [](const Zeichenflaeche& z) {
        if (Leer("Num_Radius_BL")) {
            HintergrundFuellen(z);
            return;
        }
        BVieleckVorschau v;
        // endeDa comes from the fields, the coordinates from G: after an angle out of range G
        // still holds the former end point, and the emptied fields mark it as not present.
        v.endeDa = !Leer("Num_Actuell_X") && !Leer("Num_Actuell_Y");
        v.endX = G.BVieleckEndX;
        v.endY = G.BVieleckEndY;
        v.laenge = Wert("Num_Radius_BL");
        BVieleckVorschauZeichnen(z, G, v);
    });
}

}  // namespace cf
