// Page "Dreieck": the right and the any triangle. The handlers read the
// fields, hand them to the solvers of modules/dreieck, write the result,
// lock, focus and report; the sketch variants, the NEW command and the views
// of a solved triangle (true shape, circumcircle, incircle, prism).

#include "app/seiten/dreieck/seite_dreieck.h"

#include "app/fenster/dienste.h"
#include "app/seiten/positionsliste/positionsliste_seite.h"
#include "app/seiten/seite_werkzeug.h"
#include "core/textpaar.h"
#include "core/winkel.h"
#include "drawing/dreieck_figur.h"
#include "modules/dreieck.h"
#include "printing/druck.h"
#include "texts/dreieck_rechenweg.h"
#include "texts/rechenweg_familie.h"
#include "widgets/fokus.h"
#include "widgets/meldungstexte.h"

#include <QLabel>
#include <QPushButton>

#include <cmath>

namespace cf {

using namespace seite;

namespace {

// ---- Texts -------------------------------------------------------------------------

const TextPaar kHoeheVariante[3] = {
    {"Höhe B_b", "Height B_b"},
    {"Höhe A_a", "Height A_a"},
    {"Höhe C_c", "Height C_c"},
};

// Runs the triangle page from input to result. Entering an input field marks its dimension and
// queues a computation, which reads the fields, calls the solver for the current module and either
// rejects the input or stores and shows the result. The result lives unrounded in the global state
// G, with angles in degrees; sketches, circle views, prism and height variants work from there and
// not from the rounded fields. G.ModulBerechnet separates the two phases: 1 blocks further
// computing, and only NEW takes the page back to input. DreieckSeiteVerbinden ties the handlers to
// the components.
const TextPaar kUmkreisRadius{"Radius R des Umkreises :", "Radius R of the circumcircle:"};
const TextPaar kInnkreisRadius{"Radius R des Inkreises :", "Radius R of the incircle:"};
const TextPaar kMitteX{"Links bis Mitte R in X :", "Left to center of R in X:"};
const TextPaar kMitteY{"Unten bis Mitte R in Y :", "Bottom to center of R in Y:"};
const TextPaar kUmkreisHinweisX{"Vom Linken Eck des Dreiecks bis zum Mittelpunkt des Umkreises in X",
    "From the left corner of the triangle to the center of the circumcircle in X"};
const TextPaar kUmkreisHinweisY{"Von der unteren Seite des Dreiecks bis zum Mittelpunkt des Umkreises in Y",
    "From the lower side of the triangle to the center of the circumcircle in Y"};
const TextPaar kInnkreisHinweisX{"Vom Linken Eck des Dreiecks bis zum Mittelpunkt des Inkreises in X",
    "From the left corner of the triangle to the center of the incircle in X"};
const TextPaar kInnkreisHinweisY{"Von der unteren Seite des Dreiecks bis zum Mittelpunkt des Inkreises in Y",
    "From the lower side of the triangle to the center of the incircle in Y"};
const TextPaar kPrismaLaenge{"Länge L des Körpers :", "Length L of the body:"};
const TextPaar kPrismaMantel{"Mantelfläche A :", "Lateral surface A:"};
const TextPaar kPrismaVolumen{"Volumen V :", "Volume V:"};
const TextPaar kPrismaOberflaeche{"Oberfläche :", "Surface area:"};

// ---- Fields --------------------------------------------------------------------------

struct FeldName {
    DreieckFeld feld;
    const char* name;
    int markierung;
};
// The order is a rule: RechenwegTexte reads these rows by index 0 to 5 beside the label names in
// CaptionsLesen, so both lists must run a, b, c, alpha, beta, gamma. The marks 1 to 6 belong to
// the inputs; 0 marks nothing and 7 to 9 stand for the height variants.
constexpr FeldName kEingaben[] = {
    {DreieckFeld::A, "NumEditSeiteA", 1},
    {DreieckFeld::B, "NumEditSeiteB", 2},
    {DreieckFeld::C, "NumEditSeiteC", 3},
    {DreieckFeld::Alpha, "NumEditAlpha", 4},
    {DreieckFeld::Beta, "NumEditBeta", 5},
    {DreieckFeld::Gamma, "NumEditGamma", 6},
};

// Gives nullptr for a value outside the six inputs, which Abweisen takes as "no field to focus".
const char* Name(DreieckFeld f)
{
    for (const auto& e : kEingaben)
        if (e.feld == f)
            return e.name;
    return nullptr;
}

const char* const kAnsichtKnoepfe[]
    = {"Butt_Real_RD", "Butt_EingabeDreieck", "Butt_Real_Umkreis", "Butt_Real_Innkreis", "Butt_RealDprisma"};

bool DreieckModul() { return G.ModulNr == ModulRechtwDreieck || G.ModulNr == ModulBelDreieck; }

void SetzeText(const char* name, const TextPaar& t) { SprachTextSetzen(name, t); }

void SetzeHinweis(const char* name, const TextPaar& t) { SprachTextSetzen(name, t, SprachZiel::Hinweis); }

void Schreiben(const char* name, double v)
{
    if (TNumEdit* f = Feld(name))
        f->SetWert(v);
}

// Written again even when the value is the same: the rounding may have
// changed since.
void NeuSchreiben(const char* name, double v)
{
    VorgabeSchreiben(Feld(name), v);
}

DreieckEingabe FelderLesen()
{
    // A field counts when its value is above 0; angles arrive in the unit of
    // the moment and are computed in degrees.
    auto wert = [](const char* n) {
        // NaN fails the comparison and infinity the second test, so both become 0, which means
        // "not given" just like an empty or negative entry.
        const double v = Wert(n);
        return v > 0 && std::isfinite(v) ? v : 0.0;
    };
    DreieckEingabe e;
    e.a = wert("NumEditSeiteA");
    e.b = wert("NumEditSeiteB");
    e.c = wert("NumEditSeiteC");
    e.alpha = GonInGrad(wert("NumEditAlpha"));
    e.beta = GonInGrad(wert("NumEditBeta"));
    // The gamma field is hidden for the right triangle; skipping it keeps a leftover value out of
    // the solver's input.
    if (G.ModulNr == ModulBelDreieck)
        e.gamma = GonInGrad(wert("NumEditGamma"));
    return e;
}

void FigurNeuzeichnen() { Neuzeichnen("PaintBoxDreick"); }

// ---- Computation -----------------------------------------------------------------------

void Abweisen(const DreieckErgebnis& r)
{
    // Two of the boxes go on to the clearing below, so the user can correct single fields.
    // Ausserhalb resets the whole page instead and returns, as there is nothing left to clear, and
    // Keine leaves everything as it stands.
    switch (r.box) {
    case DreieckBox::Text: Melden(r.meldung); break;
    case DreieckBox::KeinEindeutiges: MeldungKeinEindeutigesDreieck(QString::fromLatin1(r.winkelName)); break;
    case DreieckBox::Ausserhalb:
        MeldungDreieckAusserhalb();
        DreieckNeu(nullptr);
        // Comes after the reset because DreieckNeu itself asks for the focus on side a; the later
        // request leads to the NEW button.
        FokusWennSichtbar("ButtonDreiNeu");
        return;
    case DreieckBox::Keine: return;
    }
    // Only the fields the solver names are emptied; the other entries stay for the next attempt.
    for (const auto& e : kEingaben)
        if (r.Leert(e.feld))
            Leere(e.name);
    if (const char* fokus = Name(r.fokus))
        FokusWennSichtbar(fokus);
}

// Kept apart from the value texts so that a change of language can refresh the captions alone.
void CaptionsLesen(DreieckRechenwegTexte& t)
{
    static const char* const labels[6] = {"LabelSeiteA", "LabelSeiteB", "LabelSeiteC",
                                          "LabelAlpha",  "LabelBeta",   "LabelGamma"};
    for (int i = 0; i < 6; ++i)
        t.caption[i] = Beschriftung(*Form1, labels[i]);
}

DreieckRechenwegTexte RechenwegTexte()
{
    DreieckRechenwegTexte t;
    CaptionsLesen(t);
    for (int i = 0; i < 6; ++i)
        t.text[i] = RechenwegText(*Form1, kEingaben[i].name);
    t.vollkreis360 = Vollkreis360();
    return t;
}

// The worked formulas follow the case the solver took, from the fields as
// they now show the result. They are built again on a change of language:
// the same values, the captions the page shows then.
void RechenwegBauen(const DreieckErgebnis& r)
{
    const bool recht = G.ModulNr == ModulRechtwDreieck;
    // Captures copies of the case and the kind of triangle, not r or G: the builder is kept for
    // later language changes, when r is gone and the module may be another.
    const auto bauen = [recht, fall = r.fall, ausBeta = r.alphaAusBeta](const DreieckRechenwegTexte& t) {
        return recht ? RDreieckRechenweg(fall, ausBeta, t) : SDreieckRechenweg(fall, t);
    };
    const DreieckRechenwegTexte texte = RechenwegTexte();
    // Tried once before anything is deleted: a case without formulas leaves the formula text as it
    // is.
    if (!bauen(texte))
        return;
    RechenwegLoeschen();
    RechenwegBauSchreiben([bauen, texte](bool) {
        DreieckRechenwegTexte t = texte;
        CaptionsLesen(t);
        return bauen(t).value_or(RechenwegFall{});
    });
}

void ErgebnisZeigen(const DreieckErgebnis& r)
{
    // Stored before any field is written, since the views and height variants compute from these
    // values. The angles stay in degrees here and are converted only for the fields.
    G.SeiteA = r.a;
    G.SeiteB = r.b;
    G.SeiteC = r.c;
    G.AlphaWinkel = r.alpha;
    G.BetaWinkel = r.beta;
    G.GammaWinkel = G.ModulNr == ModulBelDreieck ? r.gamma : 0;
    G.Hoehe = r.hoehe;
    G.FlaecheA = r.flaeche;
    G.RechenwegFall = r.fall;
    // Must be set before the focus moves at the end: entering the NEW button writes the any
    // triangle's height only when this is 1.
    G.ModulBerechnet = 1;
    EingabenSperren();
    Entertaste("NumEditBeta", true);
    Schreiben("NumEditSeiteA", r.a);
    Schreiben("NumEditSeiteB", r.b);
    Schreiben("NumEditSeiteC", r.c);
    Schreiben("NumEditAlpha", GradInGon(r.alpha));
    Schreiben("NumEditBeta", GradInGon(r.beta));
    if (G.ModulNr == ModulBelDreieck)
        Schreiben("NumEditGamma", GradInGon(r.gamma));
    else
        Schreiben("NumEditRDhoehe", r.hoehe);  // the any triangle's height follows its variant
    Schreiben("NumEditFlaeche", r.flaeche);
    for (const char* n : {"NumEditRDhoehe", "NumEditFlaeche", "Butt_Real_RD", "Butt_Real_Umkreis", "Butt_Real_Innkreis",
             "Butt_RealDprisma", "BitBtnDreieck"})
        Frei(n, true);
    // The input view is the one on show after a solution, so its own button is the locked one
    // while the other views open.
    Frei("Butt_EingabeDreieck", false);
    // Reads the fields, so it has to follow the writing of the results above.
    RechenwegBauen(r);
    FokusWennSichtbar("ButtonDreiNeu");
}

// Runs queued after the entry that asked for it: the module or its state may
// have changed meanwhile (a switch, NEW, a second entry already solved it).
void DreieckBerechnen(DreieckFeld sender)
{
    if (!DreieckModul() || G.ModulBerechnet == 1 || !HauptSeiteIst("Dreieck"))
        return;
    // Only the any triangle's solver is told which field was entered. An outcome that is neither a
    // message nor a result leaves the page unchanged.
    const DreieckEingabe e = FelderLesen();
    const DreieckErgebnis r
        = G.ModulNr == ModulRechtwDreieck ? RechtwDreieckBerechnen(e) : BelDreieckBerechnen(e, sender, Vollkreis360());
    if (r.ausgang == Ausgang::Meldung)
        Abweisen(r);
    else if (r.ausgang == Ausgang::Berechnet)
        ErgebnisZeigen(r);
}

// Marks the dimension and draws at once; the computation (with its boxes and
// focus moves) waits until the focus change is complete.
void FeldBetreten(const FeldName& e)
{
    if (!DreieckModul())
        return;
    G.MarkierungDreieck = e.markierung;
    FigurNeuzeichnen();
    const DreieckFeld sender = e.feld;
    fokus::Nachher([sender] { DreieckBerechnen(sender); });
}

// ---- Sketch variants -------------------------------------------------------------------

int AktiveVariante()
{
    // The chosen variant is read from the buttons: its own is the disabled one. When neither the
    // second nor the third is disabled, or they do not exist yet, the first counts.
    const TForm1* f = Form1;
    if (f->Button_D2 && !f->Button_D2->isEnabled())
        return 2;
    if (f->Button_D3 && !f->Button_D3->isEnabled())
        return 3;
    return 1;
}

// Switches sketch and height to variant n, which must be 1, 2 or 3 because it indexes the button
// and caption tables. For the any triangle it also renames the height, recomputes it if a result
// stands, and marks it. vonNeuEnter tells that the focus just reached the NEW button and must stay
// there.
void VarianteWaehlen(int n, bool vonNeuEnter)
{
    static const char* const knoepfe[] = {"Button_D1", "Button_D2", "Button_D3"};
    const char* eigener = knoepfe[n - 1];
    AnsichtWaehlen(nullptr, nullptr, eigener, {"Button_D1", "Button_D2", "Button_D3"});
    G.SkizzenArt = n;
    if (G.ModulNr == ModulBelDreieck) {
        if (G.ModulBerechnet == 1)
            Schreiben("NumEditRDhoehe",
                DreieckVariantenHoehe(n, G.SeiteA, G.SeiteB, G.SeiteC, G.AlphaWinkel, G.BetaWinkel, G.GammaWinkel));
        if (auto* l = Form1->Komp<QLabel>(N("LabelRDhoehe"))) {
            SetzeText("LabelRDhoehe", kHoeheVariante[n - 1]);
            // Places the label anew for the screen scaling and keeps its height on the page: a
            // factor of 1.5 gives 247.5, rounded to 248.
            l->move(static_cast<int>(std::lround(G.DpiFaktor * 165)), l->y());
        }
        // Follows the marks 1 to 6 of the inputs: variant 1 gives 7, variant 3 gives 9.
        G.MarkierungDreieck = 6 + n;
    }
    FigurNeuzeichnen();
    // Moving on to a variant button here would take the focus away from NEW right after it
    // arrived.
    if (G.ModulNr == ModulBelDreieck && vonNeuEnter)
        return;
    if (HauptSichtbar())
        FokusAuf(knoepfe[n % 3]);
}

// Clears the mark, and for a solved any triangle selects the active variant again. This is how the
// height gets into its field after a computation: ErgebnisZeigen leaves that field out and ends by
// focusing the NEW button, which leads here.
void ButtonDreiNeuEnter()
{
    if (!DreieckModul())
        return;
    G.MarkierungDreieck = 0;
    FigurNeuzeichnen();
    if (G.ModulNr == ModulBelDreieck && G.ModulBerechnet == 1)
        VarianteWaehlen(AktiveVariante(), true);
}

// Enter in the last field of the module starts the round again.
void LetztesFeldEnter(int modul)
{
    // Beta and gamma share this handler with different module numbers, so Enter in beta does
    // nothing here while the any triangle is active.
    if (G.ModulNr == modul && G.ModulBerechnet != 1)
        FokusAuf("NumEditSeiteA");
}

// ---- Views of the solved triangle --------------------------------------------------------

void AnsichtKnopf(const char* eigener)
{
    // Locks the button of the view on show and frees the other four. This also frees view buttons
    // that need a result, so a caller without one must lock them again.
    for (const char* k : kAnsichtKnoepfe)
        Frei(k, qstrcmp(k, eigener) != 0);
}

void LaufzeitKnoepfeZeigen(bool an)
{
    // The three buttons are made at run time and may still be null.
    for (QPushButton* b : {Form1->Button_D1, Form1->Button_D2, Form1->Button_D3})
        if (b)
            b->setVisible(an);
}

void NotebookZeigen(const char* seite)
{
    // The page is chosen first, so the notebook does not appear with the previous view.
    InnereSeite("Notebook_RealDreieck", seite);
    Zeige("Notebook_RealDreieck", true);
}

// Position of the triangle for the views, built from the stored result. Without a value the circle
// fields stay as they are and the true-shape paint fills only the background.
std::optional<DreieckLage> AktuelleLage()
{
    if (G.ModulNr == ModulRechtwDreieck)
        return RechtwDreieckLage(G.SkizzenArt, G.SeiteA, G.SeiteB, G.SeiteC, G.Hoehe, G.AlphaWinkel, G.BetaWinkel);
    if (G.ModulNr == ModulBelDreieck && G.ModulBerechnet == 1)
        return BelDreieckLage(G.SeiteA, G.SeiteB, G.SeiteC, G.AlphaWinkel, G.BetaWinkel, G.GammaWinkel);
    return std::nullopt;
}

// The circle views' radius and centre: written when the view is chosen and
// after a rounding change, never by a paint.
void KreisWerteSchreiben()
{
    // The prism view uses the same three fields for length, lateral surface and volume; without
    // this test a rounding change would overwrite them with circle values.
    if (!InnereSeiteIst("Notebook_RealDreieck", "Umkreis") && !InnereSeiteIst("Notebook_RealDreieck", "Innkreis"))
        return;
    const auto lage = AktuelleLage();
    if (!lage)
        return;
    const bool umkreis = InnereSeiteIst("Notebook_RealDreieck", "Umkreis");
    const auto k = umkreis ? DreieckUmkreis(*lage, G.FlaecheA) : DreieckInnkreis(*lage);
    if (!k)
        return;
    // A distance of exactly zero reads "0", not "0.000": the centre lies on
    // the corner or on the bottom side.
    NeuSchreiben("NumEdi_Real1", k->radius);
    NeuSchreiben("NumEdi_Real2", k->x);
    NeuSchreiben("NumEdi_Real3", k->y);
}

// This view has no numbers of its own, so the result fields are emptied and hidden, and the copy
// buttons go with the input view.
void Butt_Real_RDClick()
{
    AnsichtKnopf("Butt_Real_RD");
    NotebookZeigen("Dreieck");
    LaufzeitKnoepfeZeigen(false);
    DreieckFelderLeeren();
    DreieckKnoepfeVerbergen();
    Neuzeichnen("PaintBox_RealDreick");
}

// Shared by circumcircle and incircle, which differ only in page, texts and paint box.
// KreisWerteSchreiben has to come late: it writes only when one of the circle pages is active, and
// DreieckFelderZeigen empties the fields it fills.
void KreisAnsicht(QObject* sender, const char* eigener, const char* seite, const TextPaar& radius,
    const TextPaar& hinweisX, const TextPaar& hinweisY, const char* box)
{
    AnsichtKnopf(eigener);
    NotebookZeigen(seite);
    LaufzeitKnoepfeZeigen(false);
    SetzeText("Label_Real1", radius);
    SetzeText("Label_Real2", kMitteX);
    SetzeText("Label_Real3", kMitteY);
    SetzeHinweis("Label_Real2", hinweisX);
    SetzeHinweis("Label_Real3", hinweisY);
    DreieckKnoepfeVerbergen();
    DreieckFelderZeigen(sender);
    KreisWerteSchreiben();
    Neuzeichnen(box);
}

void Butt_RealDprismaClick(QObject* sender)
{
    AnsichtKnopf("Butt_RealDprisma");
    NotebookZeigen("D_prisma");
    LaufzeitKnoepfeZeigen(false);
    SetzeText("Label_Real1", kPrismaLaenge);
    SetzeText("Label_Real2", kPrismaMantel);
    SetzeText("Label_Real3", kPrismaVolumen);
    SetzeText("Label_Real4", kPrismaOberflaeche);
    // The sender is passed on because its object name makes the fourth row, the surface area,
    // appear.
    DreieckFelderZeigen(sender);
    // The fields' tool makes every result field read-only: the length is
    // typed, so it opens after that.
    if (TNumEdit* l = Feld("NumEdi_Real1"))
        l->setReadOnly(false);
    DreieckKnoepfeVerbergen();
    FokusWennSichtbar("NumEdi_Real1");
}

// Returns from a view to the sketch and the input fields, for the user's click as well as for NEW.
// The stored result is not touched, so a view can be opened again afterwards.
void Butt_EingabeDreieckClick()
{
    AnsichtKnopf("Butt_EingabeDreieck");
    Zeige("Notebook_RealDreieck", false);
    LaufzeitKnoepfeZeigen(true);
    DreieckKnoepfeZeigen();
    DreieckFelderLeeren();
}

// Leaving the length computes the prism. The handler also sits on the
// circle segment's area field, where it has nothing to do; and only the
// prism view holds a length (the circle views show a radius there).
void NumEdi_Real1Exit()
{
    if (!DreieckModul() || !InnereSeiteIst("Notebook_RealDreieck", "D_prisma"))
        return;
    const QWidget* nb = Form1->Widget(N("Notebook_RealDreieck"));
    if (!nb || !nb->isVisible())
        return;
    // Sides and area come from the stored result, only the length from the field. If no prism
    // comes back, the values shown before stay.
    const auto p = DreieckPrismaWerte(G.SeiteA, G.SeiteB, G.SeiteC, G.FlaecheA, Wert("NumEdi_Real1"));
    if (!p)
        return;
    if (p->volumen > 0)
        Schreiben("NumEdi_Real3", p->volumen);
    // Surface area is written together with the lateral surface, so the two fields belong to the
    // same length.
    if (p->mantel > 0) {
        Schreiben("NumEdi_Real2", p->mantel);
        Schreiben("NumEdi_Real4", p->oberflaeche);
    }
}

// Hands the button itself to the handler as sender, which the views need to tell the prism button
// by name. A button that is not found is passed over, and the connection ends when the form or the
// button is destroyed.
void Klick(TForm1* f, const char* knopf, std::function<void(QObject*)> handler)
{
    if (auto* b = f->Komp<QPushButton>(N(knopf)))
        QObject::connect(b, &QPushButton::clicked, f, [b, handler] { handler(b); });
}

// ---- Paint events: they only draw -----------------------------------------------------------

void PaintBoxDreickPaint()
{
    TPaintBox* box = PaintBox("PaintBoxDreick");
    if (!box || !DreieckModul())
        return;
    DreieckSkizzeEingabe e;
    e.box = SkizzenBox::Seite;
    e.skizze = G.SkizzenArt;
    e.markierung = G.MarkierungDreieck;
    e.berechnet = G.ModulBerechnet == 1;
    // Form2 may not exist yet; the sketch is then told that it is not visible.
    e.formSichtbar = Form2 && Form2->isVisible();
    e.vollkreis360 = Vollkreis360();
    const Zeichenflaeche z = ZeichenZiel(*box, "Arial", FigurSchrift(12));
    if (G.ModulNr == ModulRechtwDreieck)
        ZeichneRechtwinkligesDreieck(z, e);
    else
        ZeichneBeliebigesDreieck(z, e);
}

// The prism sketch does not depend on a result.
void PaintBox_DprismaPaint()
{
    TPaintBox* box = PaintBox("PaintBox_Dprisma");
    if (!box)
        return;
    const Zeichenflaeche z = ZeichenZiel(*box, "Arial", FigurSchrift(12));
    if (G.ModulNr == ModulRechtwDreieck)
        DPrismaZeichnen(z, G.SkizzenArt, 250, 110);
    else
        DPrismaBeschriften(z, 250, 110);
}

enum class Ansicht { Dreieck, Umkreis, Innkreis };

void RealPaint(const char* name, Ansicht ansicht)
{
    TPaintBox* box = PaintBox(name);
    if (!box)
        return;
    const Zeichenflaeche z = ZeichenZiel(*box, "Arial", FigurSchrift(12));
    const auto lage = AktuelleLage();
    if (!lage) {
        // Clears the box, so no earlier triangle remains when there is nothing to draw.
        HintergrundFuellen(z);
        return;
    }
    switch (ansicht) {
    case Ansicht::Dreieck: DreieckZeichnen(z, *lage); break;
    case Ansicht::Umkreis: UmkreisZeichnen(z, *lage, G.FlaecheA); break;
    case Ansicht::Innkreis: InnkreisZeichnen(z, *lage); break;
    }
}

}  // namespace

// ---- NEW -------------------------------------------------------------------------------

void DreieckNeu(QObject*)
{
    // The last input field of the module does not move the focus on Enter.
    Entertaste(G.ModulNr == ModulRechtwDreieck ? "NumEditBeta" : "NumEditGamma", false);
    G.SeiteA = G.SeiteB = G.SeiteC = 0;
    G.AlphaWinkel = G.BetaWinkel = G.GammaWinkel = 0;
    G.Hoehe = G.FlaecheA = 0;
    G.RechenwegFall = 0;
    // Must be 0 before side a gets the focus below, as entering a field queues a computation that
    // stops at once while this is 1.
    G.ModulBerechnet = 0;
    EingabenFreigeben();
    Frei("BitBtnDreieck", false);
    RechenwegLoeschen();
    for (const char* n : {"NumEditAlpha", "NumEditBeta", "NumEditRDhoehe", "NumEditFlaeche", "NumEditGamma",
             "NumEditSeiteA", "NumEditSeiteB", "NumEditSeiteC"})
        Leere(n);
    Frei("NumEditRDhoehe", false);
    Frei("NumEditFlaeche", false);
    Butt_EingabeDreieckClick();
    // Needed after the call above, which frees these four buttons through AnsichtKnopf; without a
    // result there is nothing to view, so they are locked again.
    for (const char* n : {"Butt_Real_RD", "Butt_Real_Umkreis", "Butt_Real_Innkreis", "Butt_RealDprisma"})
        Frei(n, false);
    FokusWennSichtbar("NumEditSeiteA");
    DreieckFelderLeeren();
}

// Height for the variant on show, computed from the stored result so that the field's rounding
// does not enter. For the any triangle it is 0 before a solution and while the field is still
// empty; the right triangle returns its stored height directly.
double DreieckHoeheGezeigt()
{
    if (G.ModulNr != ModulBelDreieck)
        return G.Hoehe;
    if (G.ModulBerechnet != 1 || Leer("NumEditRDhoehe"))
        return 0;
    return DreieckVariantenHoehe(
        AktiveVariante(), G.SeiteA, G.SeiteB, G.SeiteC, G.AlphaWinkel, G.BetaWinkel, G.GammaWinkel);
}

void DreieckAnsichtAuffrischen()
{
    const QWidget* nb = Form1 ? Form1->Widget(N("Notebook_RealDreieck")) : nullptr;
    // isVisibleTo asks whether the notebook would show if the form did, so the values are
    // refreshed even while the form itself is hidden.
    if (nb && nb->isVisibleTo(Form1))
        KreisWerteSchreiben();
}

namespace {

void PosListeDreieck(int32_t modul)
{
    // Pending focus work of the page (a computation) runs before it is read.
    ModulWechsel wechsel;
    // Gathers height, area and the four view fields as text, exactly as the page shows them, and
    // adds them as extra lines to the worked formulas in G.Rechenweg.
    DreieckBlockEingaben b;
    b.LabelRDhoehe = Beschriftung(*Form1, "LabelRDhoehe");
    b.NumEditRDhoehe = FeldStandLesen(*Form1, "NumEditRDhoehe").Text;
    b.LabelFlaeche = Beschriftung(*Form1, "LabelFlaeche");
    b.NumEditFlaeche = FeldStandLesen(*Form1, "NumEditFlaeche").Text;
    const QWidget* nb = Form1->Widget(N("Notebook_RealDreieck"));
    // A hidden notebook still has an active page from the last view, so the view's name is taken
    // only while the notebook is not hidden.
    if (const TNotebook* seiten = Form1->Notebook(N("Notebook_RealDreieck")); seiten && nb && !nb->isHidden())
        b.ansicht = seiten->ActivePage().toStdString();
    static const char* const labels[4] = {"Label_Real1", "Label_Real2", "Label_Real3", "Label_Real4"};
    static const char* const felder[4] = {"NumEdi_Real1", "NumEdi_Real2", "NumEdi_Real3", "NumEdi_Real4"};
    for (int i = 0; i < 4; ++i) {
        b.Label_Real[i] = Beschriftung(*Form1, labels[i]);
        b.NumEdi_Real[i] = FeldStandLesen(*Form1, felder[i]).Text;
    }
    FamilienEingaben e;
    e.Zusatzzeilen = DreieckBlockZeilen(b);
    // Without a block for this module and these formulas nothing is sent to the position list.
    if (const auto block = PosListeFamilie(modul, G.Rechenweg, e))
        PosBlockUebertragen(*block);
}

}  // namespace

void PosListeRechtwDreieck() { PosListeDreieck(ModulRechtwDreieck); }
void PosListeBelDreieck() { PosListeDreieck(ModulBelDreieck); }

// Ties paint, focus, Enter and click handlers to the components of the form. Each one is looked up
// by name and passed over when it is not found, so a wrong name shows up only as a control that
// does not react.
void DreieckSeiteVerbinden(TForm1* f)
{
    if (auto* b = f->Komp<TPaintBox>(N("PaintBoxDreick")))
        b->OnPaint = [] { PaintBoxDreickPaint(); };
    if (auto* b = f->Komp<TPaintBox>(N("PaintBox_RealDreick")))
        b->OnPaint = [] { RealPaint("PaintBox_RealDreick", Ansicht::Dreieck); };
    if (auto* b = f->Komp<TPaintBox>(N("PaintBox_RealUmkreis")))
        b->OnPaint = [] { RealPaint("PaintBox_RealUmkreis", Ansicht::Umkreis); };
    if (auto* b = f->Komp<TPaintBox>(N("PaintBox_Dprisma")))
        b->OnPaint = [] { PaintBox_DprismaPaint(); };
    if (auto* b = f->Komp<TPaintBox>(N("PaintBox_Real_Innkreis")))
        b->OnPaint = [] { RealPaint("PaintBox_Real_Innkreis", Ansicht::Innkreis); };
    // The handler keeps a reference to the table row, which is sound because kEingaben lasts as
    // long as the program; a loop over copies would leave it dangling.
    for (const auto& e : kEingaben)
        if (TNumEdit* feld = f->Num(N(e.name)))
            fokus::SetOnEnter(feld, [&e] { FeldBetreten(e); });
    if (TNumEdit* beta = f->Num(N("NumEditBeta")))
        beta->OnEnterTaste = [] { LetztesFeldEnter(ModulRechtwDreieck); };
    if (TNumEdit* gamma = f->Num(N("NumEditGamma")))
        gamma->OnEnterTaste = [] { LetztesFeldEnter(ModulBelDreieck); };

    if (auto* neu = f->Komp<QPushButton>(N("ButtonDreiNeu"))) {
        QObject::connect(neu, &QPushButton::clicked, f, [neu] { DreieckNeu(neu); });
        fokus::SetOnEnter(neu, [] { ButtonDreiNeuEnter(); });
    }
    Klick(f, "Butt_Real_RD", [](QObject*) { Butt_Real_RDClick(); });
    Klick(f, "Butt_Real_Umkreis", [](QObject* s) {
        KreisAnsicht(s, "Butt_Real_Umkreis", "Umkreis", kUmkreisRadius, kUmkreisHinweisX, kUmkreisHinweisY,
            "PaintBox_RealUmkreis");
    });
    Klick(f, "Butt_Real_Innkreis", [](QObject* s) {
        KreisAnsicht(s, "Butt_Real_Innkreis", "Innkreis", kInnkreisRadius, kInnkreisHinweisX, kInnkreisHinweisY,
            "PaintBox_Real_Innkreis");
    });
    Klick(f, "Butt_RealDprisma", [](QObject* s) { Butt_RealDprismaClick(s); });
    Klick(f, "Butt_EingabeDreieck", [](QObject*) { Butt_EingabeDreieckClick(); });
    for (const char* n : {"NumEdi_Real1", "NumEdi_Kreisab"})
        if (TNumEdit* feld = f->Num(N(n)))
            fokus::SetOnExit(feld, [] { NumEdi_Real1Exit(); });
}

}  // namespace cf

// ---- Run-time buttons ----------------------------------------------------------------

void TForm1::Button_D1Click(QObject*) { cf::VarianteWaehlen(1, false); }
// A click passes false, so unlike on entering NEW the focus moves on to the next variant's button.
void TForm1::Button_D2Click(QObject*) { cf::VarianteWaehlen(2, false); }
void TForm1::Button_D3Click(QObject*) { cf::VarianteWaehlen(3, false); }
