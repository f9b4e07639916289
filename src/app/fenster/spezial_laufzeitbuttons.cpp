// Run-time page buttons: made by a module's set-up, freed by the next module
// reset. They sit on NotebookHaupt itself, above whatever page shows; their
// positions are the design values times DpiFaktor plus an unscaled offset,
// their sizes are not scaled.

#include "app/fenster/spezial.h"
#include "app/seiten/seite_werkzeug.h"

#include "core/bildschirm.h"
#include "core/gemeinsam.h"
#include "platform/hilfekontext.h"
#include "widgets/fokus.h"
#include "widgets/notebook.h"
#include "widgets/numedit.h"

#include <QPushButton>

namespace {

using Handler = void (TForm1::*)(QObject*);

// Typeface, size and whether the font correction applies; ButtonErzeugen turns the value into a
// font. The _SK kinds subtract SchriftKorrektur: with a correction of 1, TNR10_SK becomes 9 points
// and Arial9_SK 8, while TNR10 stays at 10.
enum class Schrift { TNR10, TNR10_SK, Arial9_SK };

// The columns of a row, each its own type so that a row names what each
// number is. Places are design values, trunc(DpiFaktor * design) + plus;
// sizes are not scaled.
struct Tab {
    int position;  // -1: none given
};
constexpr Tab OhneTab{-1};
struct Links {
    int design, plus;
};
struct Oben {
    int design, plus;
};
struct Breite {
    int pixel;
};
struct Hoehe {
    int pixel;
};

// The name is the key that ties a row to its member in LaufzeitButtonPlatz and to the lists passed
// to Erzeugen, so it must be spelled alike in all three.
struct ButtonZeile {
    const char* name;
    Schrift schrift;
    const char* captionEN;
    const char* captionDE;
    Tab tab;
    Links links;
    Oben oben;
    Breite breite;
    Hoehe hoehe;
    Handler klick;
    Handler enter;  // nullptr: none
};

// The row order is the order in which LaufzeitButtons reports and LaufzeitButtonsFreigeben frees;
// creation follows the name lists further down instead. The caption callbacks keep pointers to
// these rows, so the table has to outlive every button.
const ButtonZeile Buttons_[] = {
    {"Button_Kreis_Neu", Schrift::TNR10, "&NEW", "&NEU", OhneTab,
     Links{525, 0}, Oben{320, 0}, Breite{97}, Hoehe{33}, &TForm1::Button_Kreis_NeuClick,
     &TForm1::Button_Kreis_NeuEnter},
    {"Button_Rechteck_Neu", Schrift::TNR10, "&NEW", "&NEU", OhneTab,
     Links{531, 0}, Oben{420, 0}, Breite{97}, Hoehe{33}, &TForm1::Button_Kreis_NeuClick,
     &TForm1::Button_Kreis_NeuEnter},
    {"Button_nNeu", Schrift::TNR10, "&NEW", "&NEU", OhneTab,
     Links{589, 0}, Oben{427, 0}, Breite{97}, Hoehe{25}, &TForm1::Button_nNeuClick, nullptr},
    {"Button_nGrafik", Schrift::TNR10_SK, "Show &graphic", "&Grafik anzeigen", Tab{10},
     Links{334, 0}, Oben{420, 0}, Breite{113}, Hoehe{33}, &TForm1::Button_nGrafikClick, nullptr},
    {"Button_nText", Schrift::TNR10_SK, "Show &text", "&Text anzeigen", Tab{10},
     Links{206, 0}, Oben{420, 0}, Breite{113}, Hoehe{33}, &TForm1::Button_nTextClick, nullptr},
    {"Button_nX_Y", Schrift::TNR10_SK, "Set &X + Y", "&X + Y Einstellen", Tab{10},
     Links{78, 0}, Oben{420, 0}, Breite{113}, Hoehe{33}, &TForm1::Button_nX_YClick, nullptr},
    {"Button_GL_Neu", Schrift::TNR10, "&NEW", "&NEU", Tab{4},
     Links{459, 100}, Oben{280, 80}, Breite{97}, Hoehe{33}, &TForm1::Button_GL_NeuClick, nullptr},
    {"Button_GL_Grafik", Schrift::TNR10_SK, "Show &graphic", "&Grafik anzeigen", Tab{7},
     Links{264, 100}, Oben{348, 80}, Breite{113}, Hoehe{33}, &TForm1::Button_GL_GrafikClick, nullptr},
    {"Button_GL_Text", Schrift::TNR10_SK, "Show &text", "&Text anzeigen", Tab{6},
     Links{136, 100}, Oben{348, 80}, Breite{113}, Hoehe{33}, &TForm1::Button_GL_TextClick, nullptr},
    {"ButtonXY_GL_Lochkreis", Schrift::TNR10_SK, "Set &X + Y", "&X + Y Einstellen", Tab{5},
     Links{8, 100}, Oben{348, 80}, Breite{113}, Hoehe{33}, &TForm1::ButtonXY_GL_LochkreisClick, nullptr},
    {"Button_AbwicklungZeigen", Schrift::TNR10_SK, "&Development", "&Abwicklung", Tab{1},
     Links{8, 84}, Oben{348, 70}, Breite{113}, Hoehe{33}, &TForm1::Button_AbwicklungZeigenClick, nullptr},
    {"Button_Text_Abwik", Schrift::TNR10_SK, "Show &text", "&Text anzeigen", Tab{1},
     Links{136, 84}, Oben{348, 70}, Breite{113}, Hoehe{33}, &TForm1::Button_Text_AbwikClick, nullptr},
    {"Button_Grafik_Abwik", Schrift::TNR10_SK, "Enter values", "&Werte eingeben", Tab{1},
     Links{264, 84}, Oben{348, 70}, Breite{113}, Hoehe{33}, &TForm1::Button_Grafik_AbwikClick, nullptr},
    {"Button_Neu_Abwik", Schrift::TNR10, "&NEW", "&NEU", Tab{4},
     Links{453, 84}, Oben{312, 70}, Breite{97}, Hoehe{33}, &TForm1::Button_Neu_AbwikClick, nullptr},
    {"Button_GewichtNeu", Schrift::TNR10, "&NEW", "&NEU", Tab{2},
     Links{448, 95}, Oben{136, 68}, Breite{89}, Hoehe{25}, &TForm1::Button_GewichtNeuClick, nullptr},
    {"Button_D1", Schrift::Arial9_SK, "Triangle &1", "Dreieck &1", Tab{9},
     Links{24, 0}, Oben{293, 0}, Breite{89}, Hoehe{25}, &TForm1::Button_D1Click, nullptr},
    {"Button_D2", Schrift::Arial9_SK, "Triangle &2", "Dreieck &2", Tab{9},
     Links{144, 0}, Oben{293, 0}, Breite{89}, Hoehe{25}, &TForm1::Button_D2Click, nullptr},
    {"Button_D3", Schrift::Arial9_SK, "Triangle &3", "Dreieck &3", Tab{9},
     Links{264, 0}, Oben{293, 0}, Breite{89}, Hoehe{25}, &TForm1::Button_D3Click, nullptr},
};

const ButtonZeile* ZeileFuer(const char* name)
{
    for (const ButtonZeile& z : Buttons_)
        if (qstrcmp(z.name, name) == 0)
            return &z;
    return nullptr;
}

// Creates one button as the old code did, step by step.
void ButtonErzeugen(const char* name)
{
    TForm1* f = Form1;
    const ButtonZeile* z = ZeileFuer(name);
    QPushButton** platz = f->LaufzeitButtonPlatz(QString::fromLatin1(name));
    // A name missing from either table makes no button and raises no error.
    if (!z || !platz)
        return;
    if (*platz) {
        // The reset frees every button, so this cannot happen on any path;
        // should it, the old button goes rather than leaving two.
        f->Abmelden(*platz);
        f->NotebookHaupt->TabListeEntfernen(*platz);
        (*platz)->hide();
        (*platz)->deleteLater();
        *platz = nullptr;
    }
    cf::TNotebook* nb = f->NotebookHaupt;
    // 1. Owner and parent NotebookHaupt, named as the button.
    auto* b = new QPushButton(nb);
    b->setObjectName(QString::fromLatin1(name));
    // This mark is what TabKetteOrdnen uses to pick these buttons out of the notebook's list.
    b->setProperty("laufzeit", true);
    // 2. Font with an empty style.
    const int sk = cf::G.SchriftKorrektur;
    QFont schrift(z->schrift == Schrift::Arial9_SK ? QStringLiteral("Arial") : QStringLiteral("Times New Roman"));
    const int punkte = z->schrift == Schrift::TNR10 ? 10 : z->schrift == Schrift::TNR10_SK ? 10 - sk : 9 - sk;
    // A large correction could bring the size to zero or below, which Qt does not accept as a
    // point size: 9 - 10 = -1 becomes 1.
    schrift.setPointSize(std::max(1, punkte));
    b->setFont(schrift);
    // 3. Caption in the language; it follows a change of language.
    cf::seite::SprachTextSetzen(b, [z](bool englisch) { return std::string(englisch ? z->captionEN : z->captionDE); });
    // 4. Tab order, size (not scaled), position (scaled plus fixed offset).
    nb->TabListeAnhaengen(b);
    // The button has to be in the list before it can be given a place. A row with OhneTab keeps
    // the place it got from TabListeAnhaengen.
    if (z->tab.position >= 0)
        nb->SetTabOrder(b, z->tab.position);
    const double d = cf::G.DpiFaktor;
    // Only the design value is scaled, not the offset. For Button_GL_Neu at a factor of 1.25, left
    // is trunc(573.75) + 100 = 673 and top is 350 + 80 = 430, while the size stays 97 by 33.
    b->setGeometry(cf::Skaliert(z->links.design, d) + z->links.plus, cf::Skaliert(z->oben.design, d) + z->oben.plus,
                   z->breite.pixel, z->hoehe.pixel);
    // ModulNr is read once, here, so the set-up must have stored the new module number before it
    // creates this button.
    if (qstrcmp(name, "Button_Neu_Abwik") == 0)
        cf::SetHelpContext(b, cf::G.ModulNr + 1);
    // 5. Visible, handlers, shown.
    const Handler klick = z->klick;
    // The button is passed as the Sender the handlers expect. With the form as context object, Qt
    // drops the connection when either the form or the button is destroyed.
    QObject::connect(b, &QPushButton::clicked, f, [f, b, klick] { (f->*klick)(b); });
    // The table's English caption decides this, not the caption on show, so it holds in both
    // languages; rewording "&NEW" in a row would take this role from its button.
    if (qstrcmp(z->captionEN, "&NEW") == 0)
        cf::fokus::SetNeuKnopf(b);
    if (z->enter) {
        const Handler enter = z->enter;
        cf::fokus::SetOnEnter(b, [f, b, enter] { (f->*enter)(b); });
    }
    // Raising puts the button above its siblings in the notebook. Qt does not show a child added
    // to a visible parent by itself, hence the explicit show; under a hidden notebook the button
    // appears together with it.
    b->raise();
    b->show();
    *platz = b;
    f->Anmelden(b);
}

// The tab chain of the notebook's own buttons follows the notebook's list.
void TabKetteOrdnen()
{
    // Links neighbours pairwise: buttons A, B, C give the calls (A, B) and (B, C). With a single
    // button there is nothing to link.
    QWidget* vorher = nullptr;
    for (QWidget* w : Form1->NotebookHaupt->TabListe()) {
        if (!w->property("laufzeit").toBool())
            continue;
        if (vorher)
            QWidget::setTabOrder(vorher, w);
        vorher = w;
    }
}

// The chain is ordered once, after the last button, because placing a later button in the list can
// still change the order of the earlier ones.
void Erzeugen(std::initializer_list<const char*> namen)
{
    for (const char* n : namen)
        ButtonErzeugen(n);
    TabKetteOrdnen();
}

}  // namespace

// Returns the address of the member, not the button, so callers can fill or clear the slot as well
// as read it. A null result means an unknown name; a slot that holds null means the button does
// not exist at present.
QPushButton** TForm1::LaufzeitButtonPlatz(const QString& name)
{
    static const std::pair<const char*, QPushButton* TForm1::*> plaetze[] = {
        {"Button_Kreis_Neu", &TForm1::Button_Kreis_Neu},
        {"Button_Rechteck_Neu", &TForm1::Button_Rechteck_Neu},
        {"Button_nNeu", &TForm1::Button_nNeu},
        {"Button_nGrafik", &TForm1::Button_nGrafik},
        {"Button_nText", &TForm1::Button_nText},
        {"Button_nX_Y", &TForm1::Button_nX_Y},
        {"Button_GL_Neu", &TForm1::Button_GL_Neu},
        {"Button_GL_Grafik", &TForm1::Button_GL_Grafik},
        {"Button_GL_Text", &TForm1::Button_GL_Text},
        {"ButtonXY_GL_Lochkreis", &TForm1::ButtonXY_GL_Lochkreis},
        {"Button_AbwicklungZeigen", &TForm1::Button_AbwicklungZeigen},
        {"Button_Text_Abwik", &TForm1::Button_Text_Abwik},
        {"Button_Grafik_Abwik", &TForm1::Button_Grafik_Abwik},
        {"Button_Neu_Abwik", &TForm1::Button_Neu_Abwik},
        {"Button_GewichtNeu", &TForm1::Button_GewichtNeu},
        {"Button_D1", &TForm1::Button_D1},
        {"Button_D2", &TForm1::Button_D2},
        {"Button_D3", &TForm1::Button_D3},
    };
    for (const auto& [n, m] : plaetze)
        if (name == QLatin1String(n))
            return &(this->*m);
    return nullptr;
}

std::vector<QPushButton*> TForm1::LaufzeitButtons() const
{
    std::vector<QPushButton*> alle;
    // The slot is dereferenced without a null check, so each row of Buttons_ needs an entry in
    // LaufzeitButtonPlatz. The const_cast only gets past the non-const lookup; nothing is written
    // through it.
    for (const ButtonZeile& z : Buttons_)
        if (QPushButton** p = const_cast<TForm1*>(this)->LaufzeitButtonPlatz(QString::fromLatin1(z.name)); *p)
            alle.push_back(*p);
    return alle;
}

namespace cf {

void KreisButtonsErzeugen() { Erzeugen({"Button_Kreis_Neu"}); }
void RechteckButtonsErzeugen() { Erzeugen({"Button_Rechteck_Neu"}); }
// Three of these rows ask for tab place 10, so the order of the names here can affect the final
// tab order.
void N_EckButtonsErzeugen() { Erzeugen({"Button_nNeu", "Button_nGrafik", "Button_nText", "Button_nX_Y"}); }
void LochkreisButtonsErzeugen()
{
    Erzeugen({"Button_GL_Neu", "Button_GL_Grafik", "Button_GL_Text", "ButtonXY_GL_Lochkreis"});
}
void AbwicklungButtonsErzeugen()
{
    Erzeugen({"Button_AbwicklungZeigen", "Button_Text_Abwik", "Button_Grafik_Abwik", "Button_Neu_Abwik"});
}
void GewichtButtonsErzeugen() { Erzeugen({"Button_GewichtNeu"}); }
void DreieckButtonsErzeugen() { Erzeugen({"Button_D1", "Button_D2", "Button_D3"}); }

// The two lists do not overlap: the fields hidden here are not emptied here, and the emptied ones
// keep their visibility.
void KreisFelderVerbergen()
{
    TForm1* f = Form1;
    for (const char* n : {"LabelUmfang", "BevelUmfang", "NumEditUmfang", "LabelReck_A", "BevelReck_A", "NumEditReck_a"})
        f->Zeigen(QString::fromLatin1(n), false);
    for (const char* n : {"NumEdit_Kreis_D", "NumEdit_Kreis_Umfang", "NumEdit_Kreis_Flaeche"})
        f->Leeren(QString::fromLatin1(n));
}

// Goes through the whole table, whichever module made the buttons. Slots are nulled on the way, so
// a second call finds nothing to do.
void LaufzeitButtonsFreigeben()
{
    TForm1* f = Form1;
    for (const ButtonZeile& z : Buttons_) {
        QPushButton** p = f->LaufzeitButtonPlatz(QString::fromLatin1(z.name));
        if (!p || !*p)
            continue;
        // The slot is cleared before the button is taken apart, so from here on LaufzeitButtons no
        // longer reports it.
        QPushButton* b = *p;
        *p = nullptr;
        f->Abmelden(b);
        f->NotebookHaupt->TabListeEntfernen(b);
        // Deletion waits for the event loop, and a new button of the same name may be made before
        // then; without its name the old one cannot be mistaken for it.
        b->setObjectName(QString());
        // Freed later: the reset may run inside a handler of this very button.
        b->hide();
        // Once detached, the button is not shown again with the notebook nor found among its
        // children. The notebook no longer owns it either, so the deleteLater that follows is what
        // frees it.
        b->setParent(nullptr);
        b->deleteLater();
    }
}

}  // namespace cf
