#include "texts/posliste_koordinaten.h"

#include <charconv>
#include <cmath>

#include "core/textpaar.h"
#include "core/zahlen.h"

namespace cf {

namespace {

// %1 the number of corners.
const TextPaar kBVieleckTitel{"Beliebiges Vieleck mit %1 Ecken", "Any polygon with %1 corners"};
const TextPaar kEllipseTitel{"Ellipse mit %1 Ecken", "Ellipse through %1 points"};
const TextPaar kN_EckTitel{"Regelmäßiges Vieleck mit %1 Ecken", "Regular polygon with %1 sides"};
const TextPaar kLochkreisTitel{"Regelmäßiger Lochkreis", "Regular bolt circle"};
const TextPaar kAbwicklungTitel{"Zylinderabwicklung", "Cylindrical development"};
// %1 the memo line of corner 1.
const TextPaar kStartpunktZeile{"%1 ..... ( Startpunkt )", "%1 ..... ( starting point )"};
// %1 the memo line of the corner, %2 the length and %3 the angle of the line
// arriving at it.
const TextPaar kEckZeile{"%1 ..... Länge der Linie: %2 ..... Winkel: %3°",
                         "%1 ..... length of the line: %2 ..... angle: %3°"};
// The rectangle around the polygon, in the words of the page.
const TextPaar kUmgebendesRechteck{"Umgebendes Rechteck:", "Bounding rectangle:"};
// Joins a caption of the rectangle to its value.
const TextPaar kDoppelpunkt{" : ", ": "};

// A table value goes through its general text form of 15 significant digits
// before the rounding mask is applied, so 2.675 stored as 2.67499999... still
// shows as 2.68 with two decimals.
std::string TabellenWert(double v)
{
    if (!std::isfinite(v))
        return {};
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, 15);
    const auto zahl = TextZuZahl(std::string(buf, res.ptr), '.');
    return zahl ? FormatFloat(G.RundungsMaske, *zahl, SystemDezimalTrenner()) : std::string();
}

bool GueltigeEckenzahl(int32_t anzahl) { return anzahl >= 1 && anzahl <= BVieleckMaxZeilen; }

}  // namespace

PosBlock PosListeBVieleck(const PosBVieleckEingaben& e)
{
    const bool gueltig = GueltigeEckenzahl(e.BVieleckAnzahl);
    // The closing copy of corner 1 is a row but no corner of its own.
    const std::string n = std::to_string(gueltig ? e.BVieleckAnzahl - 1 : 0);
    PosBlockBau b(Einsetzen(kBVieleckTitel.Text(), {n}));

    if (gueltig) {
        // Line k of the memo is the corner the line of table row k arrives at;
        // beyond the table's last row there is nothing to read.
        for (size_t k = 0; k < e.Memo_Be.size() && k <= static_cast<size_t>(BVieleckMaxZeilen); ++k) {
            if (k == 0) {
                b.Zeile(Einsetzen(kStartpunktZeile.Text(), {e.Memo_Be[k]}));
                continue;
            }
            const BVieleckEcke& zeile = e.BVieleckEcken[k];
            const std::string L = TabellenWert(zeile.Len);
            const std::string W = TabellenWert(zeile.Angle);
            b.Zeile(Einsetzen(kEckZeile.Text(), {e.Memo_Be[k], L, W}));
        }
    }

    // The two captions end in a colon, so a blank joins them to the value.
    b.Leer(2);
    b.Zeile(e.Label35 + " " + e.NumEdit_Flaeche.Text);
    b.Zeile(e.Label36 + " " + e.NumEdit_Gesmtumfang.Text);

    b.Leer(2);
    b.Zeile(kUmgebendesRechteck.Text());
    b.Zeile("------------------------");
    const std::string doppelpunkt = kDoppelpunkt.Text();
    b.Zeile(e.Label27 + doppelpunkt + e.NumEdit_BL_Laenge.Text);
    b.Zeile(e.Label28 + doppelpunkt + e.NumEdit_BL_Hoehe.Text);
    b.Zeile(e.Label29 + doppelpunkt + e.NumEdit_BL_Flaeche.Text);

    if (e.NumEdit_Flaeche.Wert > 0 && e.NumEdi_Bneck.Wert > 0) {
        b.Leer().Trenner().Leer();
        b.Feld(e.Label_Bneck, e.NumEdi_Bneck);
        b.Volumen(e.NumEdi_Bneck, e.NumEdit_Flaeche);
        b.Leer();
    }
    return b.Fertig();
}

bool RegVieleckListeNeuBauen(const PosRegVieleckEingaben& e, int32_t modulBerechnet)
{
    if (e.ModulNr == ModulN_Eck)
        return e.Num_nDurchmesser.Wert > 0;
    if (e.ModulNr == ModulEllipse)
        return modulBerechnet == 1;
    return false;
}

std::optional<PosBlock> PosListeRegVieleck(const PosRegVieleckEingaben& e)
{
    const bool ellipse = e.ModulNr == ModulEllipse;
    if (e.ModulNr != ModulN_Eck && !ellipse)
        return std::nullopt;

    const std::string n = PosAnzahlText(e.Num_nAnzahl.Wert);
    PosBlockBau b(Einsetzen((ellipse ? kEllipseTitel : kN_EckTitel).Text(), {n}));

    if (ellipse) {
        b.Feld(e.Label_elly1, e.Num_nInnkreis);
        b.Feld(e.Label_elly2, e.Num_nAlpha);
        b.Feld(e.Label_elly3, e.Num_nSehne);
    } else {
        b.Feld(e.Label_nek_D, e.Num_nDurchmesser);
        b.Feld(e.Label_nek_1, e.Num_nInnkreis);
        b.Feld(e.Label_nek_2, e.Num_nAlpha);
        b.Feld(e.Label_nek_3, e.Num_nSehne);
    }
    b.Feld(e.Label_nek_4, e.Num_nFlaeche);
    b.Leer();
    b.Feld(e.Label_Neck1, e.Num_nChi);
    b.Feld(e.LabelAnzahl_N, e.Num_nAnzahl);

    if (e.Num_nFlaeche.Wert > 0 && e.NumEdi_Lang_Neck.Wert > 0) {
        b.Leer(ellipse ? 2 : 3);
        b.Feld(e.Label_Lang_n, e.NumEdi_Lang_Neck);
        b.Volumen(e.NumEdi_Lang_Neck, e.Num_nFlaeche);
    }

    b.Leer(2);
    if (!ellipse)
        b.Trenner().Leer(2);
    b.Feld(e.Label12, PosMitteText(e.NumEdit_nXmitte.Text));
    b.Feld(e.Label13, PosMitteText(e.NumEdit_nYmitte.Text));
    b.Leer(2);
    b.Zeilen(e.Memo1);
    return b.Fertig();
}

bool LochkreisListeNeuBauen(const PosLochkreisEingaben& e) { return e.Num_GL_D.Wert > 0; }

PosBlock PosListeLochkreis(const PosLochkreisEingaben& e)
{
    PosBlockBau b(kLochkreisTitel.Text());
    b.Feld(e.Label15, e.Num_GL_D);
    if (e.Num_GL_AlphaSichtbar)
        b.Feld(e.Label_GL_Alpha, e.Num_GL_Alpha);
    b.Leer();
    b.Feld(e.Label_GL_14, e.Num_GL_Chi);
    b.Feld(e.Label_GL_Anzahl, e.Num_GL_Anzahl);
    b.Leer(2);
    b.Feld(e.Label3, PosMitteText(e.NumEdit_GL_X.Text));
    b.Feld(e.Label2, PosMitteText(e.NumEdit_GL_Y.Text));
    b.Leer(2);
    b.Zeilen(e.Memo_GL);
    return b.Fertig();
}

PosBlock PosListeAbwicklung(const PosAbwicklungEingaben& e)
{
    PosBlockBau b(kAbwicklungTitel.Text());
    b.Feld(e.Label7, e.NumEdit_Abwik_D);
    b.Feld(e.Label6, e.NumEdit_Abwik_Alpha);
    b.Feld(e.Label_Abwik_Hoehe, e.NumEdit_Abwik_Umfang);
    b.Feld(e.Label4, e.NumEdit_Abwik_Hoehe);
    b.Leer();
    b.Zeile(e.Label5 + (e.vollkreis360 ? " in ° = " : " in gon = ") + e.Num_ChiAbwik.Text);
    b.Feld(e.Label_Anzahl_Abwik, e.NumEdit_Abwik_Teilung);
    b.Leer(2);
    b.Zeilen(e.Memo_Abwik);
    return b.Fertig();
}

}  // namespace cf
