#pragma once
// Position-list blocks of the modules with coordinate lists: the arbitrary
// polygon (20), the regular polygon and the ellipse (1, 24), the bolt circle
// (2) and the cylindrical development (3).
//
// Each builder is a pure function of what the window gathers from the
// module's page: label captions, field texts and values, the coordinate memo's
// lines. Member names are the names of the window's components. The window
// side does, in this order:
//   1. the work on the module's own page: empty centre-offset fields set to 0,
//      and the coordinate list rebuilt where ...ListeNeuBauen() says so (the
//      development always runs AbwicklungTextZeigen first);
//   2. gathers the inputs and calls the builder;
//   3. hides NotebookHaupt, resets the module (not for the arbitrary polygon:
//      it only releases ToolButt_beliebigVieleck, so its corner table and page
//      keep their state), shows page "POS1", ViewerHatDaten := 1, ViewerZeigen,
//      marks and presses ToolButt_POSLISTE, writes Titel into Edi_POS_oben1
//      (whole, even beyond 70 characters), puts the lines into RichEdi_POS,
//      ModulNr := 100, FormResize, shows NotebookHaupt, focuses Edi_POS_oben1.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/gemeinsam.h"
#include "texts/positionsliste.h"

namespace cf {

// ---- Arbitrary polygon (module 20), PosListeBVieleck ----------------------

struct PosBVieleckEingaben {
    int32_t BVieleckAnzahl = 0;                              // rows in use, closing copy included
    Feld1<BVieleckEcke, BVieleckMaxZeilen> BVieleckEcken{};  // Len and Angle of the lines
    std::vector<std::string> Memo_Be;                        // one line per corner
    std::string Label35;  FeldStand NumEdit_Flaeche;         // area (caption ends in a colon)
    std::string Label36;  FeldStand NumEdit_Gesmtumfang;     // circumference (idem)
    std::string Label27;  FeldStand NumEdit_BL_Laenge;       // bounding rectangle
    std::string Label28;  FeldStand NumEdit_BL_Hoehe;
    std::string Label29;  FeldStand NumEdit_BL_Flaeche;
    std::string Label_Bneck; FeldStand NumEdi_Bneck;         // body length
};

// Title "Any polygons with n corners" / "Beliebiges Vieleck mit n Ecken",
// n = BVieleckAnzahl - 1. A count that is no valid table size (below 1, as
// before the first corner, or above 401) gives n = 0 and no corner lines.
PosBlock PosListeBVieleck(const PosBVieleckEingaben& e);

// ---- Regular polygon (module 1) and ellipse (module 24), PosListeRegVieleck

struct PosRegVieleckEingaben {
    int32_t ModulNr = 0;  // cf::G.ModulNr before the reset
    std::string Label_nek_D, Label_nek_1, Label_nek_2, Label_nek_3, Label_nek_4;
    std::string Label_elly1, Label_elly2, Label_elly3;
    std::string Label_Neck1, LabelAnzahl_N, Label_Lang_n, Label12, Label13;
    FeldStand Num_nDurchmesser, Num_nInnkreis, Num_nAlpha, Num_nSehne, Num_nFlaeche;
    FeldStand Num_nChi, Num_nAnzahl, NumEdi_Lang_Neck;
    FeldStand NumEdit_nXmitte, NumEdit_nYmitte;
    std::vector<std::string> Memo1;  // after the rebuild, if any
};

// Whether Memo1 is rebuilt before the transfer: the regular polygon with a
// diameter above 0 (N_EckKoordinatenListe), the ellipse while a result stands
// (EllipseKoordinatenListe). Ask before the module reset.
bool RegVieleckListeNeuBauen(const PosRegVieleckEingaben& e, int32_t modulBerechnet);

// The block of module 1 or 24. Any other module number gives no block: the
// page is left as it is and only the closing step (FormResize, NotebookHaupt
// shown, focus on the title edit) runs.
std::optional<PosBlock> PosListeRegVieleck(const PosRegVieleckEingaben& e);

// ---- Bolt circle (module 2), PosListeLochkreis ----------------------------

struct PosLochkreisEingaben {
    std::string Label15;         FeldStand Num_GL_D;
    std::string Label_GL_Alpha;  FeldStand Num_GL_Alpha;
    bool Num_GL_AlphaSichtbar = false;  // the pitch-angle line only while shown
    std::string Label_GL_14;     FeldStand Num_GL_Chi;
    std::string Label_GL_Anzahl; FeldStand Num_GL_Anzahl;
    std::string Label3;          FeldStand NumEdit_GL_X;
    std::string Label2;          FeldStand NumEdit_GL_Y;
    std::vector<std::string> Memo_GL;  // after the rebuild, if any
};

// Memo_GL is rebuilt (LochkreisKoordinatenListe) only with a diameter above 0.
bool LochkreisListeNeuBauen(const PosLochkreisEingaben& e);

PosBlock PosListeLochkreis(const PosLochkreisEingaben& e);

// ---- Cylindrical development (module 3), PosListeAbwicklung ---------------

struct PosAbwicklungEingaben {
    std::string Label7;             FeldStand NumEdit_Abwik_D;
    std::string Label6;             FeldStand NumEdit_Abwik_Alpha;
    std::string Label_Abwik_Hoehe;  FeldStand NumEdit_Abwik_Umfang;  // circumference
    std::string Label4;             FeldStand NumEdit_Abwik_Hoehe;   // height
    std::string Label5;             FeldStand Num_ChiAbwik;          // start point
    std::string Label_Anzahl_Abwik; FeldStand NumEdit_Abwik_Teilung;
    std::vector<std::string> Memo_Abwik;  // after AbwicklungTextZeigen
    bool vollkreis360 = true;             // the start point's unit: degrees, else gon
};

PosBlock PosListeAbwicklung(const PosAbwicklungEingaben& e);

}  // namespace cf
