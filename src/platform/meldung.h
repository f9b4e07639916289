#pragma once
// Message boxes and the system beep, behind small interfaces so tests can
// put fakes in place. (Interface fixed for the other layers.)

#include <QString>

class QMessageBox;

#include <memory>

namespace cf {

// Flags of InfoBox: 16 error, 64 information, 1 OK/Cancel (may be combined).
// The icon is one value of the bits 0xF0, not a set of bits: 48 is the
// exclamation mark, not an error with something added.
enum InfoBoxFlag {
    MB_OK = 0,
    MB_OKCANCEL = 1,
    MB_ICONERROR = 16,
    MB_ICONQUESTION = 32,
    MB_ICONEXCLAMATION = 48,
    MB_ICONINFORMATION = 64,
    MB_ICONMASK = 0xF0,
};
enum InfoBoxAntwort { ID_OK = 1, ID_CANCEL = 2 };

class MeldungsDienst {
public:
    virtual ~MeldungsDienst() = default;
    // Texts break lines with LF CR; shown as line breaks. Returns ID_OK or ID_CANCEL.
    virtual int InfoBox(const QString& text, const QString& caption, int flags) = 0;
    virtual void Beep() = 0;
};

// The active service (the real one unless a test installed a fake).
MeldungsDienst& Meldungen();
// Installs a service (nullptr restores the real one); returns the previous.
MeldungsDienst* SetzeMeldungsDienst(MeldungsDienst* dienst);

// How many boxes have been shown so far, whichever service showed them. The
// focus mechanism compares it around a field's exit handler: a button click
// whose exit handler showed a box is dropped, as the box took that click.
int AngezeigteBoxen();

// The real service: QMessageBox and the system beep.
class QtMeldungsDienst : public MeldungsDienst {
public:
    int InfoBox(const QString& text, const QString& caption, int flags) override;
    void Beep() override;
};

// The program's texts break lines with LF CR; a box shows each pair (and a
// lone LF or CR) as one line break.
QString ZeilenumbruecheAnzeigen(const QString& text);

// Widens a box so that its whole caption fits in the title bar: a short text
// would otherwise leave the box too narrow for the program's name.
void TitelPlatzLassen(QMessageBox& box, const QString& caption);

inline int InfoBox(const QString& text, const QString& caption, int flags)
{
    return Meldungen().InfoBox(text, caption, flags);
}
inline void MessageBeep() { Meldungen().Beep(); }

}  // namespace cf
