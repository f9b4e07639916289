#pragma once
// Shared pieces of the help tests: a message service that records boxes,
// and the folder where the build puts the help files.

#include "platform/meldung.h"

#include <QCoreApplication>
#include <QDir>
#include <QString>

#include <vector>

namespace cf::test {

class MeldungsAttrappe : public MeldungsDienst {
public:
    struct Box {
        QString Text, Caption;
        int Flags;
    };
    std::vector<Box> Boxen;
    int Beeps = 0;

    int InfoBox(const QString& text, const QString& caption, int flags) override
    {
        Boxen.push_back({text, caption, flags});
        return ID_OK;
    }
    void Beep() override { ++Beeps; }
};

// Installs the recorder for one test and puts the previous service back.
class MeldungenAbfangen {
public:
    MeldungenAbfangen() : Vorher_(SetzeMeldungsDienst(&Attrappe)) {}
    ~MeldungenAbfangen() { SetzeMeldungsDienst(Vorher_); }
    MeldungsAttrappe Attrappe;

private:
    MeldungsDienst* Vorher_;
};

// The test binary lives in <build>/tests; the help files beside the program
// in <build>.
inline QString BauOrdner()
{
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/.."));
}

}  // namespace cf::test
