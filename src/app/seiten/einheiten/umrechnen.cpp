// Page "Einheiten" (module 18): the category lists, the pressure list and the
// conversions. The arithmetic is EinheitenUmrechnen of the module; these
// routines move the rows' values between the fields and it, lock, focus and
// report.

#include "app/fenster/dienste.h"
#include "app/seiten/seite_werkzeug.h"

#include "core/gemeinsam.h"
#include "modules/einheiten.h"

#include <QApplication>
#include <QLabel>
#include <QVariant>

#include <array>
#include <optional>

namespace cf {

using namespace seite;

namespace {

constexpr size_t kZeilen = 7;
constexpr size_t kDruckZeilen = 20;

const std::array<const char*, kZeilen> kFelder = {"NumEditEinheit1", "NumEditEinheit2", "NumEditEinheit3",
                                                  "NumEditEinheit4", "NumEditEinheit5", "NumEditEinheit6",
                                                  "NumEditEinheit7"};
const std::array<const char*, kZeilen> kLabels = {"LabelEinheit1", "LabelEinheit2", "LabelEinheit3",
                                                  "LabelEinheit4", "LabelEinheit5", "LabelEinheit6",
                                                  "LabelEinheit7"};
const std::array<const char*, kDruckZeilen> kDruckFelder = {
    "NumEdi_D01", "NumEdi_D02", "NumEdi_D03", "NumEdi_D04", "NumEdi_D05", "NumEdi_D06", "NumEdi_D07",
    "NumEdi_D08", "NumEdi_D09", "NumEdi_D10", "NumEdi_D11", "NumEdi_D12", "NumEdi_D13", "NumEdi_D14",
    "NumEdi_D15", "NumEdi_D16", "NumEdi_D17", "NumEdi_D18", "NumEdi_D19", "NumEdi_D20"};
const std::array<const char*, kDruckZeilen> kDruckLabels = {
    "LabelD01", "LabelD02", "LabelD03", "LabelD04", "LabelD05", "LabelD06", "LabelD07",
    "LabelD08", "LabelD09", "LabelD10", "LabelD11", "LabelD12", "LabelD13", "LabelD14",
    "LabelD15", "LabelD16", "LabelD17", "LabelD18", "LabelD19", "LabelD20"};

// The shared values of the rows: the seven unit rows and the first eight
// pressure rows use the same ones.
std::array<double*, kZeilen> Werte()
{
    return {&G.Wert1, &G.Wert2, &G.Wert3, &G.Wert4, &G.Wert5, &G.Wert6, &G.Wert7};
}
std::array<double*, kDruckZeilen> DruckWerte()
{
    return {&G.Wert1,   &G.Wert2,   &G.Wert3,   &G.Wert4,   &G.Wert5,   &G.Wert6,   &G.Wert7,
            &G.Wert8,   &G.WertD09, &G.WertD10, &G.WertD11, &G.WertD12, &G.WertD13, &G.WertD14,
            &G.WertD15, &G.WertD16, &G.WertD17, &G.WertD18, &G.WertD19, &G.WertD20};
}

bool KnopfGesperrt(const char* n)
{
    QWidget* w = Form1->Widget(N(n));
    return w && !w->isEnabled();
}

template <size_t n>
void Beschriften(const std::array<const char*, n>& labels, EinheitenArt art)
{
    const std::vector<EinheitZeile>& t = EinheitenTabelle(art);
    for (size_t i = 0; i < n && i < t.size(); ++i)
        SprachTextSetzen(labels[i], t[i].name);
}

// Reads the rows: a value above 0 goes to its shared value, every other
// shared value is cleared.
template <size_t n>
std::vector<long double> Lesen(const std::array<const char*, n>& felder, const std::array<double*, n>& werte)
{
    std::vector<long double> ein(n, 0);
    for (size_t i = 0; i < n; ++i) {
        const TNumEdit* e = Feld(felder[i]);
        const long double v = e ? e->Wert() : 0;
        ein[i] = v > 0 ? v : 0;
        *werte[i] = static_cast<double>(ein[i]);
    }
    return ein;
}

template <size_t n>
void Schreiben(const std::array<const char*, n>& felder, const std::array<double*, n>& werte,
               const std::vector<long double>& ergebnis, const char* fokus)
{
    if (G.ModulBerechnet != 1)
        return;
    EingabenSperren();
    // The fields take the extended values, so the shown digits are those of
    // the exact conversion; the shared values keep what 64 bits hold.
    for (size_t i = 0; i < n && i < ergebnis.size(); ++i) {
        *werte[i] = static_cast<double>(ergebnis[i]);
        if (TNumEdit* e = Feld(felder[i]))
            e->SetWert(ergebnis[i]);
    }
    FokusWennSichtbar(fokus);
}

// Converts from the filled row. A result no field can show is refused with
// the message and the rows are cleared; none or several filled rows do
// nothing.
std::optional<std::vector<long double>> Umrechnen(EinheitenArt art, const std::vector<long double>& ein,
                                                  void (*neu)())
{
    EinheitenErgebnis r = EinheitenUmrechnen(art, ein);
    if (r.ausgang == Ausgang::Meldung) {
        Melden(r.meldung);
        neu();
        return std::nullopt;
    }
    if (r.ausgang != Ausgang::Berechnet)
        return std::nullopt;
    G.ModulBerechnet = 1;
    return std::move(r.werte);
}

void EinheitErgebnisSchreiben(const std::vector<long double>& werte)
{
    Schreiben(kFelder, Werte(), werte, "ButtonEinheitNeu");
    if (G.ModulBerechnet == 1)
        Frei("BitBtnEinheiten", true);
}

void EinheitDruckErgebnisSchreiben(const std::vector<long double>& werte)
{
    Schreiben(kDruckFelder, DruckWerte(), werte, "Button_Einheit_DruckNEU");
    if (G.ModulBerechnet == 1)
        Frei("BitBtn64", true);
}

// Only a conversion may be carried: empty rows would replace the user's
// position list with nothing. Both lists share the one result flag, so a
// reset of either leaves nothing to carry on both.
void UebertragSperren()
{
    Frei("BitBtnEinheiten", false);
    Frei("BitBtn64", false);
}

void KategorieUmrechnen(EinheitenArt art)
{
    if (const auto werte = Umrechnen(art, Lesen(kFelder, Werte()), &EinheitNeu))
        EinheitErgebnisSchreiben(*werte);
}

void LaengeUmrechnen() { KategorieUmrechnen(EinheitenArt::Laenge); }
void LaengeEnglischUmrechnen() { KategorieUmrechnen(EinheitenArt::LaengeEnglisch); }
void FlaecheUmrechnen() { KategorieUmrechnen(EinheitenArt::Flaeche); }
void VolumenUmrechnen() { KategorieUmrechnen(EinheitenArt::Volumen); }

void DruckUmrechnen()
{
    if (const auto werte = Umrechnen(EinheitenArt::Druck, Lesen(kDruckFelder, DruckWerte()), &EinheitDruckNeu))
        EinheitDruckErgebnisSchreiben(*werte);
}

// The category buttons, each with its list and converter, in the order in
// which a conversion looks for the category in force (the disabled button).
struct Kategorie {
    const char* knopf;
    EinheitenArt art;
    void (*umrechnen)();
};
const std::array<Kategorie, 4> kKategorien = {{{"ButtonFlaeche", EinheitenArt::Flaeche, &FlaecheUmrechnen},
                                               {"Butt_LaengeEnglisch", EinheitenArt::LaengeEnglisch,
                                                &LaengeEnglischUmrechnen},
                                               {"ButtonLaenge", EinheitenArt::Laenge, &LaengeUmrechnen},
                                               {"ButtonVolumen", EinheitenArt::Volumen, &VolumenUmrechnen}}};

const char* KnopfVon(EinheitenArt art)
{
    for (const Kategorie& k : kKategorien)
        if (k.art == art)
            return k.knopf;
    return nullptr;
}

void ListeZeigen(EinheitenArt art)
{
    AnsichtWaehlen(nullptr, nullptr, KnopfVon(art),
                   {"ButtonLaenge", "Butt_LaengeEnglisch", "ButtonFlaeche", "ButtonVolumen"});
    Frei("ButtonDruck", true);
    Beschriften(kLabels, art);
    EinheitNeu();
}

}  // namespace

void EinheitenLaengeListe() { ListeZeigen(EinheitenArt::Laenge); }
void EinheitenLaengeEnglischListe() { ListeZeigen(EinheitenArt::LaengeEnglisch); }
void EinheitenFlaecheListe() { ListeZeigen(EinheitenArt::Flaeche); }
void EinheitenVolumenListe() { ListeZeigen(EinheitenArt::Volumen); }

void EinheitNeu()
{
    for (double* w : Werte())
        *w = 0;
    G.ModulBerechnet = 0;
    EingabenFreigeben();
    UebertragSperren();
    for (const char* n : kFelder)
        Leere(n);
    FokusWennSichtbar("NumEditEinheit1");
}

void EinheitUmrechnen(QObject*)
{
    if (G.ModulNr != ModulEinheiten || G.ModulBerechnet == 1)
        return;
    for (const Kategorie& k : kKategorien)
        if (KnopfGesperrt(k.knopf)) {
            k.umrechnen();
            return;
        }
    // No category in force: the rows are still read, as the shared values
    // follow the fields.
    Lesen(kFelder, Werte());
}

void EinheitenDruckListe()
{
    Beschriften(kDruckLabels, EinheitenArt::Druck);
    Frei("ButtonDruck", true);
    EinheitenDruckSeiteZeigen(true);
    EinheitDruckNeu();
}

void EinheitenDruckSeiteZeigen(bool zeigen)
{
    QWidget* druck = Form1->Widget(N("NotebookDruck"));
    QWidget* seite = druck ? druck->parentWidget() : nullptr;
    if (!seite)
        return;
    // Only controls hidden here come back: one the page keeps hidden for its
    // own reasons stays hidden.
    static const char* const kVerdeckt = "vonDruckSeiteVerdeckt";
    // A control that loses the focus by hiding would hand it to the next one
    // and run that one's enter handler; the caller focuses the first row.
    if (QWidget* fokus = QApplication::focusWidget(); fokus && seite->isAncestorOf(fokus))
        Form1->Zentrum()->setFocus(Qt::OtherFocusReason);
    if (zeigen) {
        for (QWidget* w : seite->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (w != druck && !w->isHidden()) {
                w->setProperty(kVerdeckt, true);
                w->hide();
            }
        druck->raise();
        druck->show();
        return;
    }
    druck->hide();
    for (QWidget* w : seite->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (w->property(kVerdeckt).toBool()) {
            w->setProperty(kVerdeckt, QVariant());
            w->show();
        }
}

void EinheitDruckNeu()
{
    for (double* w : DruckWerte())
        *w = 0;
    G.ModulBerechnet = 0;
    EingabenFreigeben();
    UebertragSperren();
    for (const char* n : kDruckFelder)
        Leere(n);
    FokusWennSichtbar("NumEdi_D01");
}

void EinheitDruckUmrechnen(QObject*)
{
    if (G.ModulNr != ModulEinheiten || G.ModulBerechnet == 1)
        return;
    DruckUmrechnen();
}

}  // namespace cf
