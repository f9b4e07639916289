// Page "GradMinute" (module 19): the checks while typing, the conversion and
// its display. The arithmetic is GradMinuteRechnen of the module.

#include "app/fenster/dienste.h"
#include "app/seiten/getippte_felder.h"
#include "app/seiten/gradminute/seite_gradminute.h"
#include "app/seiten/seite_werkzeug.h"

#include "core/gemeinsam.h"
#include "modules/gradminute.h"

#include <QLineEdit>

#include <cmath>
#include <functional>
#include <utility>

namespace cf {

using namespace seite;

namespace {

constexpr const char* kDezi = "NumEditGtoM_Dezi";
constexpr const char* kGon = "NumEditGtoM_400";
constexpr const char* kGrad = "NumEditGtoM_Grad";
constexpr const char* kMinute = "NumEditGtoM_Minute";
constexpr const char* kSekunde = "NumEditGtoM_Sekunde";
constexpr const char* kErgebnis = "Edi_GtoM";

// Which of the decimal and gon fields the user typed in last: a gon value
// that the angle does not give refuses that one.
seite::GetippteFelder& Getippt()
{
    static seite::GetippteFelder felder({kDezi, kGon});
    return felder;
}

// The gon value the user typed beside the angle, as typed (0: none typed):
// a result keeps it, and a change of the rounding shows it in the new format
// rather than the gon the angle gives.
long double& GonGetippt()
{
    static long double gon = 0;
    return gon;
}

// A result written into the fields is no typing: their check handlers stay
// out of it while it is written.
class OhneChange {
public:
    explicit OhneChange(const char* name) : m_feld(Feld(name))
    {
        if (m_feld)
            std::swap(m_handler, m_feld->OnChange);
    }
    ~OhneChange()
    {
        if (m_feld)
            std::swap(m_handler, m_feld->OnChange);
    }
    OhneChange(const OhneChange&) = delete;
    OhneChange& operator=(const OhneChange&) = delete;

private:
    TNumEdit* m_feld;
    std::function<void()> m_handler;
};

void TextSetzen(const char* name, const std::string& text)
{
    if (auto* e = Form1->Komp<QLineEdit>(N(name)))
        e->setText(QString::fromStdString(text));
}

std::string TextVon(const char* name)
{
    const auto* e = Form1->Komp<QLineEdit>(N(name));
    return e ? e->text().toStdString() : std::string();
}

// A typed value above its limit is refused and its field emptied; the other
// fields stay.
void GrenzePruefen(const char* name, GradMinuteFeld art)
{
    TNumEdit* e = Feld(name);
    if (!e || !e->isEnabled())
        return;
    const MeldungId m = GradMinuteGrenzePruefen(art, e->Wert());
    if (m == MeldungId::Keine)
        return;
    Melden(m);
    e->setText(QString());
}

int32_t Ganz(const char* name)
{
    const long double v = Wert(name);
    return v > 0 ? static_cast<int32_t>(std::trunc(v)) : 0;
}

void FelderFrei()
{
    for (const char* n : {kDezi, kGon, kGrad, kMinute, kSekunde})
        Frei(n, true);
}

// GradMinuteDruckUmwandeln: the three fields from a split angle, 0 degrees
// as "0", 0 minutes or seconds as "00".
void GradMinuteDruckUmwandeln(const GradMinuteSekunde& w)
{
    const GradMinuteTexte t = GradMinuteFeldTexte(w);
    for (const auto& [name, text] : {std::pair{kGrad, t.grad}, {kMinute, t.minute}, {kSekunde, t.sekunde}}) {
        OhneChange still(name);
        TextSetzen(name, text);
    }
}

void GradMinuteAnzeigen(const GradMinuteErgebnis& r)
{
    G.ModulBerechnet = 1;
    G.GradDezimal = static_cast<double>(r.dezimal);
    G.GradGanz = r.gms.grad;
    G.MinuteGanz = r.gms.minute;
    G.SekundeGanz = r.gms.sekunde;
    {
        OhneChange still(kDezi);
        Feld(kDezi)->SetWert(r.dezimal);
    }
    // A typed gon value that agrees keeps its text.
    GonGetippt() = Getippt().Getippt(1) ? Getippt().Wert(1) : 0;
    if (!Getippt().Getippt(1)) {
        OhneChange still(kGon);
        Feld(kGon)->SetWert(r.gon);
    }
    GradMinuteDruckUmwandeln(r.gms);
    EingabenSperren();
    FelderFrei();
    Frei("BitBtn65", true);
    SprachTextSetzen(kErgebnis, [t = GradMinuteTexte{TextVon(kGrad), TextVon(kMinute), TextVon(kSekunde)}](
                                    bool englisch) { return GradMinuteAnzeigeText(t, englisch); });
    FokusWennSichtbar("ButtonGtoM_Neu");
}

}  // namespace

void GradMinuteGetipptVerbinden(TForm1* f)
{
    Getippt().Verbinden(f);
    GonGetippt() = 0;
}

void GradMinuteGerundet()
{
    // The rounding's rewrite gave the gon of the angle; a typed one stands.
    if (G.ModulNr != ModulGradMinute || G.ModulBerechnet != 1 || !(GonGetippt() > 0))
        return;
    OhneChange still(kGon);
    if (TNumEdit* e = Feld(kGon))
        e->SetWert(GonGetippt());
}

void GradMinuteNeu(QObject*)
{
    Getippt().Vergessen();
    GonGetippt() = 0;
    G.ModulBerechnet = 0;
    G.GradGanz = G.MinuteGanz = G.SekundeGanz = 0;
    G.GradDezimal = 0;
    EingabenFreigeben();
    FelderFrei();
    // Only a converted angle may be carried: empty fields would replace the
    // user's position list with nothing.
    Frei("BitBtn65", false);
    for (const char* n : {kErgebnis, kGrad, kMinute, kSekunde, kDezi, kGon})
        Leere(n);
    FokusWennSichtbar(kDezi);
}

void GradMinuteDeziPruefen()
{
    if (G.ModulBerechnet == 1)
        return;
    GrenzePruefen(kDezi, GradMinuteFeld::Dezimal);
    GrenzePruefen(kGon, GradMinuteFeld::Gon);
    const bool winkel = Wert(kDezi) > 0 || Wert(kGon) > 0;
    for (const char* n : {kGrad, kMinute, kSekunde})
        Frei(n, !winkel);
}

void GradMinuteGradPruefen()
{
    if (G.ModulBerechnet == 1)
        return;
    GrenzePruefen(kGrad, GradMinuteFeld::Grad);
    GrenzePruefen(kMinute, GradMinuteFeld::Minute);
    GrenzePruefen(kSekunde, GradMinuteFeld::Sekunde);
    G.GradGanz = Ganz(kGrad);
    G.MinuteGanz = Ganz(kMinute);
    G.SekundeGanz = Ganz(kSekunde);
    // Only the decimal field: gon keeps its state.
    Frei(kDezi, G.GradGanz <= 0 && G.MinuteGanz <= 0 && G.SekundeGanz <= 0);
}

void GradMinuteUmwandeln()
{
    if (G.ModulBerechnet == 1)
        return;
    GradMinuteEingabe e;
    e.dezimal = Feld(kDezi)->Wert();
    e.gon = Feld(kGon)->Wert();
    e.gms = {G.GradGanz, G.MinuteGanz, G.SekundeGanz};
    e.stellenDezimal = Feld(kDezi)->GetipptStellen();
    e.stellenGon = Feld(kGon)->GetipptStellen();
    e.gonZuletzt = Getippt().Zuletzt() != 0;
    const GradMinuteErgebnis r = GradMinuteRechnen(e);
    if (r.meldung == MeldungId::GradMinuteGonPasstNicht) {
        // The field typed last goes; the other typed values stay, nothing
        // stands to carry. Emptying runs the field's check, which frees the
        // fields it had disabled.
        const char* feld = r.gonLeeren ? kGon : kDezi;
        Melden(r.meldung);
        Getippt().Leeren(r.gonLeeren ? 1 : 0);
        FokusWennSichtbar(feld);
        return;
    }
    if (r.ausgang == Ausgang::Meldung) {
        Melden(r.meldung);
        GradMinuteNeu(nullptr);
        return;
    }
    if (r.ausgang == Ausgang::Berechnet)
        GradMinuteAnzeigen(r);
}

}  // namespace cf
