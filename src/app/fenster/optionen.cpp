/*
 * Moves the user's options between three places: the settings store, a plain Optionen value and
 * the shared state G. Reading corrects sizes, rounding, language and key texts, while writing
 * stores what it is given, so a bad value is caught at the next read. The window functions work on
 * plain rectangles: StartFenster picks the opening size and FensterAufBildschirm then fits it to a
 * screen. The last functions hold the rules for key bindings and for switching the angle unit.
 */
#include "app/fenster/optionen.h"

#include "core/gemeinsam.h"
#include "core/winkel.h"
#include "core/zahlen.h"
#include "platform/einstellungen.h"

#include <algorithm>
#include <cmath>

namespace cf {

namespace {

// These names are the keys in the settings file, so their order ties each stored binding to its
// function key. Index 0 is F2 here but slot 1 in G.TastenBelegung, hence the k + 1 in the loops
// below.
const char* const TastenNamen[TastenAnzahl] = {"F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11"};

// Must agree with the table RundungsPunkte in rundung.cpp. A rounding added only there could be
// chosen and saved, but would come back as 3 at the next start.
bool RundungErlaubt(int stellen)
{
    return stellen == 2 || stellen == 3 || stellen == 4 || stellen == 8 || stellen == 10;
}

// The maximised window's normal size; truncated like every scaled position.
int MaxiMass(double dpiFaktor, int design)
{
    const double v = dpiFaktor * design;
    // NaN, infinity, zero, negative and huge products give the unscaled design size; the limit
    // also keeps the cast within int. A factor of 1.25 with 635 gives 793.75, so 793.
    return std::isfinite(v) && v > 0 && v < 1e6 ? static_cast<int>(v) : design;
}

// A binding is a value the assignment page's fields could have held: a
// minus sign in front at most, digits with at most one separator ("." or
// ","), nothing else. The file may hold anything; "nan", "inf", "1e308" or
// words would otherwise reach the fields through the keys.
bool TastenBelegungLesbar(const std::string& t)
{
    if (t == "leer")
        return true;
    size_t i = !t.empty() && t[0] == '-' ? 1 : 0;
    // The separator count rises inside the condition below, so a second separator fails it and
    // ends in the rejecting branch: "1,5" passes, "1.234,5" does not.
    int ziffern = 0, trenner = 0;
    for (; i < t.size(); ++i) {
        if (t[i] >= '0' && t[i] <= '9')
            ++ziffern;
        else if ((t[i] == '.' || t[i] == ',') && ++trenner == 1)
            continue;
        else
            return false;
    }
    // At least one digit is required, which rejects "", "-" and "."; "5." and ",5" pass.
    return ziffern > 0;
}

}  // namespace

Optionen OptionenAusSpeicher(const SettingsStore& speicher, const FensterRechteck& aktuell)
{
    const std::string o = AbschnittOptionen;
    Optionen opt;
    opt.fenster.links = speicher.ReadInteger(o, "LINKS", aktuell.links);
    opt.fenster.oben = speicher.ReadInteger(o, "OBEN", aktuell.oben);
    opt.fenster.hoehe = std::max(FensterMindestMass, speicher.ReadInteger(o, "HOCH", aktuell.hoehe));
    opt.fenster.breite = std::max(FensterMindestMass, speicher.ReadInteger(o, "BREIT", aktuell.breite));
    const int runden = speicher.ReadInteger(o, "RUNDEN", 3);
    opt.runden = RundungErlaubt(runden) ? runden : 3;
    opt.kommaFuerKopien = speicher.ReadBool(o, "WUNSCH", true);
    opt.maximiert = speicher.ReadBool(o, "MAXI", false);
    opt.vollkreis360 = speicher.ReadBool(o, "ALT", true);
    opt.sprache = Begrenzt(speicher.ReadString(o, "Language", "EN"), SpracheMax);
    for (int k = 0; k < TastenAnzahl; ++k) {
        // The cut comes before the check, so a long text is judged by what is kept: 20 digits
        // followed by letters stay bound as the 20 digits.
        const std::string t = Begrenzt(speicher.ReadString(AbschnittTasten, TastenNamen[k], "leer"), TastenTextMax);
        opt.tasten[k] = TastenBelegungLesbar(t) ? t : "leer";
    }
    return opt;
}

bool OptionenInSpeicher(SettingsStore& speicher, const Optionen& opt)
{
    const std::string o = AbschnittOptionen;
    speicher.WriteInteger(o, "LINKS", opt.fenster.links);
    speicher.WriteInteger(o, "OBEN", opt.fenster.oben);
    speicher.WriteInteger(o, "HOCH", opt.fenster.hoehe);
    speicher.WriteInteger(o, "BREIT", opt.fenster.breite);
    speicher.WriteInteger(o, "RUNDEN", opt.runden);
    speicher.WriteBool(o, "WUNSCH", opt.kommaFuerKopien);
    speicher.WriteBool(o, "MAXI", opt.maximiert);
    speicher.WriteBool(o, "ALT", opt.vollkreis360);
    speicher.WriteString(o, "Language", opt.sprache);
    // An unbound key is written as "leer" too, so that it replaces a binding saved earlier.
    for (int k = 0; k < TastenAnzahl; ++k)
        speicher.WriteString(AbschnittTasten, TastenNamen[k], opt.tasten[k]);
    return speicher.Speichern();
}

// OptionenLaden sets most of these members itself, in its own order, so a new option has to be
// added there as well.
void OptionenAnwenden(const Optionen& opt)
{
    G.Sprache = opt.sprache;
    G.Vollkreis360Aktiv = opt.vollkreis360 ? 1 : 0;
    G.VollkreisText = VollkreisText(opt.vollkreis360);
    G.DezimalTrenner = opt.kommaFuerKopien ? "," : ".";
    G.RundungsMaske = MaskeFuer(opt.runden);
    for (int k = 0; k < TastenAnzahl; ++k)
        G.TastenBelegung[k + 1] = opt.tasten[k];
}

int RundenAusMaske(const std::string& maske)
{
    // The rfind from position 0 is a prefix test. A mask that does not begin with "0." counts as 0
    // decimals, which is not an allowed rounding and so gives 3.
    const int stellen = maske.rfind("0.", 0) == 0 ? MaskenKommastellen(maske) : 0;
    return RundungErlaubt(stellen) ? stellen : 3;
}

Optionen OptionenAusZustand(const FensterRechteck& fenster, bool maximiert)
{
    Optionen opt;
    opt.fenster = fenster;
    opt.maximiert = maximiert;
    // OptionenSpeichern replaces this value with the rounding ticked in the menu and comes back to
    // the mask when no item is ticked.
    opt.runden = RundenAusMaske(G.RundungsMaske);
    opt.kommaFuerKopien = G.DezimalTrenner != ".";
    opt.vollkreis360 = G.Vollkreis360Aktiv != 0;
    opt.sprache = Begrenzt(G.Sprache, SpracheMax);
    for (int k = 0; k < TastenAnzahl; ++k)
        opt.tasten[k] = Begrenzt(G.TastenBelegung[k + 1], TastenTextMax);
    return opt;
}

FensterStart StartFenster(const Optionen& opt, double dpiFaktor)
{
    FensterStart start;
    start.rechteck = opt.fenster;
    start.maximieren = opt.maximiert;
    if (opt.maximiert) {
        start.rechteck.hoehe = MaxiMass(dpiFaktor, 635);
        start.rechteck.breite = MaxiMass(dpiFaktor, 820);
    }
    return start;
}

FensterRechteck FensterAufBildschirm(const FensterRechteck& f, const std::vector<FensterRechteck>& bildschirme,
                                     const FensterRahmen& rahmen)
{
    if (bildschirme.empty())
        return f;
    // The outer rectangle, in 64 bits: a stored size may be the largest int.
    const long long aussenLinks = static_cast<long long>(f.links) - rahmen.links;
    const long long aussenOben = static_cast<long long>(f.oben) - rahmen.oben;
    const long long aussenBreite = static_cast<long long>(f.breite) + rahmen.links + rahmen.rechts;
    const long long aussenHoehe = static_cast<long long>(f.hoehe) + rahmen.oben + rahmen.unten;
    // Length shared by two spans on one axis: a window from 1800 to 2820 on a screen from 0 to
    // 1920 shares 120. The lower limit of 0 matters, since two negative gaps would multiply to a
    // positive area.
    auto ueberlappung = [](long long pos, long long mass, long long sPos, long long sMass) {
        return std::max<long long>(0, std::min(pos + mass, sPos + sMass) - std::max(pos, sPos));
    };
    // Stays the first screen when nothing overlaps; the strict comparison below also keeps the
    // earlier screen when two areas are equal.
    const FensterRechteck* ziel = &bildschirme.front();
    long long besteFlaeche = 0;
    for (const auto& s : bildschirme) {
        const long long x = ueberlappung(aussenLinks, aussenBreite, s.links, s.breite);
        const long long y = ueberlappung(aussenOben, aussenHoehe, s.oben, s.hoehe);
        // Both axes must be covered by the same screen. A window spanning two adjoining screens
        // fails this for each of them and is moved onto one.
        if (x == aussenBreite && y == aussenHoehe)
            return f;
        if (x * y > besteFlaeche) {
            besteFlaeche = x * y;
            ziel = &s;
        }
    }
    // A size beyond the screen is not only out of reach: the toolkit cuts it
    // to its own maximum of 16777215 pixels, and painting a page that large
    // fails.
    const int platzBreite = std::max(1, ziel->breite - rahmen.links - rahmen.rechts);
    // At least 1, like the width above: a frame larger than the screen would give a negative
    // space, and std::clamp needs an upper bound not below the lower one.
    const int platzHoehe = std::max(1, ziel->hoehe - rahmen.oben - rahmen.unten);
    FensterRechteck r;
    r.breite = std::clamp(f.breite, 1, platzBreite);
    r.hoehe = std::clamp(f.hoehe, 1, platzHoehe);
    // Shifts one axis by the smallest amount: position 1800 and size 1020 on a screen from 0 to
    // 1920 give 900. A window as large as the screen starts at its edge, which also keeps the
    // clamp bounds in order.
    auto einpassen = [](long long pos, long long mass, long long sPos, long long sMass) {
        return mass >= sMass ? sPos : std::clamp(pos, sPos, sPos + sMass - mass);
    };
    // The fit is done with the outer edge and the reduced size; adding the frame width turns the
    // result back into a client position.
    r.links = static_cast<int>(einpassen(aussenLinks, r.breite + rahmen.links + rahmen.rechts, ziel->links,
                                         ziel->breite) + rahmen.links);
    r.oben = static_cast<int>(einpassen(aussenOben, r.hoehe + rahmen.oben + rahmen.unten, ziel->oben,
                                        ziel->hoehe) + rahmen.oben);
    return r;
}

std::string TastenAnzeigeText(const std::string& belegung) { return belegung == "leer" ? std::string() : belegung; }

// Bounds the length only; whether the text is a number is checked when the file is read.
std::string TastenBelegungAusFeld(const std::string& feldText)
{
    return feldText.empty() ? std::string("leer") : Begrenzt(feldText, TastenTextMax);
}

VollkreisSchritt VollkreisUmschaltenPruefen(bool neu360, bool aktiv360, int modulNr, bool notebookSichtbar)
{
    if (neu360 == aktiv360)
        return VollkreisSchritt::Nichts;
    // The development module counts only while its notebook shows; the other modules listed count
    // by their number alone.
    const bool seiteMitWinkeln = (notebookSichtbar && modulNr == ModulAbwicklung) || modulNr == ModulN_Eck ||
                                 modulNr == ModulRechtwDreieck || modulNr == ModulBelDreieck ||
                                 modulNr == ModulKreisabschnitt || modulNr == ModulTrapez || modulNr == ModulEllipse;
    return seiteMitWinkeln ? VollkreisSchritt::Fragen : VollkreisSchritt::Umschalten;
}

}  // namespace cf
